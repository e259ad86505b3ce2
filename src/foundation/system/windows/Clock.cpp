/*
 * Reads the performance counter and its frequency, so the difference of two readings divided by
 * the frequency gives seconds.
 */
#include "foundation/system/Native.h"
#include "foundation/system/windows/Win32.h"

namespace Nuvrel::System::Native
{

std::int64_t ReadCounter()
{
    LARGE_INTEGER counter{};
    QueryPerformanceCounter(&counter);
    return counter.QuadPart;
}

std::int64_t GetCounterFrequency()
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

} // namespace Nuvrel::System::Native
