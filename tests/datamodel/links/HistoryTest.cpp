/*
 * Tests histories that sample a parameter or a curve on timer ticks and show the samples as a
 * function of time, with 0 as the newest and negative seconds as the past. Clock and timers are
 * both driven by hand: a test sets the source, lets time pass and fires a tick, and only then is
 * there a sample to read. A parameter's history is a curve backed by a ring of points, and a
 * curve's history is a surface. Event counters check how often each history announces a change.
 */
#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/links/derived/CaptureSurfaceFromCurveOverTime.h"
#include "datamodel/links/derived/CurveFromParamOverTime.h"
#include "math/functions/ConstantFunction.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/ManualClock.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CEventCounter;
using Testing::RealInfo;

class CHistoryFixture : public testing::Test
{
protected:
    void TickAfter(double milliseconds)
    {
        // Time moves before the timers fire, so that the sample taken in the tick belongs to the
        // end of the interval.
        clock.Advance(milliseconds);
        timers.Tick();
    }

    Testing::CManualClock clock;
    Testing::CManualTimerProvider timers;
};

class ParamHistory : public CHistoryFixture
{
protected:
    void Sample(double value, double afterMilliseconds)
    {
        // Only the tick samples, so the value must be in place before it.
        param.SetValue(value);
        TickAfter(afterMilliseconds);
    }

    double ValueAt(double seconds) const { return history.GetValue().GetValue(seconds); }
    // The cast to a reference throws if the history is not backed by a `CSweptValues`, so a wrong
    // type fails the test.
    const Math::CSweptValues& GetRing() const { return dynamic_cast<const Math::CSweptValues&>(history.GetValue()); }

    CCaptureParam param{RealInfo(0, 10, 7)};
    CCurveFromParamOverTime history{&param, timers};
    CEventCounter changes{history.GetValueChangedEventProvider()};
};

TEST_F(ParamHistory, ShowsSamplesByTheirAge)
{
    // With no sample yet the history gives 7, and it still does below for a time before the oldest
    // sample, although the parameter has moved on to 3.
    EXPECT_EQ(ValueAt(0), 7);
    Sample(1, 50);
    Sample(3, 50);
    EXPECT_EQ(ValueAt(0), 3);
    // The samples are 1 at -0.05 s and 3 at 0, so halfway between them the line gives 2.
    EXPECT_NEAR(ValueAt(-0.025), 2, 1e-9);
    EXPECT_EQ(ValueAt(-1), 7);
    EXPECT_EQ(changes.GetCount(), 2);
    EXPECT_EQ(history.GetInfo().GetYInfo().GetMax(), 10);
}

TEST_F(ParamHistory, SamplingAllocatesNothing)
{
    // The paused run counts what the parameter and the timers allocate by themselves. The running
    // history must add nothing to that.
    const auto countAllocationsOfTick = [&](bool paused) {
        history.SetPaused(paused);
        const Testing::CAllocationCounter allocations;
        Sample(1, 50);
        return allocations.GetCount();
    };
    const int ofTimerProvider = countAllocationsOfTick(true);
    EXPECT_EQ(countAllocationsOfTick(false), ofTimerProvider);
    EXPECT_EQ(changes.GetCount(), 1);
}

TEST_F(ParamHistory, APauseLeavesAGap)
{
    Sample(0, 50);
    history.SetPaused(true);
    Sample(9, 1000);
    history.SetPaused(false);
    Sample(4, 1000);
    // The 9 set during the pause was not sampled. The remaining points are 0 at -2 s and 4 at 0,
    // and the line between them passes 2 at -1 s.
    EXPECT_NEAR(ValueAt(-1), 2, 1e-9);
    EXPECT_EQ(changes.GetCount(), 2);
}

