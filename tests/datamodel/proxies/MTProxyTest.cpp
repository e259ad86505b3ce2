/*
 * Tests proxies that mirror a value owned by one thread to another thread. The source is changed
 * on `owner`, a real message loop, and the proxy is used on the test's thread, whose invoker `gui`
 * holds posted work until the test runs it. News of the source therefore arrives just when a test
 * delivers it, while a write to the proxy goes to the source on the owner thread. The typed tests
 * run for parameters, strings, curves and surfaces, and the later ones look at clamping, event
 * order and an owner that cannot be reached.
 */
#include "datamodel/proxies/MTProxy.h"
#include "NumberedValue.h"
#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "foundation/threads/MessageLoopThread.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/ManualInvoker.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using namespace Testing;

constexpr int highest = 1000;

// The fixture creates its source without arguments, so the range has to come from the type. It
// must hold the numbers that the tests write, or they would be clamped.
struct CRangedParam : CCaptureParam
{
    CRangedParam() : CCaptureParam(RealInfo(0, highest)) {}
};

/// A source on a real message loop, mirrored to the test's thread, which is busy until it calls `Deliver`.
template <class Source>
class EveryMTProxy : public testing::Test
{
protected:
    using Value = typename Source::ValueType;

    /// What the proxy has announced, once its thread has run what was posted to it.
    std::string Deliver()
    {
        gui.RunPending();
        return recorder.Take();
    }

    void WriteSource(int number)
    {
        // `Invoke` returns once the command has run, so capturing `number` by reference is sound
        // and the source has changed when this returns.
        owner.Invoke([&] { WriteNumber(source, number); });
    }

    // Source and both invokers are declared before the proxy, which refers to them and must be
    // destroyed first.
    Source source;
    CManualInvoker gui;
    System::CMessageLoopThread owner;
    TMTProxy<Value> proxy{source, gui, owner};
    CCaptureRecorder recorder{proxy};
};

using Sources = testing::Types<CRangedParam, CCaptureString, CCaptureCurve, CCaptureSurface>;
TYPED_TEST_SUITE(EveryMTProxy, Sources);

// `this->` is needed in the typed tests because the fixture depends on the type parameter, so its
// members are not found by plain name.
TYPED_TEST(EveryMTProxy, TurnsABurstOfChangesIntoOnePostAndOneEvent)
{
    this->WriteSource(1);
    this->Deliver();
    for (int number = 2; number <= 11; ++number)
    {
        this->WriteSource(number);
    }
    // Nothing has been delivered since the 1, so the proxy still shows it. The ten writes share
    // one pending post, which picks up the value current when it runs, 11.
    EXPECT_TRUE(IsNumber(this->proxy.GetValue(), 1));
    EXPECT_EQ(this->gui.GetPendingCount(), 1);

    EXPECT_EQ(this->Deliver(), "value");
    EXPECT_TRUE(IsNumber(this->proxy.GetValue(), 11));
    EXPECT_EQ(&this->proxy.GetInfo(), &this->source.GetInfo());
}

TYPED_TEST(EveryMTProxy, RunsAGestureOnTheOwnerThreadAndAnnouncesEachStepOnce)
{
    CCaptureRecorder sourceRecorder(this->source);
    // A write through the proxy must raise the source's event on the owner thread, not on the
    // thread that wrote.
    const auto check =
        this->source.GetValueChangedEventProvider().Subscribe([&] { EXPECT_TRUE(this->owner.IsCurrentThread()); });

    this->proxy.BeginCapture();
    // Repeated begins and ends are swallowed: the source sees a single "begin value end".
    this->proxy.BeginCapture();
    WriteNumber(this->proxy, 3);
    EXPECT_TRUE(IsNumber(this->proxy.GetValue(), 3));
    // Holds without a delivery, because the write has reached the source by the time it returns.
    EXPECT_TRUE(IsNumber(this->source.GetValue(), 3));
    // Plain values are announced within the write itself. The other kinds announce theirs with the
    // next delivery.
    EXPECT_EQ(this->recorder.Take(), PlainKind<typename TestFixture::Value> ? "begin value" : "begin");
    EXPECT_EQ(this->Deliver(), PlainKind<typename TestFixture::Value> ? "" : "value");

    this->proxy.EndCapture();
    this->proxy.EndCapture();
    EXPECT_EQ(this->Deliver(), "end");
    EXPECT_EQ(sourceRecorder.Take(), "begin value end");
}

TYPED_TEST(EveryMTProxy, CanBeWrittenWithItsOwnValue)
{
    this->WriteSource(7);
    this->Deliver();
    this->WriteSource(8);

    // Looks like a write without effect, but the source is already at 8 while the proxy shows 7.
    // It has to take the source back to 7, and the pending news of 8 must not win.
    this->proxy.SetValue(this->proxy.GetValue());
    this->Deliver();
    EXPECT_TRUE(IsNumber(this->source.GetValue(), 7));
    EXPECT_TRUE(IsNumber(this->proxy.GetValue(), 7));
}

