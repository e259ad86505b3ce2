#pragma once

#include "foundation/numeric/Saturate.h"
#include "widgets/controls/ParamViewerConfig.h"

#include <algorithm>
#include <cmath>

namespace Nuvrel::DataModel::GUIWidgets
{

/// The position of an axis's default value, from which its steps are counted.
/// Where there is none, as for 0 on a logarithmic axis, it is the start of the axis.
double GetAxisOrigin(const Controls::IParamViewerConfig& axis);

/// How many positions of an axis are in view, where a continuous axis has `continuousCount`.
double CountVisiblePositions(const Controls::IParamViewerConfig& axis, double continuousCount);

/// Marks at equal distances on both sides of an origin, which is not itself one of them.
///
/// Only the marks within the limits are ever visited, however far away a zoom has pushed the origin.
struct CAxisSteps
{
    double origin = 0;
    double spacing = 1; ///< Above 0.

    /// Hands `visit` each mark on one side that lies from `low` to `high`, leading away from the origin.
    template <class Visit>
    void VisitAbove(double low, double high, Visit visit) const
    {
        // The count is fixed beforehand: far from the origin, one step may be too small to change a real.
        const double firstIndex = std::max(std::ceil((low - origin) / spacing), 1.0);
        const double lastIndex = std::floor((high - origin) / spacing);
        const int count = Core::SaturateToInt(std::min(lastIndex - firstIndex, (high - low) / spacing) + 1);
        for (int index = 0; index < count; ++index)
            visit(origin + (firstIndex + index) * spacing);
    }
    template <class Visit>
    void VisitBelow(double low, double high, Visit visit) const
    {
        CAxisSteps{-origin, spacing}.VisitAbove(-high, -low, [&visit](double mark) { visit(-mark); });
    }
};

} // namespace Nuvrel::DataModel::GUIWidgets
