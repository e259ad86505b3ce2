/*
 * Rebuilds the item list on each new text and hands the converter to the parameter again.
 */
#include "datamodel/text/ParamTextEnumValueBuilderString.h"

#include "foundation/numeric/Saturate.h"

#include <cmath>

namespace Nuvrel::DataModel::Objects
{
void CParamTextEnumValueBuilderString::StoreValue(const char* newText)
{
    CCaptureString::StoreValue(newText);
    // A minimum of 0.6 makes the first item stand for 1.
    converter.SetItems(GetValue(), Core::SaturateToInt(std::floor(target.GetMin() + 0.5)));
    target.SetValueToText(converter);
}
} // namespace Nuvrel::DataModel::Objects