TYPED_TEST(EveryMTProxy, StartsInTheStateOfTheSourceAndLeavesNothingToRunWhenDestroyed)
{
    this->WriteSource(5);
    this->proxy.BeginCapture();
    // Created in the middle of a gesture, it must know value and capture state at once, before any
    // delivery.
    auto late = std::make_unique<TConstMTProxy<typename TestFixture::Value>>(this->source, this->gui, this->owner);
    EXPECT_TRUE(IsNumber(late->GetValue(), 5));
    EXPECT_TRUE(late->IsCaptured());
    CCaptureRecorder lateRecorder(*late);

    this->WriteSource(6);
    this->proxy.EndCapture();
    // Changes made since its creation may still be waiting in `gui`. Running them below must not
    // reach the destroyed proxy.
    late.reset();
    this->WriteSource(7);
    this->Deliver();
    EXPECT_EQ(lateRecorder.Take(), "");
}

TYPED_TEST(EveryMTProxy, EndsWithTheLastValueAndCaptureStateWhateverTheInterleaving)
{
    // Going back and forth makes the source keep returning to what the proxy shows, while the proxy is moving on.
    for (int round = 0; round < 100; ++round)
    {
        // Written on the owner thread and read here. The loop below does not leave the round
        // before it is set, so the references captured by the command stay valid.
        std::atomic<bool> finished{false};
        this->owner.InvokeAsync([&] {
            for (int step = 0; step < 20; ++step)
            {
                this->source.BeginCapture();
                WriteNumber(this->source, 1);
                WriteNumber(this->source, 2);
                this->source.EndCapture();
            }
            finished = true;
        });
        while (!finished)
        {
            this->Deliver();
        }
        // Work may have been posted after the last delivery and before the flag was seen. Once the
        // flag is set nothing more is coming, so one more delivery settles the proxy.
        this->Deliver();
        ASSERT_TRUE(IsNumber(this->proxy.GetValue(), 2));
        ASSERT_FALSE(this->proxy.IsCaptured());
    }
}

using ParamMTProxy = EveryMTProxy<CRangedParam>;

TEST_F(ParamMTProxy, RelaysAGestureOfTheOwnerInOrder)
{
    owner.Invoke([&] {
        source.BeginCapture();
        source.SetValue(1);
    });
    EXPECT_FALSE(proxy.IsCaptured());
    EXPECT_EQ(Deliver(), "begin value");

    // Value and end arrive in one delivery, and the value must be announced while the proxy still
    // counts as captured.
    owner.Invoke([&] {
        source.SetValue(2);
        source.EndCapture();
    });
    EXPECT_EQ(Deliver(), "value end");
}

TEST_F(ParamMTProxy, SaysNothingOfWhatLeavesItAsItWas)
{
    proxy.SetValue(1);
    recorder.Take();
    proxy.SetValue(1);
    // The proxy already knows what it wrote itself, so neither write leaves a post behind.
    EXPECT_EQ(gui.GetPendingCount(), 0);

    // The gesture has ended and the value is back at 1 before anything is delivered, so the proxy
    // finds nothing to announce.
    owner.Invoke([&] {
        source.BeginCapture();
        source.SetValue(2);
        source.SetValue(1);
        source.EndCapture();
    });
    EXPECT_EQ(Deliver(), "");
    EXPECT_EQ(proxy.GetValue(), 1);
}

TEST_F(ParamMTProxy, ComesBackToTheClampedValueEvenIfTheSourceDidNotChange)
{
    for (const char* const situation : {"The source moves to its maximum", "The source is there already"})
    {
        SCOPED_TRACE(situation);
        // The proxy shows 5000 at first and goes back to 1000 on delivery, hence two values. In
        // the second round the source stays at 1000 and reports no change, yet the proxy must
        // still return.
        proxy.SetValue(5 * highest);
        EXPECT_EQ(proxy.GetValue(), 5 * highest);
        EXPECT_EQ(Deliver(), "value value");
        EXPECT_EQ(proxy.GetValue(), highest);
    }
}

/// The invoker of a thread that has ended.
class CDeadInvoker final : public System::IThreadInvoker
{
public:
    // False tells the caller that the command was not run.
    bool Invoke(Core::CAnyCommand) override { return false; }
    bool InvokeAsync(Core::CAnyCommand) override { return false; }
};

TEST(MTProxy, ShowsTheDefaultIfTheOwnerThreadCannotBeReached)
{
    CManualInvoker gui;
    CDeadInvoker owner;
    CCaptureCurve source;
    source.GetInfo().SetDefaultCurve(Math::CConstantFunction(4));

    // The value would have to be fetched on the owner thread. As that fails, the proxy falls back
    // on the default curve in the source's info, the constant 4.
    const TConstObjectMTProxy<CurveValue> proxy(source, gui, owner);
    EXPECT_TRUE(IsNumber(proxy.GetValue(), 4));
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
