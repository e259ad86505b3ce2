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
    if (!enable)
    {
        // Silently, so that the widget stays where the fine gesture has left it. The count is the one that fine mode
        // took over, which the parameter may have lowered meanwhile, and never one that it would not have of itself.
        StorePositionsCount(coarseCount);
        return;
    }

    coarseCount = GetPositionsCount();
    const int count = GetEffectivePositionsCount();
    if (count == continuousPositions)
        return;

    // Refused where the parameter caps the count, or where the positions zoom multiplies it again.
    const std::int64_t fineCount = std::int64_t{fineFactor} * (count - 1) + 1;
    SetPositionsCount(Core::NarrowToInt(fineCount));
    if (GetEffectivePositionsCount() != fineCount)
    {
        SetPositionsCount(coarseCount);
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
