#pragma once

#include "SkinEngine/parser/ParserElementHandler.h"

#include <memory>

namespace Nuvrel::AppEngine
{
/// A replay that has paused where the inner content of its template goes.
class IParsedTemplateInstance
{
public:
    virtual ~IParsedTemplateInstance() = default;

    /// Goes on with the replay, and tells whether it has finished.
    virtual bool Resume() = 0;
};

/// Recorded elements that can be replayed any number of times: a TEMPLATE, or the content of a REPEAT or a collection.
class IParsedTemplate
{
public:
    virtual ~IParsedTemplate() = default;

    /// Sends the elements to `handler`, with each `$name$` of a parameter replaced in their attributes.
    ///
    /// The result is null unless the replay paused at a TEMPLATE_INNER_CONTENT, which only a TEMPLATE has. The template
    /// and the handler must outlive it.
    virtual std::unique_ptr<IParsedTemplateInstance> Instantiate(const Containers::IConstNamedAttributes& parameters,
                                                                 IParserElementHandler& handler) = 0;

    /// How many calls of `Instantiate` are in progress.
    [[nodiscard]] virtual int GetRunningCount() const = 0;
};

/// The children of an element that a builder had the parser record.
struct CRecordedContent
{
    std::unique_ptr<IParsedTemplate> content; ///< Null if nothing was being recorded.
    Containers::CNamedAttributes attributes;  ///< Those that the builder gave when the recording began.
};
} // namespace Nuvrel::AppEngine
