#include "widgets/controls/ParamControl.h"

#include "foundation/numeric/Saturate.h"

#include <algorithm>

namespace Nuvrel::DataModel::Controls
{

void CParamControl::SetNormalizedValue(double newPosition)
{
    if (IsEnabled())
        GetParam().SetValue(PositionToValue(ClampPosition(newPosition)));
}

void CParamControl::ResetToDefault()
{
    if (IsEnabled())
        GetParam().SetValue(GetParamInfo().GetDefault());
}

void CParamControl::SetFineMode(bool enable)
{
    if (enable == fineMode)
        return;

    fineMode = enable;
    const int count = GetPositionsCount();
    if (count == continuousPositions)
        return;

    if (!enable)
    {
        // Silently, so that the widget stays where the fine gesture has left it.
        StorePositionsCount((count - 1) / fineFactor + 1);
        return;
    }

    const std::int64_t fineCount = std::int64_t{fineFactor} * (count - 1) + 1;
    SetPositionsCount(Core::NarrowToInt(fineCount));
    if (GetPositionsCount() != fineCount)
    {
        SetPositionsCount(count);
        fineMode = false;
    }
}

void CParamControl::SetFineFactor(int factor)
{
    factor = std::max(factor, 1);
    if (factor == fineFactor)
        return;

    const bool wasFine = fineMode;
    SetFineMode(false);
    fineFactor = factor;
    SetFineMode(wasFine);
}

} // namespace Nuvrel::DataModel::Controls
