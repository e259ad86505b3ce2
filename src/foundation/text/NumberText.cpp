/*
 * Converts between numbers and text on top of std::from_chars and std::to_chars, which ignore the
 * locale. A text first passes through Magnitude, which strips white space, the sign and a
 * hexadecimal prefix; ScanInteger and ScanReal then read the digits and return a Scan, a value
 * with its count of consumed characters. The Parse functions that return a count hand over both
 * parts, while the Read functions turn the Scan into an optional. The writers format into a local
 * buffer through Write.
 */
#include "foundation/text/NumberText.h"

#include "foundation/numeric/Saturate.h"
#include "foundation/text/TextUtilities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace Nuvrel::Core
{
namespace
{
constexpr int octal = 8;
constexpr int decimal = 10;
constexpr int hexadecimal = 16;
constexpr int largestBase = 36;
constexpr std::string_view hexPrefix = "0x";

/// A number found at the start of a text.
template <typename T>
struct Scan
{
    T value = 0;
    int consumed = 0;

    // The count decides, not the value, since the text "0" also gives a value of 0.
    std::optional<T> ToOptional() const { return consumed > 0 ? std::optional(value) : std::nullopt; }
};

/// A text after its leading white space and sign, neither of which `std::from_chars` is prepared for.
struct Magnitude
{
    explicit Magnitude(std::string_view text) : digits(text)
    {
        // In a text of nothing but white space the search gives npos, which is clamped because
        // remove_prefix must not exceed the size.
        digits.remove_prefix(std::min(digits.find_first_not_of(" \t\n\v\f\r"), digits.size()));
        negative = digits.starts_with('-');
        if (negative || digits.starts_with('+'))
            digits.remove_prefix(1);
    }

    /// Drops a "0x" that a hexadecimal digit follows. Any other is the number 0 with a letter behind it.
    bool SkipHexPrefix()
    {
        constexpr std::string_view hexDigits = "0123456789abcdefABCDEF";
        // The size check comes first, so that the character after the prefix exists when it is
        // looked at. "0xg" keeps its prefix and reads as 0 with one character consumed.
        const bool found = digits.size() > hexPrefix.size() &&
                           EqualsIgnoringCase(digits.substr(0, hexPrefix.size()), hexPrefix) &&
                           hexDigits.find(digits[hexPrefix.size()]) != std::string_view::npos;
        if (found)
            digits.remove_prefix(hexPrefix.size());
        return found;
    }

    const char* begin() const { return digits.data(); }
    const char* end() const { return digits.data() + digits.size(); }

    std::string_view digits;
    bool negative = false;
};

Scan<int> ScanInteger(std::string_view text, int base)
{
    Magnitude magnitude(text);
    if ((base == 0 || base == hexadecimal) && magnitude.SkipHexPrefix())
        base = hexadecimal;
    else if (base == 0)
        base = magnitude.digits.starts_with('0') ? octal : decimal;
    // std::from_chars requires a base from 2 to 36.
    if (base < 2 || base > largestBase)
        return {};

    // A number that is out of range leaves this as it is.
    std::uint32_t absolute = std::numeric_limits<std::uint32_t>::max();
    const auto [stop, error] = std::from_chars(magnitude.begin(), magnitude.end(), absolute, base);
    // Only a text without digits fails here. An out-of-range error passes on purpose, with the
    // largest value still in place to be narrowed below.
    if (error == std::errc::invalid_argument)
        return {};

    // In 64 bits the negation cannot overflow, whatever the unsigned value. For "-2147483648" the
    // magnitude exceeds the largest int, but the negated value fits.
    const std::int64_t wide = absolute;
    // The count runs from the start of the original text, so white space, sign and prefix are
    // included: "  -12x" gives 5.
    return {NarrowToInt(magnitude.negative ? -wide : wide), static_cast<int>(stop - text.data())};
}

/// Whether a real that no floating-point value can hold is too large, as opposed to too small.
bool IsTooLarge(std::string_view number, bool isHex)
{
    constexpr int bitsPerHexDigit = 4;
    // In a hexadecimal number 'e' is a digit, so there only 'p' can start the exponent.
    const std::string_view mantissa = number.substr(0, number.find_first_of(isHex ? "pP" : "eE"));
    // Without an exponent the clamp leaves an empty text, which scans as 0.
    const int exponent = ScanInteger(number.substr(std::min(mantissa.size() + 1, number.size())), decimal).value;
    const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
    // A digit other than 0 must exist, which holds because a zero is never out of range.
    const auto leadingDigit = static_cast<std::int64_t>(mantissa.find_first_not_of("0."));
    return (point - leadingDigit) * (isHex ? bitsPerHexDigit : 1) + exponent > 0;
}

template <typename Real>
Scan<Real> ScanReal(std::string_view text)
{
    Magnitude magnitude(text);
    // For a real, std::from_chars would accept a minus itself, so a second sign as in "+-5" has to
    // be turned away here.
    if (magnitude.digits.starts_with('-'))
        return {};

    // The hex format of std::from_chars does not take a "0x", so the prefix must be gone before
    // the call.
    const bool isHex = magnitude.SkipHexPrefix();
    const auto format = isHex ? std::chars_format::hex : std::chars_format::general;
    Real absolute = 0;
    const auto [stop, error] = std::from_chars(magnitude.begin(), magnitude.end(), absolute, format);
    if (error == std::errc::invalid_argument)
        return {};

    // std::from_chars reports both overflow and underflow with this one error and leaves the value
    // alone, so the result is chosen here.
    if (error == std::errc::result_out_of_range)
        absolute = IsTooLarge({magnitude.begin(), stop}, isHex) ? std::numeric_limits<Real>::infinity() : 0;
    // Negating last carries the sign over to the special results too: "-1e999" gives minus
    // infinity and "-0" a negative zero.
    return {magnitude.negative ? -absolute : absolute, static_cast<int>(stop - text.data())};
}

template <typename T>
int Store(CTextView text, const Scan<T>& scan, T& value)
{
    if (!text.IsNull())
        value = scan.value;
    return scan.consumed;
}

std::optional<double> ReadSwitch(CTextView text)
{
    // The integer goes first and is not reduced to 0 or 1, so "2" gives 2. Text after a number is
    // ignored, but a word must match as a whole.
    if (const std::optional<int> number = ReadInteger(text))
        return *number;
    if (text == "true" || text == "yes")
        return 1.0;
    if (text == "false" || text == "no")
        return 0.0;
    return std::nullopt;
}

std::optional<double> ReadParameterValue(CTextView text, int type)
{
    constexpr int booleanType = 0;
    constexpr int integerType = 1;
    constexpr int momentaryType = 3;

    if (type == booleanType || type == momentaryType)
        return ReadSwitch(text);
    if (type == integerType)
        return ReadInteger(text);
    return ReadReal(text);
}

/// Room for any integer, and for the shortest text of any real.
using ShortText = std::array<char, 32>;

// The result points into the caller's buffer and must be used before that goes. The buffer must be
// large enough, since the error code of std::to_chars is not passed on.
template <typename Buffer, typename... Arguments>
std::string_view Write(Buffer& buffer, Arguments... arguments)
{
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...).ptr};
}

