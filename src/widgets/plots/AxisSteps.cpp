#include "widgets/plots/AxisSteps.h"

#include "foundation/numeric/Saturate.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
    return count == Controls::continuousPositions ? continuousCount : count;
}

std::vector<double> CAxisSteps::GetAbove(double low, double high) const
{
    // The count is fixed beforehand: far from the origin, one step may be too small to change a real.
    const double firstIndex = std::max(std::ceil((low - origin) / spacing), 1.0);
    const double lastIndex = std::floor((high - origin) / spacing);
    const int count = Core::SaturateToInt(std::min(lastIndex - firstIndex, (high - low) / spacing) + 1);

    std::vector<double> marks;
    for (int index = 0; index < count; ++index)
        marks.push_back(origin + (firstIndex + index) * spacing);
    return marks;
}

std::vector<double> CAxisSteps::GetBelow(double low, double high) const
{
    std::vector<double> marks = CAxisSteps{-origin, spacing}.GetAbove(-high, -low);
    std::ranges::transform(marks, marks.begin(), std::negate());
    return marks;
}

} // namespace Nuvrel::DataModel::GUIWidgets
