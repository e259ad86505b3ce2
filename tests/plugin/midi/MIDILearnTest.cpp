/*
 * Follows a controller message from its reception to the setting that learns from it. The message
 * announces receptions and changes at once, the proxy gathers them until its timer ticks, and the
 * learner takes channel and number from the proxy. Time is driven by hand through Tick(), so
 * nothing reaches the proxy's listeners or the setting before a test asks for it.
 */
#include "plugin/midi/MIDICCMessageTimerProxy.h"
#include "plugin/midi/MIDILearner.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gmock/gmock.h>

#include <thread>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using testing::ElementsAre;

class LastMIDIMessage : public testing::Test
{
protected:
    void Receive(int channel, int number, int value) { message.Set(CMIDICCMessage(channel, number, value), false); }

    std::pair<int, int> GetAssignment() const { return {setting.GetChannel(), setting.GetNumber()}; }

    // The proxy holds on to the message and the timers, so both are declared before it and outlive
    // it.
    CManualTimerProvider timers;
    CMIDICCMessage message;
    CConstMIDICCMessageTimerProxy proxy{message, timers};
    CMIDICCSetting setting;
};

TEST_F(LastMIDIMessage, EveryWriteIsAReceptionButOnlyADifferentOrForcedOneAChange)
{
    std::string events;
    const auto onChange = message.GetChangedEvents().Subscribe([&] { events += 'c'; });
    const auto onReception = message.GetReceivedEvents().Subscribe([&] { events += "r "; });

    Receive(3, 74, 1);
    Receive(3, 74, 1);
    message.Set(CMIDICCMessage(3, 74, 1), true);
    message.SetChannel(3);
    message.SetNumber(75);
    message.SetValue(2);

    // One group per write: new, repeated, repeated but forced, same channel, new number, new
    // value. A change is announced ahead of its reception.
    EXPECT_EQ(events, "cr r cr r cr cr ");
    EXPECT_EQ(std::tuple(message.GetChannel(), message.GetNumber(), message.GetValue()), std::tuple(3, 75, 2));
}

TEST_F(LastMIDIMessage, ProxyReportsABurstOnceAtItsNextTick)
{
    std::string events;
    const auto onChange = proxy.GetChangedEvents().Subscribe([&] { events += 'c'; });
    const auto onReception = proxy.GetReceivedEvents().Subscribe([&] { events += 'r'; });

    Receive(1, 7, 10);
    Receive(2, 8, 20);
    EXPECT_EQ(events, "");
    // The proxy delays the events but not the values: the latest one can be read before the tick.
    EXPECT_EQ(proxy.GetValue(), 20);
    timers.Tick();
    timers.Tick();
    EXPECT_EQ(events, "rc");

    Receive(2, 8, 20);
    timers.Tick();
    EXPECT_EQ(events, "rcr");

    EXPECT_THAT(timers.GetPeriods(), ElementsAre(50));
    proxy.SetRefreshTime(20);
    // The new period replaces the old timer instead of adding a second one.
    EXPECT_THAT(timers.GetPeriods(), ElementsAre(20));
}

TEST_F(LastMIDIMessage, EnabledLearnerFollowsEachNewControllerAndTouchesNothingElse)
{
    CMIDILearner learner(proxy, setting, false);
    Receive(5, 1, 0);
    timers.Tick();
    EXPECT_EQ(GetAssignment(), std::pair(0, 0));

    learner.SetEnabled(true);
    // This message is equal to the one that came while learning was off, so it is received but
    // changes nothing, and the learner stays idle.
    Receive(5, 1, 0);
    timers.Tick();
    EXPECT_EQ(GetAssignment(), std::pair(0, 0)) << "A repeat is no new message";

    Receive(3, 74, 0);
    timers.Tick();
    EXPECT_EQ(GetAssignment(), std::pair(3, 74));

    Receive(3, 10, 0);
    timers.Tick();
    EXPECT_EQ(GetAssignment(), std::pair(3, 10));
    EXPECT_FALSE(setting.IsMIDIEnabled());
}

TEST_F(LastMIDIMessage, LearningEndsOnTheLastMessageOfAnotherThreadWhichNeverAllocates)
{
    const CMIDILearner learner(proxy, setting, true);
    std::atomic<bool> done{false};
    std::thread sender([&] {
        // Constructed ahead of the counter, so that only the sending itself is measured.
        CMIDICCMessage incoming;
        const CAllocationCounter allocations;
        for (int index = 0; index <= 5000; ++index)
        {
            incoming.SetChannel(1 + index % 16);
            incoming.SetNumber(index % 128);
            message.Set(incoming, false);
        }
        EXPECT_EQ(allocations.GetCount(), 0);
        done = true;
    });
    while (!done)
    {
        // A second proxy comes and goes in every round, so that listeners are added and removed
        // while the other thread is sending.
        const CConstMIDICCMessageTimerProxy passing(message, timers);
        timers.Tick();
    }
    sender.join();

    // The sender may have written after the last tick of the loop, so one more is needed to
    // deliver its final message: index 5000, which is channel 9 and number 8.
    timers.Tick();
    EXPECT_EQ(GetAssignment(), std::pair(1 + 5000 % 16, 5000 % 128));
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
