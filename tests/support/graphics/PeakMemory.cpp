/*
 * Reads the peak from counters that Windows keeps for the whole life of the process, so earlier
 * use counts too.
 */
#include "support/graphics/PeakMemory.h"

#include "foundation/system/windows/Win32.h"

#include <psapi.h>

namespace Nuvrel::Testing
{

std::int64_t GetPeakWorkingSet()
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<std::int64_t>(counters.PeakWorkingSetSize);
}

} // namespace Nuvrel::Testing
