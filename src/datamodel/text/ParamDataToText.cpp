#include "datamodel/text/ParamDataToText.h"

#include "foundation/text/NumberText.h"

namespace Nuvrel::DataModel::Objects
{
void CParamDataToText::SetParamInfo(const IConstParamInfo& source)
{
    info.CopyFrom(source);
    NotifyChanged();
}

bool CParamDataToText::TextToValue(const char* text, double& value) const
{
    return info.GetValueToText().TextToValue(text, value) ||
           Core::ParseNumber(text, value, static_cast<int>(info.GetType()));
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
