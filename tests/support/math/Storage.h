#pragma once

#include "foundation/serialization/Serializable.h"

#include <string>
#include <string_view>

namespace Nuvrel::Testing
{
/// The XML document in which an object stores itself.
std::string ToXml(const Serialization::ISerialize& object);

/// Lets an object read a document, and returns its result.
bool FromXml(std::string_view xml, Serialization::IDeSerialize& object);

/// `xml` with the first occurrence of `part`, which must be there, replaced.
std::string Replaced(std::string xml, std::string_view part, std::string_view replacement);

/// Lets `object` read only what sets the state of `target` apart from its own, as undo does, and returns its result.
bool ApplyDifference(Serialization::ISerializable& object, const Serialization::ISerialize& target);
} // namespace Nuvrel::Testing
