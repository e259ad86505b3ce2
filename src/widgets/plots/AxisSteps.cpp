/*
 * Replaces special values that an axis may report with numbers fit for counting steps: an infinite
 * or NaN origin becomes 0, and the count of a continuous axis becomes the caller's.
 */
#include "widgets/plots/AxisSteps.h"

#include <cmath>

namespace Nuvrel::DataModel::GUIWidgets
{

double GetAxisOrigin(const Controls::IParamViewerConfig& axis)
{
    const double origin = axis.GetDefaultPosition(false);
    return std::isfinite(origin) ? origin : 0;
}

double CountVisiblePositions(const Controls::IParamViewerConfig& axis, double continuousCount)
{
    const double count = axis.GetVisiblePositionsCount();
    // The comparison is exact because continuousPositions is a marker, not a measured count.
    return count == Controls::continuousPositions ? continuousCount : count;
}

} // namespace Nuvrel::DataModel::GUIWidgets
