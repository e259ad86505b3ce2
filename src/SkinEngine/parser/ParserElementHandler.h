#pragma once

#include "foundation/commands/AnyCommand.h"
#include "foundation/containers/NamedAttributes.h"

namespace Nuvrel::AppEngine
{
/// Receives the elements of a document or of a replayed template. Every start is matched by an end, innermost first.
class IParserElementHandler
{
public:
    virtual ~IParserElementHandler() = default;

    /// The attributes are the handler's to change, and last for the call only.
    virtual bool StartElement(const char* name, Containers::INamedAttributes& attributes) = 0;
    virtual bool EndElement(const char* name) = 0;
};

/// What a builder does at the start and at the end of one kind of element. The attributes last for the call only.
using ElementStartHandler = Core::TAnyCommand<Core::TIArgReturnCommand<bool, const Containers::IConstNamedAttributes&>>;
using ElementEndHandler = Core::TAnyCommand<Core::TIReturnCommand<bool>>;
} // namespace Nuvrel::AppEngine
