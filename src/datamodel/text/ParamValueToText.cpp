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
    const int group = value > 0 ? Core::SaturateToInt(std::log10(value)) / 3 : 0;
    const auto* const found = std::ranges::find(prefixes, group, &CSIPrefix::group);
    return found != std::end(prefixes) ? *found : noPrefix;
}

/// Only a text that ends in a fraction is shortened; the zeros of an exponent matter.
void DropTrailingZeros(CCharString& number)
{
    const std::string_view text = number;
    const std::size_t separator = text.find_last_of(".,");
    if (separator != npos && separator == text.find_last_not_of("0123456789"))
    {
        const std::size_t last = text.find_last_not_of('0');
        number.Truncate(static_cast<int>(last == separator ? separator : last + 1));
    }
}

/// Cuts off the front of a template: plain text, an escaped brace, a token, or a brace that is never closed.
std::string_view TakePiece(std::string_view& rest)
{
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
    return Core::ParseNumber(text, value, static_cast<int>(EParamType::Real));
}

std::unique_ptr<IParamValueToText> CParamValueToText::Clone() const
{
    return std::make_unique<CParamValueToText>(*this);
}

CCharString CParamValueToText::FormatNumber(double value) const
{
    const double rounded = settings.significantDigits > 0 ? RoundToDigits(value, settings.significantDigits) : value;
    const CSIPrefix& prefix = settings.valueSuffix ? ChoosePrefix(rounded) : noPrefix;

    CCharString text = PrintNumber(settings.format, rounded * prefix.factor);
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
