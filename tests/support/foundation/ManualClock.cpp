#include "support/foundation/ManualClock.h"

#include "foundation/system/Clock.h"

#include <atomic>
#include <cmath>

namespace Nuvrel::Testing
{
namespace
{

constexpr std::int64_t ticksPerMillisecond = 1000;

struct StoppedClock final : System::IClock
{
    std::int64_t GetTicks() const override { return ticks; }
    std::int64_t GetFrequency() const override { return ticksPerMillisecond * 1000; }

    std::atomic<std::int64_t> ticks{0};
};

// Not a member, so that a watch may outlive the test that made it.
StoppedClock stoppedClock;

} // namespace

CManualClock::CManualClock()
{
    System::SetClock(&stoppedClock);
}

CManualClock::~CManualClock()
{
    System::SetClock(nullptr);
}

void CManualClock::Advance(double milliseconds)
{
    stoppedClock.ticks += std::llround(milliseconds * ticksPerMillisecond);
}

} // namespace Nuvrel::Testing
