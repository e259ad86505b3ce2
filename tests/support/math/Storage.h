#pragma once

#include "support/foundation/StoredStates.h"

#include <string>
#include <string_view>

namespace Nuvrel::Testing
{
/// `xml` with the first occurrence of `part`, which must be there, replaced.
std::string Replaced(std::string xml, std::string_view part, std::string_view replacement);

/// Lets `object` read only what sets the state of `target` apart from its own, as undo does, and returns its result.
bool ApplyDifference(Serialization::ISerializable& object, const Serialization::ISerialize& target);
} // namespace Nuvrel::Testing
