#pragma once

#include <cstdint>

namespace Nuvrel::System
{

/// A monotonic counter of time, which any thread may read.
class IClock
{
public:
    virtual ~IClock() = default;

    virtual std::int64_t GetTicks() const = 0;

    /// Ticks per second; it never changes.
    virtual std::int64_t GetFrequency() const = 0;
};

/// The clock behind every time measurement: the performance counter, unless it has been replaced.
const IClock& GetClock();

/// Lets a test set the time; null restores the performance counter.
///
/// A watch keeps the clock that it was made with, which must outlive it.
void SetClock(const IClock* replacement);

} // namespace Nuvrel::System
