/*
 * Decides whether a stored value is acceptable as a number before anything is applied.
 * HoldsNumberOrNothing first asks the stream to read the value as the reader would, and then
 * checks the stored text with the stricter IsWholeNumber, or the value itself if there is no text.
 */
#include "plugin/state/StoredNumbers.h"

#include "foundation/text/CharString.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace Nuvrel::Audio::Plugin
{
namespace
{

bool Read(const Serialization::IReadDataStream& stream, const char* name, double& value)
{
    return stream.ReadDouble(name, value);
}

bool Read(const Serialization::IReadDataStream& stream, const char* name, int& value)
{
    return stream.ReadInt(name, value);
}

bool Read(const Serialization::IReadDataStream& stream, const char* name, bool& value)
{
    return stream.ReadBool(name, value);
}

// Strips outer white space and one plus sign, then demands that the parser use up the rest. " +12
// " becomes "12" and passes; "12 3" stops at the space and fails.
template <class Number>
bool IsWholeNumber(std::string_view text)
{
    constexpr std::string_view space = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(space) + 1 - first);
    // from_chars takes no leading plus, so it is removed here. Without the check for a minus after
    // it, "+-5" would pass as -5.
    if (text.starts_with('+'))
    {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return false;
    }

    // A bool is written as the integer 0 or 1.
    using Parsed = std::conditional_t<std::is_same_v<Number, bool>, int, Number>;
    Parsed value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    // The finite test is still needed for a double, because from_chars accepts "nan" and "inf"
    // without an error.
    if constexpr (std::is_same_v<Number, bool>)
        return value == 0 || value == 1;
    else
        return std::isfinite(static_cast<double>(value));
}

} // namespace

template <class Number>
bool HoldsNumberOrNothing(const Serialization::IReadDataStream& stream, const char* name)
{
    // As the reader sees it: a name that it would not read as a number is missing, and takes its default.
    Number value{};
    if (!Read(stream, name, value))
        return true;
    Core::CCharString text;
    if (stream.ReadString(name, text))
        return IsWholeNumber<Number>(text.GetView());
    return std::isfinite(static_cast<double>(value));
}

// The template's body is visible only here, so a further number type needs its own line, or its
// callers will not link.
template bool HoldsNumberOrNothing<double>(const Serialization::IReadDataStream&, const char*);
template bool HoldsNumberOrNothing<int>(const Serialization::IReadDataStream&, const char*);
template bool HoldsNumberOrNothing<bool>(const Serialization::IReadDataStream&, const char*);

} // namespace Nuvrel::Audio::Plugin
