/*
 * Checks links and parameters that move a target gradually, using a clock and timers advanced by
 * hand. A write to the source sets a goal, and a timer tick then writes a value computed from the
 * elapsed time, not from the number of ticks. When a drag ends during a glide, the end of the
 * target's capture waits until the glide arrives or is broken off. The expected numbers rest on a
 * default duration of 250 ms.
 */
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/links/animation/CaptureParamAnimation.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/ManualClock.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CCaptureRecorder;
using Testing::RealInfo;

// The target starts at 0 and clamps to 1, so its value reads directly as the covered part of a
// glide up. Derived fixtures declare their link or animation later, so it is destroyed before the
// timers and the target it uses.
class CGlideFixture : public testing::Test
{
protected:
    /// Lets time pass, ticks once, and tells where the target is.
    double TickAfter(double milliseconds)
    {
        // The clock moves before the single tick, so one call may skip any number of timer
        // periods.
        clock.Advance(milliseconds);
        timers.Tick();
        return target.GetValue();
    }

    Testing::CManualClock clock;
    Testing::CManualTimerProvider timers;
    CCaptureParam target{RealInfo()};
    CCaptureRecorder events{target};
};

class TimeLink : public CGlideFixture
{
protected:
    TimeLink() { MakeLink(); }

    // Also replaces a link that a test has disconnected or destroyed.
    void MakeLink()
    {
        link = std::make_unique<CCaptureParamTimeLink>(timers, &source, &target);
        link->SetEnabled(true);
    }

    /// A whole gesture, which leaves a glide running and the end of its capture deferred.
    void Drag(double value)
    {
        source.BeginCapture();
        source.SetValue(value);
        source.EndCapture();
    }

    CCaptureParam source{RealInfo(0, 10)};
    std::unique_ptr<CCaptureParamTimeLink> link;
};

TEST_F(TimeLink, GlidesInAStraightLineToTheNearestValueInRange)
{
    // The goal is clamped to 1 before the glide is computed. Gliding towards 5 would already reach
    // 1 at the first tick of 50 ms.
    source.SetValue(5);
    EXPECT_EQ(target.GetValue(), 0);
    for (const double expected : {0.2, 0.4, 0.6, 0.8, 1.0})
    {
        EXPECT_NEAR(TickAfter(50), expected, 1e-9);
    }
    // After its arrival the link lets go: a later tick does not pull the target back.
    target.SetValue(0.5);
    EXPECT_EQ(TickAfter(50), 0.5);
}

TEST_F(TimeLink, FollowsTheClockAndRestartsFromWhereItIs)
{
    source.SetValue(1);
    link->SetRefreshTime(10);
    EXPECT_EQ(timers.GetPeriods(), std::vector{10});
    // 175 of 250 ms in a single tick give 0.7.
    EXPECT_NEAR(TickAfter(175), 0.7, 1e-9);

    source.SetValue(0.1);
    // The new duration applies to the glide just started from 0.7 to 0.1, so 300 of 600 ms lead to
    // 0.4.
    link->SetDuration(600);
    EXPECT_NEAR(TickAfter(300), 0.4, 1e-9);
    // A tick far too late lands exactly on the goal without overshooting.
    EXPECT_EQ(TickAfter(5000), 0.1);

    link.reset();
    EXPECT_EQ(timers.GetTimerCount(), 0);
}

TEST_F(TimeLink, ThePeriodItHasLeavesItsTimerAlone)
{
    source.SetValue(5);
    for (int step = 0; step < 4; ++step)
    {
        // If setting the same period restarted the timer, calls every 25 ms would keep a 50 ms
        // period from ever elapsing.
        link->SetRefreshTime(50);
        clock.Advance(25);
        timers.Advance(25);
    }
    EXPECT_NEAR(target.GetValue(), 0.4, 1e-9) << "It ticked at 50 and 100 ms";
}

TEST_F(TimeLink, WithoutADurationItJumps)
{
    link->SetDuration(0);
    Drag(1);
    EXPECT_EQ(events.Take(), "begin value end");
    EXPECT_EQ(target.GetValue(), 1);
}

TEST_F(TimeLink, HoldsTheTargetUntilItArrivesAndThroughASecondGrab)
{
    Drag(1);
    TickAfter(100);
    // Grabs the source again during the glide. The target is still held, so no second "begin"
    // appears, and arriving at 250 ms does not release it.
    source.BeginCapture();
    TickAfter(150);
    EXPECT_EQ(events.Take(), "begin value value");
    source.EndCapture();
    EXPECT_EQ(events.Take(), "end");

    Drag(0);
    TickAfter(250);
    EXPECT_EQ(events.Take(), "begin value end");
}

TEST_F(TimeLink, AStartedGlideEndsEvenOnADisabledLink)
{
    source.BeginCapture();
    source.SetValue(1);
    link->SetEnabled(false);
    source.EndCapture();
    // The disabled link ignores this new capture, so it does not keep the target held when the
    // glide arrives.
    source.BeginCapture();
    EXPECT_EQ(events.Take(), "begin");
    EXPECT_EQ(TickAfter(250), 1);
    EXPECT_EQ(events.Take(), "value end");
}