/// The sign of a NaN depends on the processor and means nothing.
double WithoutNanSign(double value)
{
    return std::isnan(value) ? std::fabs(value) : value;
}
} // namespace

int ParseInteger(CTextView text, int& value, int base)
{
    return Store(text, ScanInteger(text, base), value);
}

int ParseReal(CTextView text, double& value)
{
    return Store(text, ScanReal<double>(text), value);
}

bool ParseNumber(CTextView text, double& value, int type)
{
    const std::optional<double> number = ReadParameterValue(text, type);
    value = number.value_or(value);
    return number.has_value();
}

std::optional<int> ReadInteger(CTextView text, int base)
{
    return ScanInteger(text, base).ToOptional();
}

std::optional<double> ReadReal(CTextView text)
{
    return ScanReal<double>(text).ToOptional();
}

std::optional<float> ReadFloat(CTextView text)
{
    // Scanning straight to float matters: going through double would round twice and could end on
    // a neighbouring value.
    return ScanReal<float>(text).ToOptional();
}

CCharString IntToString(int value)
{
    CCharString text;
    IntToString(value, text);
    return text;
}

void IntToString(int value, CCharString& text)
{
    ShortText buffer;
    text.Set(Write(buffer, value));
}

CCharString RealToString(double value)
{
    ShortText buffer;
    return Write(buffer, WithoutNanSign(value));
}

CCharString RealToString(double value, std::chars_format format, int precision)
{
    // In fixed notation the largest double has 309 digits before the point. 308 plus the 32 of
    // ShortText makes 340, which leaves room for these, a sign and the point; the decimals are
    // added below.
    constexpr std::size_t longestWithoutDecimals = std::numeric_limits<double>::max_exponent10 + sizeof(ShortText);
    std::string buffer(longestWithoutDecimals + static_cast<std::size_t>(std::max(precision, 0)), '\0');
    return Write(buffer, WithoutNanSign(value), format, precision);
}
} // namespace Nuvrel::Core
