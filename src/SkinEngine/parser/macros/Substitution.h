#pragma once

#include "SkinEngine/parser/ReservedNames.h"
#include "foundation/containers/NamedAttributes.h"

namespace Nuvrel::AppEngine
{
/// Replaces each known name between two delimiters by its value, and tells whether there was one.
///
/// An unknown name stays, and its closing delimiter may open the next one. Inserted values are not scanned again.
/// A result longer than the limits allow exhausts the `CExpansionBudget` and leaves the text as it was.
bool SubstituteNames(const Containers::IConstNamedAttributes& names, Core::CCharString& text,
                     char delimiter = ReservedNames::ReferenceDelimiter);

/// The same for the value of every attribute.
bool SubstituteNamesInAttributes(const Containers::IConstNamedAttributes& names,
                                 Containers::INamedAttributes& attributes,
                                 char delimiter = ReservedNames::ReferenceDelimiter);
} // namespace Nuvrel::AppEngine
