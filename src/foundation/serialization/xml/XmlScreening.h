#pragma once

#include <string_view>

namespace Nuvrel::Serialization
{
/// The deepest nesting of elements in a document, the root included. Parsing, reading and destroying a document all
/// recurse once per level, on a stack that belongs to the host.
inline constexpr int MaxXmlDepth = 1000;

/// Whether `name` can be the name of an element or an attribute.
bool IsXmlName(std::string_view name);

/// Whether a text from outside may be given to the parser: it closes what it opens and stays within `MaxXmlDepth`.
///
/// This is no full check of the syntax, which remains the parser's job. It does refuse the malformed constructs that
/// the parser would skip differently, since those could hide elements from the count.
bool IsSafeToParse(std::string_view document);
} // namespace Nuvrel::Serialization
