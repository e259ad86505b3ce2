#pragma once

#include <cstdint>
#include <ostream>

namespace SystemTesting
{

/// What the process holds of the system's resources at one moment.
struct ResourceLevel
{
    int windows = 0;            ///< Top-level, child and message-only windows of all its threads.
    int threads = 0;            ///< As the system's snapshot of threads lists them.
    std::int64_t heapBytes = 0; ///< In use in all of the process's heaps.
};

ResourceLevel MeasureResources();

std::ostream& operator<<(std::ostream& stream, const ResourceLevel& level);

} // namespace SystemTesting
