#pragma once

#include "SkinEngine/elements/ElementContext.h"

#include <span>

namespace Nuvrel::AppEngine
{
/// An element of the MODEL section that has no content, with what each pass does for it.
/// A handler that returns false fails its pass.
struct CModelElement
{
    using Handler = bool (*)(CElementContext& context, const Containers::IConstNamedAttributes& attributes);

    const char* name;
    Handler preParse; ///< Notes the identifiers that the element refers to as used.
    Handler parse;    ///< Creates its object, and records the connections for the end of the document.
};

/// Parameters, strings, curves and surfaces: plain ones, formulas, histories and the like. Only used ones are created.
std::span<const CModelElement> GetObjectElements();

/// Links and connections, which have no name in the model. Their "id" only names their options.
std::span<const CModelElement> GetLinkElements();

/// The action that opens an address, and those of the types that the program has registered.
std::span<const CModelElement> GetActionElements();

/// The lists of objects that are to be persistent or exposed.
std::span<const CModelElement> GetIdListElements();
} // namespace Nuvrel::AppEngine
