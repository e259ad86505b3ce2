#include "foundation/events/EventProvider.h"
#include "foundation/events/MTEventProvider.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/EventCounter.h"

#include <gmock/gmock.h>

#include <string>
#include <thread>

namespace Nuvrel::Core
{
namespace
{

/// Three listeners that write their letters to a trace. B then does whatever the test asks, once.
class Events : public testing::Test
{
protected:
    std::string Fire()
    {
        event->Notify();
        return std::exchange(trace, "");
    }

    void RunB()
    {
        trace += 'B';
        if (const auto action = std::exchange(duringB, nullptr))
        {
            action();
        }
    }

    std::string trace;
    std::function<void()> duringB;
    CCommand writeD{[this] { trace += 'D'; }};
    std::unique_ptr<CEventProvider> event = std::make_unique<CEventProvider>();
    CCallbackHelper a = event->Subscribe([this] { trace += 'A'; });
    CCallbackHelper b = event->AddListener(this, &Events::RunB);
    CCallbackHelper c = event->Subscribe([this] { trace += 'C'; });
};

TEST_F(Events, AListenerMayRemoveTheNextOne)
{
    duringB = [this] { c.Disconnect(); };
    EXPECT_EQ(Fire(), "AB");
    EXPECT_EQ(Fire(), "AB");
}

TEST_F(Events, ANestedRoundSkipsTheRunningListenerAndEndsTheOuterRound)
{
    duringB = [this] { event->Notify(); };
    EXPECT_EQ(Fire(), "ABAC");
    EXPECT_EQ(Fire(), "ABC");
}

TEST_F(Events, ALambdaOutlivesItsOwnDisconnection)
{
    b = event->Subscribe([this, letters = std::string(40, 'x')] {
        b.Disconnect();
        trace += letters.back();
    });
    event->AddListener(writeD);

    EXPECT_EQ(Fire(), "ACxD");
    EXPECT_EQ(Fire(), "ACD");
}

TEST_F(Events, AListenerMayDeleteItself)
{
    ICommand* listener = MakeCommand([&] { event->Disconnect(listener, true); }).release();
    event->AddListener(*listener);
    event->AddListener(writeD);

    EXPECT_EQ(Fire(), "ABCD");
    EXPECT_EQ(listener, nullptr);
}

TEST_F(Events, AListenerMayDestroyTheEvent)
{
    duringB = [this] { event.reset(); };
    EXPECT_EQ(Fire(), "AB");
    EXPECT_FALSE(a.IsConnected());
}

TEST_F(Events, ANewcomerJoinsTheRoundUnlessTheLastListenerAddedIt)
{
    duringB = [this] { event->AddListener(writeD); };
    EXPECT_EQ(Fire(), "ABCD");

    event->RemoveListener(writeD);
    c.Disconnect();
    duringB = [this] { event->AddListener(writeD); };
    EXPECT_EQ(Fire(), "AB");
    EXPECT_EQ(Fire(), "ABD");
}

TEST_F(Events, DisconnectEndsOneRegistrationAndRemoveListenerAll)
{
    for (int count = 0; count < 3; ++count)
    {
        event->AddListener(writeD);
    }
    INotify* listener = &writeD;

    event->Disconnect(listener, false);
    EXPECT_EQ(Fire(), "ABCDD");

    event->RemoveListener(*listener);
    EXPECT_EQ(Fire(), "ABC");
}

TEST_F(Events, DisconnectDeletesAListenerThatIsNotRegistered)
{
    const auto captured = std::make_shared<int>();
    ICommand* listener = MakeCommand([captured] {}).release();

    event->Disconnect(listener, true);
    event->Disconnect(listener, true);

    EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(Events, SubscribingAgainToTheSameEventKeepsTheListener)
{
    c = CCallbackHelper(*event, writeD);
    c = CCallbackHelper(*event, writeD);
    EXPECT_EQ(Fire(), "ABD");
}

TEST_F(Events, ALambdaMayOwnAnotherSubscriptionToTheSameEvent)
{
    a = event->Subscribe([owned = std::move(c)] {});
    a.Disconnect();
    EXPECT_EQ(Fire(), "B");
}

TEST_F(Events, NotificationsWhileDisabledAreCountedAndLost)
{
    event->SetEnabled(false);
    EXPECT_EQ(Fire() + Fire(), "");
    event->SetEnabled(false);
    EXPECT_EQ(event->GetDroppedCount(), 2);

    event->SetEnabled(true);
    EXPECT_EQ(event->GetDroppedCount(), 0);
    EXPECT_EQ(Fire(), "ABC");
}

TEST(EventProvider, ANullObjectIsNotSubscribed)
{
    CEventProvider event;
    EXPECT_FALSE(event.AddListener(nullptr, &CCallbackHelper::Disconnect).IsConnected());
    event.Notify();
}

TEST(EventProvider, RelaysArgumentsToEveryListener)
{
    TArgEventProvider<std::string> source;
    TArgEventProvider<std::string> relay;
    std::string heard;
    const auto listen = [&](std::string text) { heard += text; };
    const CCallbackHelper link(source, relay);
    const CCallbackHelper behindRelay(relay, listen);
    const CCallbackHelper direct(source, listen);

    source.Notify("ab");

    EXPECT_EQ(heard, "abab");
}

TEST(MTEventProvider, FiringDoesNotAllocate)
{
    const Testing::CAllocationCounter allocations;
    System::CMTEventProvider event;
    const Testing::CEventCounter fired(event);
    const int forSetUp = allocations.GetCount();

    event.Notify();

    EXPECT_GT(forSetUp, 0);
    EXPECT_EQ(allocations.GetCount(), forSetUp);
    EXPECT_EQ(fired.GetCount(), 1);
}

TEST(MTEventProvider, NoListenerRunsAfterItsSubscriptionHasEnded)
{
    System::CMTEventProvider event;
    const std::jthread firing([&](std::stop_token stop) {
        while (!stop.stop_requested())
        {
            event.Notify();
            std::this_thread::yield();
        }
    });

    for (int round = 0; round < 500; ++round)
    {
        const auto ended = std::make_unique<bool>(false);
        CCallbackHelper subscription(event, [&ended] { EXPECT_FALSE(*ended); });
        event.Notify();
        subscription.Disconnect();
        *ended = true;
    }
}

} // namespace
} // namespace Nuvrel::Core
