#pragma once

namespace Nuvrel::Testing
{

/// Stops the time for as long as it lives: watches made meanwhile move only when the test advances it.
class CManualClock
{
public:
    CManualClock();
    CManualClock(const CManualClock&) = delete;
    CManualClock& operator=(const CManualClock&) = delete;
    ~CManualClock();

    void Advance(double milliseconds);
};

} // namespace Nuvrel::Testing
