#pragma once

#include "widgets/controls/ParamViewerConfig.h"

#include <vector>

namespace Nuvrel::DataModel::GUIWidgets
{

/// What a grid shows on one pixel of an axis. Where lines meet on a pixel, the later one in this list is shown.
enum class EGridLine
{
    None,
    Subdivision,
    Major,
    Origin
};

/// The line on each pixel of an axis, starting at position 0. The work depends on the length alone.
///
/// Major lines lie on the steps of the axis, counted from its origin; a continuous axis has one on every pixel.
/// With fewer than two positions in view, or fewer than two pixels, there is only the origin.
std::vector<EGridLine> LayOutGridLines(const Controls::IParamViewerConfig& axis, int length, int subdivisions);

} // namespace Nuvrel::DataModel::GUIWidgets