TEST_F(TimeLink, ADeferredReleaseIsNeverLost)
{
    const std::function<void()> interruptions[] = {
        [&] { source.SetValue(0); },
        [&] { link->Disconnect(); },
        [&] { link->SetDestination(nullptr); },
        [&] { link.reset(); },
    };
    for (const auto& interrupt : interruptions)
    {
        // Three of the cases leave the source at 1. It goes back to 0 before the new link is made,
        // so that the next drag is a change again.
        source.SetValue(0);
        MakeLink();
        Drag(1);
        interrupt();
        EXPECT_EQ(events.Take(), "begin end") << "case " << &interrupt - interruptions;
        EXPECT_EQ(TickAfter(250), 0);
    }
}

TEST_F(TimeLink, StopsEarlyWhenTheTargetHasArrivedByOtherMeans)
{
    Drag(1);
    // The one "value" in the log is this write. The next tick finds the goal reached and ends the
    // capture 200 ms early.
    target.SetValue(1);
    EXPECT_EQ(TickAfter(50), 1);
    EXPECT_EQ(events.Take(), "begin value end");
}

TEST_F(TimeLink, TheLastWriteOfAGlideMayStartTheNext)
{
    // Runs inside the tick that completes the first glide. Finishing that glide afterwards must
    // not cancel the one started here.
    const auto bounce = target.GetValueChangedEventProvider().Subscribe([&] { source.SetValue(0); });
    source.SetValue(1);
    EXPECT_EQ(TickAfter(250), 1);
    EXPECT_EQ(TickAfter(250), 0);
}

class ParamAnimation : public CGlideFixture
{
protected:
    CCaptureParamAnimation animation{timers, &target};
};

TEST_F(ParamAnimation, ShowsTheGoalAtOnceWhileTheTargetGlides)
{
    CCaptureRecorder ownEvents{animation};
    animation.BeginCapture();
    animation.SetValue(7);
    // NaN leaves the goal of 1 alone and is not announced.
    animation.SetValue(std::nan(""));
    animation.EndCapture();
    EXPECT_NEAR(TickAfter(50), 0.2, 1e-9);
    EXPECT_EQ(animation.GetValue(), 1);
    EXPECT_EQ(TickAfter(200), 1);
    EXPECT_EQ(ownEvents.Take(), "begin value end");
    EXPECT_EQ(events.Take(), "begin value value end");

    // Equals the goal and is silent, so the event expected below belongs to the clamped 7.
    animation.SetValue(1);
    animation.SetValue(7); // Clamped to the present goal, which a control must be told.
    EXPECT_EQ(ownEvents.Take(), "value");
}

TEST_F(ParamAnimation, AChangeFromOutsideBecomesTheGoalAndStopsTheGlide)
{
    animation.SetValue(1);
    TickAfter(50);
    target.SetValue(0.4);
    EXPECT_EQ(animation.GetValue(), 0.4);
    EXPECT_EQ(TickAfter(250), 0.4);
}

TEST_F(ParamAnimation, JumpsWhileDisabledAndKeepsItsDurationForLater)
{
    Testing::CEventCounter switches(animation.GetEnableChangedEventProvider());
    animation.SetEnabled(false);
    // Set while disabled, it has no effect on the jump below but makes the glide after enabling
    // take 100 ms, half done at 50.
    animation.SetDuration(100);
    animation.SetValue(1);
    EXPECT_EQ(target.GetValue(), 1);

    animation.SetEnabled(true);
    animation.SetValue(0);
    EXPECT_NEAR(TickAfter(50), 0.5, 1e-9);
    EXPECT_EQ(switches.GetCount(), 2);
}

TEST_F(ParamAnimation, APauseHoldsANewGoalBack)
{
    animation.Pause(true);
    animation.SetValue(1);
    EXPECT_EQ(TickAfter(250), 0);
    animation.Pause(false);
    EXPECT_EQ(TickAfter(250), 1);
}

TEST_F(ParamAnimation, TakesOnTheDescriptorAndValueOfItsPresentTarget)
{
    CCaptureParam other{RealInfo(100, 200, 150)};
    animation.SetValue(1);
    // Leaves the glide on the first target unfinished and takes the 150 of the new one as goal
    // instead of pushing its own 1 there.
    animation.Connect(other);
    target.SetValue(0.5);
    other.GetInfo().SetMax(300);
    // A change in the old target's descriptor must not show up; the animation reports the maximum
    // of 300.
    target.GetInfo().SetMax(2);
    EXPECT_EQ(TickAfter(250), 0.5);
    EXPECT_EQ(other.GetValue(), 150);
    EXPECT_EQ(animation.GetValue(), 150);
    EXPECT_EQ(animation.GetInfo().GetMax(), 300);

    animation.Disconnect();
    animation.SetValue(250);
    TickAfter(250);
    EXPECT_EQ(other.GetValue(), 150);
}

TEST_F(ParamAnimation, MayBeItsOwnTarget)
{
    // Goal and target become one object, so each write comes back as a change of the target.
    animation.Connect(animation);
    animation.SetValue(1);
    TickAfter(50);
    EXPECT_EQ(animation.GetValue(), 1);
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
