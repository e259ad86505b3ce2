/*
 * Reads the steady clock as a raw tick count, and tells how many ticks make one second.
 */
#include "foundation/system/Native.h"

#include <chrono>

namespace Nuvrel::System::Native
{

std::int64_t ReadCounter()
{
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

std::int64_t GetCounterFrequency()
{
    return std::chrono::steady_clock::duration(std::chrono::seconds(1)).count();
}

} // namespace Nuvrel::System::Native
