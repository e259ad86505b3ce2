#pragma once

#include <cstddef>

namespace Nuvrel::DataModel::GUIWidgets
{

/// Where a pad's input controls keep each of their three axes.
inline constexpr std::size_t xAxis = 0;
inline constexpr std::size_t yAxis = 1;
inline constexpr std::size_t zAxis = 2;

/// How many pixels of a drag, or steps of a continuous parameter, cover the range of each axis at first.
inline constexpr int defaultPadPixelRange = 40;

} // namespace Nuvrel::DataModel::GUIWidgets