TEST_F(ParamHistory, SizesItsRingAndAxisWithinSoundLimits)
{
    EXPECT_EQ(GetRing().GetCapacity(), 256);

    struct CCase
    {
        int durationMs, refreshTimeMs, capacity;
        double oldest;
        int period;
    };
    constexpr int longest = std::numeric_limits<int>::max();
    // The capacity is the number of periods in the duration, raised to a power of two: 2000 / 50 =
    // 40 gives 64. A period of 0 counts as 1 ms, a negative duration as 0, and the capacity stops
    // at 1 << 20 while the axis still shows the whole duration.
    const CCase cases[] = {
        {2000, 0, 2048, -2, 1}, {2000, 50, 64, -2, 50}, {-5000, 40, 1, 0, 40}, {longest, 1, 1 << 20, -2147483.647, 1}};
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        history.SetDuration(test.durationMs);
        // Puts a point into the ring, so that the count of 0 below shows that a new period empties
        // it. No case repeats the period of the one before.
        Sample(1, 50);
        history.SetRefreshTime(test.refreshTimeMs);
        EXPECT_EQ(GetRing().GetCapacity(), test.capacity);
        EXPECT_EQ(GetRing().GetPointsCount(), 0);
        EXPECT_DOUBLE_EQ(history.GetInfo().GetXInfo().GetMin(), test.oldest);
        EXPECT_EQ(timers.GetPeriods(), std::vector{test.period});
    }
}

// A link writes its destination whenever its source moves, often with the period that the history already has.
TEST_F(ParamHistory, KeepsItsSamplesWhenGivenThePeriodItHas)
{
    Sample(1, 50);
    Sample(3, 50);
    history.SetRefreshTime(50);
    EXPECT_EQ(GetRing().GetPointsCount(), 2);
    EXPECT_EQ(ValueAt(0), 3);

    // This is a real change and drops both samples, so the one point counted below is the 5.
    history.SetRefreshTime(1);
    Sample(5, 1);
    history.SetRefreshTime(0); // counts as 1 ms, the period it has
    EXPECT_EQ(GetRing().GetPointsCount(), 1);
    EXPECT_EQ(timers.GetPeriods(), std::vector{1});
}

TEST_F(ParamHistory, KeepsItsSamplesButTakesNoMoreOnceDisconnected)
{
    Sample(1, 50);
    history.Disconnect();
    Sample(2, 50);
    EXPECT_EQ(ValueAt(0), 1);
    // Outside the samples the history now gives 0 instead of the 7 it had from its parameter.
    EXPECT_EQ(ValueAt(-1), 0);
    EXPECT_EQ(changes.GetCount(), 1);
}

using CurveHistory = CHistoryFixture;

// Time becomes the x axis, the curve's own x axis becomes y, and the curve's values with their
// default become z.
TEST_F(CurveHistory, StacksCopiesOfTheCurveAlongTime)
{
    CCaptureCurve curve;
    curve.GetInfo().GetXInfo().SetUnit("Hz");
    curve.GetInfo().GetYInfo().SetDefault(-90);
    CCaptureSurfaceFromCurveOverTime history{&curve, timers};
    CEventCounter changes{history.GetValueChangedEventProvider()};
    EXPECT_EQ(timers.GetPeriods(), std::vector{100});
    EXPECT_STREQ(history.GetInfo().GetXInfo().GetUnit(), "s");
    EXPECT_STREQ(history.GetInfo().GetYInfo().GetUnit(), "Hz");
    EXPECT_EQ(history.GetInfo().GetZInfo().GetDefault(), -90);

    TickAfter(100);
    // The first tick has stored the fresh curve, which gives 8 at 8. Replacing the curve must not
    // alter that stored copy: halfway between 8 and the new 2 the surface gives 5.
    curve.SetValue(Math::CConstantFunction(2));
    TickAfter(100);
    // This reference stays in use after `SetDuration` and `Disconnect`, so the history has to
    // change the surface in place.
    const Math::IBinaryFunction& surface = history.GetValue();
    EXPECT_EQ(surface.GetValue(0, 8), 2);
    EXPECT_NEAR(surface.GetValue(-0.05, 8), 5, 1e-9);
    EXPECT_EQ(changes.TakeCount(), 2);

    // A new duration empties the surface, which then gives the default -90. Disconnecting takes
    // that default away as well, and each of the two steps is announced.
    history.SetDuration(1000);
    EXPECT_EQ(surface.GetValue(0, 8), -90);
    history.Disconnect();
    EXPECT_EQ(surface.GetValue(0, 8), 0);
    EXPECT_EQ(changes.TakeCount(), 2);
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
