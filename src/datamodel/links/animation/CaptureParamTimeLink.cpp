/*
 * Gives the time link its straight path: StartTransition notes both ends, and ApplyProgress writes
 * a point between them.
 */
#include "datamodel/links/animation/CaptureParamTimeLink.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::DataModel::Objects
{
bool CCaptureParamTimeLink::StartTransition()
{
    if (!GetSource() || !GetDestination())
    {
        return false;
    }
    const IConstParamInfo& range = GetDestination()->GetInfo();
    startValue = GetDestination()->GetValue();
    // A source at 15 and a range of 0 to 10 give an end of 10. NaN passes through both calls and
    // is refused below.
    targetValue = std::max(std::min(GetSource()->GetValue(), range.GetMax()), range.GetMin());
    return targetValue != startValue && !std::isnan(targetValue);
}

bool CCaptureParamTimeLink::ApplyProgress(double progress)
{
    // A transition has a destination: losing it ends the transition.
    ICaptureParam& param = *GetDestination();
    if (param.GetValue() == targetValue)
    {
        return false;
    }
    // From 2 to 10, a progress of 0.25 writes 4; at 1 the result is exactly the end.
    param.SetValue(std::lerp(startValue, targetValue, progress));
    return true;
}
} // namespace Nuvrel::DataModel::Objects
