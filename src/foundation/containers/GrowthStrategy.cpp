/*
 * Turns a present capacity and a needed count into a new capacity by arithmetic alone, leaving the
 * allocation to the vector.
 */
#include "foundation/containers/GrowthStrategy.h"

#include "foundation/numeric/Saturate.h"

#include <algorithm>
#include <cstdint>

namespace Nuvrel::Core
{
namespace
{
int RoundUpToGranule(std::int64_t count)
{
    constexpr int granule = 4;
    return NarrowToInt((count + granule - 1) / granule * granule);
}
} // namespace

int CExpGrowthStrategy::GetCapacity(int capacity, int needed)
{
    // In 64 bits `current * 3` cannot overflow. Capacity 8 with 9 needed gives 12.
    const std::int64_t current = capacity;
    if (needed > current)
        return RoundUpToGranule(std::max<std::int64_t>(needed, current * 3 / 2));
    return needed < current * 2 / 3 ? RoundUpToGranule(needed) : capacity;
}

int CStepGrowthStrategy::GetCapacity(int capacity, int needed) const
{
    if (needed > capacity)
        return std::max(needed, SaturatingAdd(capacity, step));
    // With step 1 and capacity 10, needing 9 keeps 10, needing 8 gives 8.
    return needed < capacity - step ? needed : capacity;
}
} // namespace Nuvrel::Core
