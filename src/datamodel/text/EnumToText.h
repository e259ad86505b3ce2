#pragma once

#include "datamodel/text/ValueToText.h"

#include <vector>

namespace Nuvrel::DataModel::Objects
{
/// Shows each whole number as one item of a list, such as "Flow;Loop;Trigger".
class CEnumToText final : public virtual IParamValueToText
{
public:
    CEnumToText() = default;

    /// See `SetItems`.
    explicit CEnumToText(const char* itemList, int firstItemValue = 0);

    /// Splits the list at every ';'. Empty items count, and an empty list has none.
    void SetItems(const char* itemList, int firstItemValue);

    /// The item of the nearest whole number, with halves going up; "Out Of Bounds" if there is none.
    Core::CCharString ValueToText(double value) const override;

    /// The value of the first item with exactly this text, or else the integer that the text starts with.
    bool TextToValue(const char* text, double& value) const override;

    std::unique_ptr<IParamValueToText> Clone() const override;

private:
    std::vector<Core::CCharString> items;
    int firstValue = 0;
};
} // namespace Nuvrel::DataModel::Objects
