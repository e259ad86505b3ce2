/*
 * Answers the extra template tokens from the stored descriptor, while the base class does the walk
 * through the template and calls the overrides here. Expansion hands tokens that it does not know
 * back to the base class. Reading tries several interpretations of the typed text in a fixed
 * order.
 */
#include "datamodel/text/ParamDataToText.h"

#include "foundation/text/NumberText.h"

#include <string>

namespace Nuvrel::DataModel::Objects
{
void CParamDataToText::SetParamInfo(const IConstParamInfo& source)
{
    // The descriptor is stored before the event, so a listener that converts a value at once gets
    // the new texts.
    info.CopyFrom(source);
    NotifyChanged();
}

namespace
{
/// Whether the whole text is a number of the type, or one of the words that a switch may be given.
bool IsWholeValue(std::string_view text, EParamType type)
{
    double real = 0;
    int integer = 0;
    const int length = type == EParamType::Real ? Core::ParseReal(text, real) : Core::ParseInteger(text, integer);
    // Comparing the length with the size refuses a number with something behind it, such as "12
    // Hz".
    return length == static_cast<int>(text.size()) || (length == 0 && IsTwoState(type));
}
} // namespace

bool CParamDataToText::IsValueToken(std::string_view token) const
{
    return token == "{text_value}" || CParamValueToText::IsValueToken(token);
}

bool CParamDataToText::ReadValueToken(std::string_view token, std::string_view text, double& value) const
{
    // The first reader that succeeds wins: if the descriptor's converter lists "1;2;4" from 0,
    // then "4" reads as 2, the index of that item. The view need not end in a null character,
    // hence the `std::string`.
    return info.GetValueToText().TextToValue(std::string(text).c_str(), value) ||
           (token == "{value}" && CParamValueToText::ReadValueToken(token, text, value)) ||
           (IsWholeValue(text, info.GetType()) && Core::ParseNumber(text, value, static_cast<int>(info.GetType())));
}

std::unique_ptr<IParamValueToText> CParamDataToText::Clone() const
{
    return std::make_unique<CParamDataToText>(*this);
}

std::optional<Core::CCharString> CParamDataToText::ExpandToken(std::string_view token, double value) const
{
    const std::pair<std::string_view, const char*> texts[] = {
        {"{name}", info.GetName()}, {"{unit}", info.GetUnit()}, {"{comment}", info.GetComment()}};
    for (const auto& [name, text] : texts)
    {
        if (token == name)
        {
            return Core::CCharString(text);
        }
    }

    const std::pair<std::string_view, double> numbers[] = {
        {"{min}", info.GetMin()}, {"{max}", info.GetMax()}, {"{default}", info.GetDefault()}};
    for (const auto& [name, number] : numbers)
    {
        if (token == name)
        {
            return FormatNumber(number);
        }
    }

    if (token == "{text_value}")
    {
        return info.GetValueToText().ValueToText(value);
    }
    return CParamValueToText::ExpandToken(token, value);
}
} // namespace Nuvrel::DataModel::Objects
