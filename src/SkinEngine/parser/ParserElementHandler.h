#pragma once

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
} // namespace Nuvrel::AppEngine
