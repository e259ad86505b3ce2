/*
 * Expands a template around a number, and reads a typed text by expanding the same template and
 * stripping the fixed parts from both ends. Both directions cut the template with `TakePiece` and
 * ask the virtual `ExpandToken`, so a token that a subclass adds takes effect in both. The setters
 * go through `Change`, which fires the event only when a setting really differs.
 */
#include "datamodel/text/ParamValueToText.h"

#include "datamodel/mapping/Rounding.h"
#include "datamodel/text/NumberFormat.h"
#include "foundation/numeric/Saturate.h"
#include "foundation/text/NumberText.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::DataModel::Objects
{
using Core::CCharString;

namespace
{
constexpr auto npos = std::string_view::npos;

struct CSIPrefix
{
    int group; ///< The power of 1000.
    const char* letter;
    // Multiplies a value for display only; reading scales by 1000 to the power of `group`.
    float factor;
};

constexpr CSIPrefix noPrefix{0, "", 1};
constexpr CSIPrefix prefixes[] = {
    {-3, "n", 1e9F}, {-2, "\xB5", 1e6F}, {-1, "m", 1e3F},  {1, "k", 1e-3F},
    {2, "M", 1e-6F}, {3, "G", 1e-9F},    {4, "T", 1e-12F},
};

/// The exponent is cut toward zero, so small values take their letter late: 0.002 has none, and 0.001 is "1m".
const CSIPrefix& ChoosePrefix(double value)
{
    // For 2500 the logarithm 3.39 is cut to 3, which gives group 1, "k"; for 0.002 it is -2.69,
    // cut to -2, and -2 / 3 is 0. The test keeps zero, negative values and NaN away from the
    // logarithm.
    const int group = value > 0 ? Core::SaturateToInt(std::log10(value)) / 3 : 0;
    const auto* const found = std::ranges::find(prefixes, group, &CSIPrefix::group);
    // Group 0 and groups beyond the table, such as 5 for 1e15, are shown unscaled.
    return found != std::end(prefixes) ? *found : noPrefix;
}

/// Only a text that ends in a fraction is shortened; the zeros of an exponent matter.
void DropTrailingZeros(CCharString& number)
{
    const std::string_view text = number;
    const std::size_t separator = text.find_last_of(".,");
    // The separator must be the last character that is not a digit. In "1.50e+10" that is the plus
    // sign, so the text stays whole.
    if (separator != npos && separator == text.find_last_not_of("0123456789"))
    {
        const std::size_t last = text.find_last_not_of('0');
        // "1.50" is cut behind the 5, while in "2.00" the last character other than '0' is the
        // point itself, which goes too and leaves "2".
        number.Truncate(static_cast<int>(last == separator ? separator : last + 1));
    }
}

std::string_view TrimBlanks(std::string_view text)
{
    constexpr std::string_view blanks = " \t";
    const std::size_t first = text.find_first_not_of(blanks);
    return first == npos ? std::string_view() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// The fixed text that a template puts before or after its value may be typed or left out.
void SkipFixedText(std::string_view& text, std::string_view fixed, bool atFront)
{
    // The template's own blanks are trimmed as well, so " Hz" also matches the end of "5Hz".
    fixed = TrimBlanks(fixed);
    if (fixed.empty())
    {
        return;
    }
    if (atFront && text.starts_with(fixed))
    {
        text.remove_prefix(fixed.size());
    }
    else if (!atFront && text.ends_with(fixed))
    {
        text.remove_suffix(fixed.size());
    }
    text = TrimBlanks(text);
}

/// Cuts off the front of a template: plain text, an escaped brace, a token, or a brace that is never closed.
std::string_view TakePiece(std::string_view& rest)
{
    // Successive calls cut "x{value} Hz" into "x", "{value}" and " Hz". A piece of a non-empty
    // rest is never empty, which is what ends the callers' loops.
    std::size_t length = rest.find('{');
    if (rest.starts_with("{{"))
    {
        length = 2;
    }
    else if (length == 0)
    {
        const std::size_t closing = rest.find('}');
        length = closing == npos ? npos : closing + 1;
    }
    const std::string_view piece = rest.substr(0, length);
    rest.remove_prefix(piece.size());
    return piece;
}
} // namespace

CParamValueToText::CParamValueToText(const char* format, bool valueSuffix, const char* textTemplate)
    : settings{textTemplate, format, valueSuffix}
{
}

// Leaves `changed` out, so listeners stay with the original and `Clone` gives a converter without
// any.
CParamValueToText::CParamValueToText(const CParamValueToText& other) : settings(other.settings) {}

CCharString CParamValueToText::ValueToText(double value) const
{
    CCharString text;
    for (std::string_view rest = settings.textTemplate; !rest.empty();)
    {
        const std::string_view piece = TakePiece(rest);
        text += piece == "{{" ? CCharString("{") : ExpandToken(piece, value).value_or(piece);
    }
    return text;
}

bool CParamValueToText::TextToValue(const char* text, double& value) const
{
    if (!text)
    {
        return false;
    }
    // The template is expanded as it would be for any value, up to its first value token and from there on.
    CCharString before;
    CCharString after;
    // Also marks the side: while it is empty, pieces go to `before`, and afterwards to `after`.
    std::string_view valueToken;
    for (std::string_view rest = settings.textTemplate; !rest.empty();)
    {
        const std::string_view piece = TakePiece(rest);
        if (valueToken.empty() && IsValueToken(piece))
        {
            valueToken = piece;
            continue;
        }
        (valueToken.empty() ? before : after) +=
            piece == "{{" ? CCharString("{") : ExpandToken(piece, 0).value_or(piece);
    }

    // With the template "Gain: {value} dB", "3 dB" lacks the front text, which is no error, then
    // loses "dB" and leaves "3" to be read.
    std::string_view typed = TrimBlanks(text);
    SkipFixedText(typed, before, /*atFront=*/true);
    SkipFixedText(typed, after, /*atFront=*/false);
    // Without a value token the whole template has gone into `before`, and what remains is read as
    // a plain number.
    return ReadValueToken(valueToken.empty() ? "{value}" : valueToken, typed, value);
}

bool CParamValueToText::ReadValueToken(std::string_view /*token*/, std::string_view text, double& value) const
{
    double number = 0;
    const int length = Core::ParseReal(text, number);
    if (length == 0)
    {
        return false;
    }
    const std::string_view letter = TrimBlanks(text.substr(static_cast<std::size_t>(length)));
    double scale = 1;
    if (!letter.empty())
    {
        const auto* const prefix = std::ranges::find(prefixes, letter, &CSIPrefix::letter);
        // The rest must be exactly one known letter, and letters must be on. "5 Hz" fails here, as
        // does "5k" with letters off, before `value` is touched.
        if (!settings.valueSuffix || prefix == std::end(prefixes))
        {
            return false;
        }
        // The float `factor` would be too coarse here: 1.5 divided by 1e-3F is not quite 1500.
        scale = std::pow(1000.0, prefix->group);
    }
    value = number * scale;
    return true;
}

std::unique_ptr<IParamValueToText> CParamValueToText::Clone() const
{
    return std::make_unique<CParamValueToText>(*this);
}

CCharString CParamValueToText::FormatNumber(double value) const
{
    // Rounding precedes the choice of the letter, so a 999.9 that is rounded to 1000 is shown with
    // "k".
    const double rounded = settings.significantDigits > 0 ? RoundToDigits(value, settings.significantDigits) : value;
    const CSIPrefix& prefix = settings.valueSuffix ? ChoosePrefix(rounded) : noPrefix;

    CCharString text = PrintNumber(settings.format, rounded * prefix.factor);
    // Must run before the space and the letter are added, because it shortens only a text that
    // ends in digits. With "%.2f", 1500 becomes "1.50", then "1.5", then "1.5k".
    if (settings.dropTrailingZeros)
    {
        DropTrailingZeros(text);
    }
    if (settings.addSpaceAfterValue)
    {
        text += ' ';
    }
    text += prefix.letter;
    return text;
}

std::optional<CCharString> CParamValueToText::ExpandToken(std::string_view token, double value) const
{
    if (token == "{value}")
    {
        return FormatNumber(value);
    }
    return std::nullopt;
}

// The setting is stored before the event, so listeners read the new value.
template <class Setting>
void CParamValueToText::Change(Setting& setting, Setting value)
{
    if (setting != value)
    {
        setting = std::move(value);
        NotifyChanged();
    }
}

void CParamValueToText::SetTextTemplate(const char* text)
{
    // `Change` deduces one type from both arguments, so the text must be converted here; a bare
    // `const char*` would not compile.
    Change(settings.textTemplate, CCharString(text));
}

void CParamValueToText::SetFormat(const char* format)
{
    Change(settings.format, CCharString(format));
}

void CParamValueToText::SetValueSuffix(bool enable)
{
    Change(settings.valueSuffix, enable);
}

void CParamValueToText::SetSignificantDigits(int digits)
{
    // `FormatNumber` treats 0 like -1, as no rounding, yet a change between the two still fires
    // the event.
    Change(settings.significantDigits, digits);
}

void CParamValueToText::SetDropTrailingZeros(bool enable)
{
    Change(settings.dropTrailingZeros, enable);
}

void CParamValueToText::SetAddSpaceAfterValue(bool enable)
{
    Change(settings.addSpaceAfterValue, enable);
}
} // namespace Nuvrel::DataModel::Objects
