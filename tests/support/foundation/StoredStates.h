#pragma once

#include "foundation/serialization/Serializable.h"

#include <string>
#include <string_view>

namespace Nuvrel::Testing
{
/// What `object` writes, as the compact XML of an element "R" in the attribute layout: `<R a="1" />`.
std::string ToXml(const Serialization::ISerialize& object);

/// Lets `object` read the root element of `xml`, and returns its result. Malformed XML fails the test.
bool FromXml(std::string_view xml, Serialization::IDeSerialize& object);

/// Lets `object` read what undo would give it to get from one state to another, and returns its result.
bool ApplyDifference(const Serialization::ISerialize& from, const Serialization::ISerialize& to,
                     Serialization::IDeSerialize& object);
} // namespace Nuvrel::Testing
