/*
 * Treats a value as a position in the item list: the distance from `firstValue` is the index, and
 * reading a text adds `firstValue` back.
 */
#include "datamodel/text/EnumToText.h"

#include "datamodel/descriptors/ParamType.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringTokenIterator.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::DataModel::Objects
{
CEnumToText::CEnumToText(const char* itemList, int firstItemValue)
{
    SetItems(itemList, firstItemValue);
}

void CEnumToText::SetItems(const char* itemList, int firstItemValue)
{
    items = Core::SplitTokens(itemList, ';');
    firstValue = firstItemValue;
}

Core::CCharString CEnumToText::ValueToText(double value) const
{
    // Still a real, so that NaN and huge values simply fail the test.
    const double index = std::floor(value + 0.5) - firstValue;
    // With a first value of 2 and three items, 3.5 rounds to 4 and gives index 2, while 4.5 rounds
    // to 5, and index 3 is out of bounds.
    if (index >= 0 && index < static_cast<double>(items.size()))
    {
        return items[static_cast<std::size_t>(index)];
    }
    return "Out Of Bounds";
}

bool CEnumToText::TextToValue(const char* text, double& value) const
{
    const auto item = std::find(items.begin(), items.end(), text);
    // Items win over numbers: an item "7" at index 0 reads as `firstValue`, not as 7.
    if (item == items.end())
    {
        return Core::ParseNumber(text, value, static_cast<int>(EParamType::Integer));
    }
    value = firstValue + static_cast<double>(item - items.begin());
    return true;
}

std::unique_ptr<IParamValueToText> CEnumToText::Clone() const
{
    return std::make_unique<CEnumToText>(*this);
}
} // namespace Nuvrel::DataModel::Objects
