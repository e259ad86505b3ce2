#pragma once

#include "datamodel/descriptors/ParamInfo.h"
#include "datamodel/text/ParamValueToText.h"

namespace Nuvrel::DataModel::Objects
{
/// A numeric converter whose template can also quote the descriptor of a parameter.
///
/// "{name}", "{unit}" and "{comment}" are its texts. "{min}", "{max}" and "{default}" are its numbers, formatted like
/// "{value}". "{text_value}" is what the descriptor's own converter makes of the value.
class CParamDataToText final : public CParamValueToText
{
public:
    /// Starts with a default descriptor.
    using CParamValueToText::CParamValueToText;

    /// Copies the settings only: a copy, like a clone, must be given its own descriptor.
    CParamDataToText(const CParamDataToText& other) : CParamValueToText(other) {}

    /// Keeps a copy of the descriptor and fires the converter's event. Call it again when the descriptor changes.
    void SetParamInfo(const IConstParamInfo& source);

    std::unique_ptr<IParamValueToText> Clone() const override;

private:
    std::optional<Core::CCharString> ExpandToken(std::string_view token, double value) const override;

    bool IsValueToken(std::string_view token) const override;

    /// The descriptor's own converter reads first. "{value}" may then be a number in this converter's own way, and
    /// either token a plain value of the descriptor's type.
    bool ReadValueToken(std::string_view token, std::string_view text, double& value) const override;

    CParamInfo info;
};
} // namespace Nuvrel::DataModel::Objects
