#pragma once

#include "widgets/controls/ParamViewerConfig.h"

#include <vector>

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

    /// The marks on one side that lie from `low` to `high`, leading away from the origin.
    std::vector<double> GetAbove(double low, double high) const;
    std::vector<double> GetBelow(double low, double high) const;
};

} // namespace Nuvrel::DataModel::GUIWidgets
