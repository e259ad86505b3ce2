#pragma once

#include "SkinEngine/collections/SkinCollectionBase.h"
#include "SkinEngine/elements/ElementContext.h"

namespace Nuvrel::AppEngine
{
/// What the start of a COLLECTION or a FOREACH has made.
struct CDeclaredCollection
{
    CSkinCollectionBase* collection = nullptr; ///< The model's; it still lacks its item factory. Null after an error.
    bool succeeded = false;
};

/// Each adds its collection to the model, and records the commands that will give it its first count.
CDeclaredCollection DeclareCollection(CElementContext& context, const Containers::IConstNamedAttributes& attributes);
CDeclaredCollection DeclareForEach(CElementContext& context, const Containers::IConstNamedAttributes& attributes);

/// Registers both elements for the first pass, which sends their content through the handlers once, with "[*]" for the
/// index: so the names that it uses are used in every item there will ever be.
void RegisterCollectionPreParseHandlers(CSkinParser& parser);
} // namespace Nuvrel::AppEngine
