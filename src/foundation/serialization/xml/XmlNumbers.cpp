/*
 * Formats numbers with a fixed limit of significant digits and parses them with std::from_chars,
 * so the locale plays no part. The parsing overloads share one template, which leaves the caller's
 * value alone on failure; the double formatter also runs it on its own output to read an exponent.
 */
#include "foundation/serialization/xml/XmlNumbers.h"

#include "foundation/text/NumberText.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace Nuvrel::Serialization
{
namespace
{
constexpr int DoubleDigits = 17;
constexpr int FloatDigits = 11;
constexpr int FirstScientificDoubleExponent = 20;

Core::CCharString FormatReal(double value, int digits)
{
    // Negative zero equals 0 too, so it loses its sign here.
    return value == 0 ? "0" : Core::RealToString(value, std::chars_format::general, digits);
}

template <class Number>
void Parse(std::string_view text, Number& value)
{
    // std::from_chars takes neither white space nor a plus sign.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // Without the second test, "+-5" would lose its plus sign and be read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + text.size(), value);
}
} // namespace

Core::CCharString FormatXmlNumber(double value)
{
    const Core::CCharString text = FormatReal(value, DoubleDigits);

    // The general format turns scientific as soon as it runs out of digits. Documents fill up with zeros for longer.
    const std::size_t exponentStart = text.GetView().find("e+");
    if (exponentStart == std::string_view::npos)
        return text;

    int exponent = 0;
    Parse(text.GetView().substr(exponentStart + 1), exponent);
    if (exponent >= FirstScientificDoubleExponent)
        return text;

    // For 1.5e17 the text "1.5e+17" gives the digits "15", padded to 18 characters. The exponent
    // is at least 17 here and there are at most 17 digits, so resizing never cuts any off.
    std::string digits(text.GetView().substr(0, exponentStart));
    std::erase(digits, '.');
    const int signLength = value < 0 ? 1 : 0;
    digits.resize(static_cast<std::size_t>(signLength + exponent + 1), '0');
    return digits;
}

Core::CCharString FormatXmlNumber(float value)
{
    return FormatReal(value, FloatDigits);
}

Core::CCharString FormatXmlNumber(int value)
{
    return Core::IntToString(value);
}

Core::CCharString FormatXmlNumber(bool value)
{
    return value ? "1" : "0";
}

void ParseXmlNumber(std::string_view text, double& value)
{
    Parse(text, value);
}

void ParseXmlNumber(std::string_view text, float& value)
{
    Parse(text, value);
}

void ParseXmlNumber(std::string_view text, int& value)
{
    Parse(text, value);
}

void ParseXmlNumber(std::string_view text, bool& value)
{
    // Neither 0 nor 1, so a text without a number fails the test below.
    int number = -1;
    Parse(text, number);
    if (number == 0 || number == 1)
        value = number == 1;
}
} // namespace Nuvrel::Serialization
