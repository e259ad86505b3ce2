#pragma once

#include "foundation/system/Clock.h"

#include <cstdint>

namespace Nuvrel::System
{

/// A stopwatch that leaves out the cost of reading the clock. It reads 0 until it is started.
class CPreciseCPUWatch
{
public:
    CPreciseCPUWatch();

    /// Starts again from 0.
    void Start();

    /// Freezes the reading.
    void Stop();

    bool IsRunning() const { return running; }

    /// In ticks; never negative.
    std::int64_t GetElapsed() const;
    double GetElapsedMilliseconds() const;

    /// Ticks per second.
    std::int64_t GetFrequency() const { return frequency; }

private:
    const IClock* clock;
    std::int64_t frequency;
    std::int64_t overhead;
    std::int64_t start = 0;
    std::int64_t stop = 0;
    bool running = false;
};

} // namespace Nuvrel::System
