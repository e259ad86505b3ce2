#pragma once

#include "foundation/numeric/Saturate.h"

namespace Nuvrel::DataModel::Controls
{

/// The position that an item stands for, where `count` items are spread evenly from 0 to 1. An only item lies at 0.
constexpr double ItemToPosition(int index, int count)
{
    return count > 1 ? index / (count - 1.0) : 0;
}

/// The item nearest to a position; between two, the later. There must be at least one item.
inline int PositionToItem(double position, int count)
{
    return Core::RoundToInt(position * (count - 1));
}

} // namespace Nuvrel::DataModel::Controls
