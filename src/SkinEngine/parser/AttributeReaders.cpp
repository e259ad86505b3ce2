/*
 * Turns the text of an element's attributes into typed values, starting from a raw lookup that
 * gives null for an absent attribute. Words go through tables and AttributeEquals, numbers through
 * parsers whose empty result is replaced by the caller's default, and colours through a
 * hexadecimal reader. Nothing is logged and no state is kept, so a caller cannot tell a default
 * from the same value read from the text.
 */
#include "SkinEngine/parser/AttributeReaders.h"

#include "foundation/text/NumberText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace Nuvrel::AppEngine
{
using Containers::IConstNamedAttributes;
using DataModel::Objects::EParamType;
using DataModel::Objects::EParamValueCurve;

namespace
{
// The order is free: whole words are compared, so "log" does not match "log3".
constexpr TKeyword<EParamValueCurve> ResponseCurveWords[] = {
    {"log3", EParamValueCurve::Log3},     {"log2", EParamValueCurve::Log2},
    {"log1", EParamValueCurve::Log1},     {"square_root", EParamValueCurve::SquareRoot},
    {"log", EParamValueCurve::Log},       {"exp", EParamValueCurve::Exp},
    {"square", EParamValueCurve::Square}, {"exp1", EParamValueCurve::Exp1},
    {"exp2", EParamValueCurve::Exp2},     {"exp3", EParamValueCurve::Exp3},
};

constexpr TKeyword<EParamType> ParamTypeWords[] = {
    {"boolean", EParamType::Boolean},
    {"integer", EParamType::Integer},
    {"enumeration", EParamType::Integer},
};

/// A number beyond 32 bits has every bit set, however wide the platform's `long` is.
std::uint32_t ReadHexadecimal(const char* text)
{
    constexpr long long highest = std::numeric_limits<std::uint32_t>::max();
    const long long value = std::strtoll(text, nullptr, 16);
    // Both signs are bounded before the cast, which would otherwise drop the high bits: 1FFFFFFFF
    // and -1FFFFFFFF give FFFFFFFF, while -2 wraps to FFFFFFFE.
    return static_cast<std::uint32_t>(value < -highest ? highest : std::min(value, highest));
}
} // namespace

bool HasAttribute(const IConstNamedAttributes& attributes, CAttributeName name)
{
    return attributes.GetAttribute(name) != nullptr;
}

bool AttributeEquals(const IConstNamedAttributes& attributes, CAttributeName name, Core::CTextView keyword)
{
    const char* text = attributes.GetAttribute(name);
    // The null test comes first, as an absent attribute has no text to compare.
    return text && keyword.compare(text) == 0;
}

const char* GetTextAttribute(const IConstNamedAttributes& attributes, CAttributeName name, const char* defaultText)
{
    const char* text = attributes.GetAttribute(name);
    return text ? text : defaultText;
}

bool GetBoolAttribute(const IConstNamedAttributes& attributes, CAttributeName name, bool defaultValue)
{
    return GetKeywordAttribute(attributes, name, {{"true", true}, {"false", false}}, defaultValue);
}

int GetIntAttribute(const IConstNamedAttributes& attributes, CAttributeName name, int defaultValue)
{
    return Core::ReadInteger(attributes.GetAttribute(name)).value_or(defaultValue);
}

double GetDoubleAttribute(const IConstNamedAttributes& attributes, CAttributeName name, double defaultValue)
{
    return Core::ReadReal(attributes.GetAttribute(name)).value_or(defaultValue);
}

double GetFloatAttribute(const IConstNamedAttributes& attributes, CAttributeName name, float defaultValue)
{
    // The default is widened to double, so 0.1f comes back as about 0.1000000015.
    return GetDoubleAttribute(attributes, name, defaultValue);
}

Graphics::CRGBColor GetColorAttribute(const IConstNamedAttributes& attributes, CAttributeName name,
                                      Graphics::CRGBColor defaultColor)
{
    const char* text = GetTextAttribute(attributes, name);
    if (!std::strchr(text, '#'))
        return defaultColor;

    const std::uint32_t bits = ReadHexadecimal(text + 1);
    // Each cast keeps the low 8 bits: FF8000 gives 255, 128 and 0. Of seven or eight digits the
    // leading ones are dropped, so 11223344 gives 34, 51 and 68.
    return {static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits)};
}

EParamValueCurve ReadResponseCurveType(const IConstNamedAttributes& attributes, CAttributeName name)
{
    return GetKeywordAttribute(attributes, name, ResponseCurveWords, EParamValueCurve::Linear);
}

EParamType ReadParamType(const IConstNamedAttributes& attributes, CAttributeName name)
{
    return GetKeywordAttribute(attributes, name, ParamTypeWords, EParamType::Real);
}
} // namespace Nuvrel::AppEngine
