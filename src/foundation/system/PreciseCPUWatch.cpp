/*
 * Times a span as the difference of two clock readings, less the cost of one reading, which is
 * measured once at construction.
 */
#include "foundation/system/PreciseCPUWatch.h"

#include <algorithm>

namespace Nuvrel::System
{
namespace
{

constexpr double millisecondsPerSecond = 1000.0;

std::int64_t MeasureOverhead(const IClock& clock)
{
    // The lesser of two, or a thread switch between the readings would be taken off every later measurement.
    const std::int64_t first = clock.GetTicks();
    const std::int64_t second = clock.GetTicks();
    const std::int64_t third = clock.GetTicks();
    return std::min(second - first, third - second);
}

} // namespace

// Members are initialized in the order of their declaration, so `clock` must stay declared before
// the two that use it.
CPreciseCPUWatch::CPreciseCPUWatch()
    : clock(&GetClock()), frequency(clock->GetFrequency()), overhead(MeasureOverhead(*clock))
{
}

void CPreciseCPUWatch::Start()
{
    running = true;
    start = clock->GetTicks();
}

void CPreciseCPUWatch::Stop()
{
    // A second Stop keeps the first reading.
    if (running)
    {
        stop = clock->GetTicks();
        running = false;
    }
}

std::int64_t CPreciseCPUWatch::GetElapsed() const
{
    const std::int64_t end = running ? clock->GetTicks() : stop;
    // A span shorter than the overhead would come out negative, as would a watch not yet started,
    // whose readings are both 0.
    return std::max<std::int64_t>(end - start - overhead, 0);
}

double CPreciseCPUWatch::GetElapsedMilliseconds() const
{
    return static_cast<double>(GetElapsed()) * millisecondsPerSecond / static_cast<double>(frequency);
}

} // namespace Nuvrel::System
