/*
 * Checks that a timer proxy gathers the changes of its source into events at the next tick, while
 * writes made through the proxy reach the source and are announced at once. A rig joins a source,
 * a proxy, a hand-driven timer and a recorder that turns events into words such as "begin value
 * end"; taking the words empties the recorder. Typed tests run the shared rules on a param and on
 * four kinds of object. The tests after them cover what differs between params and objects, and
 * what happens when a second thread writes.
 */
#include "NumberedValue.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/proxies/CaptureObjectTimerProxy.h"
#include "datamodel/proxies/CaptureParamTimerProxy.h"
#include "foundation/threads/CommandThread.h"
#include "math/tables/LUTFunction.h"
#include "math/tables/LookupTable.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/LockedFactory.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gtest/gtest.h>

#include <functional>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using namespace Testing;

/// Runs the work on a thread of its own, and waits for it.
void OnAnotherThread(Core::CAnyCommand work)
{
    // Waiting here keeps alive whatever the work captured by reference.
    System::CCommandThread(std::move(work), true).Wait();
}

/// A source, and a watched writable proxy over it.
template <class Source, class Proxy>
struct TRig
{
    template <class... SourceArguments>
    explicit TRig(const SourceArguments&... arguments) : source(arguments...)
    {
    }

    /// What the proxy announces in one tick.
    std::string Tick()
    {
        timers.Tick();
        return recorder.Take();
    }

    // The order of these members matters. The proxy is built from the source and the timers, the
    // recorder from the proxy, and destruction runs in reverse, so nothing outlives what it refers
    // to.
    CManualTimerProvider timers;
    Source source;
    Proxy proxy{source, timers};
    CCaptureRecorder recorder{proxy};
};

struct CParamRig : TRig<CMTCaptureParam, CCaptureParamTimerProxy>
{
    // The upper bound of 10 is what the clamping test below relies on.
    CParamRig() : TRig(RealInfo(0, 10)) {}
};

template <class T>
using TObjectRig = TRig<TLockedFactory<T>, TCaptureObjectTimerProxy<T>>;

// Rig is a dependent base here, so the typed tests must reach its members through this->.
template <class Rig>
class EveryTimerProxy : public testing::Test, public Rig
{
};

using Rigs = testing::Types<CParamRig, TObjectRig<StringValue>, TObjectRig<CurveValue>, TObjectRig<SurfaceValue>,
                            TObjectRig<CustomPropertyValue>>;
TYPED_TEST_SUITE(EveryTimerProxy, Rigs);

// Five writes to the source stay silent until the tick, which sends one event with the last value,
// 5. A second tick has nothing left to send. The descriptors are compared by address, so the proxy
// must hand out the one of its source and not a copy.
TYPED_TEST(EveryTimerProxy, TurnsABurstOfChangesIntoOneEventAtTheNextTick)
{
    for (int number = 1; number <= 5; ++number)
    {
        WriteNumber(this->source, number);
    }
    EXPECT_EQ(this->recorder.Take(), "");
    EXPECT_EQ(this->Tick(), "value");
    EXPECT_TRUE(IsNumber(this->proxy.GetValue(), 5));
    EXPECT_EQ(this->Tick(), "");
    EXPECT_EQ(&this->proxy.GetInfo(), &this->source.GetInfo());
}

// A repeated begin or end adds no event, so two of each give one "begin" and one "end". The source
// announces these changes too, and that echo must not come back as a second event at the tick.
TYPED_TEST(EveryTimerProxy, PassesAGestureOnAtOnceAndDoesNotRepeatItAtTheTick)
{
    this->proxy.BeginCapture();
    this->proxy.BeginCapture();
    WriteNumber(this->proxy, 3);
    EXPECT_EQ(this->recorder.Take(), "begin value");
    EXPECT_TRUE(this->source.IsCaptured());
    EXPECT_TRUE(IsNumber(this->proxy.GetValue(), 3));
    EXPECT_EQ(this->Tick(), "");

    // A second proxy built over the same source shows that the 3 has reached the source, and not
    // just the first proxy's own copy.
    const decltype(this->proxy) witness(this->source, this->timers);
    EXPECT_TRUE(IsNumber(witness.GetValue(), 3));

    this->proxy.EndCapture();
    this->proxy.EndCapture();
    EXPECT_EQ(this->recorder.Take(), "end");
    EXPECT_FALSE(this->source.IsCaptured());
    EXPECT_EQ(this->Tick(), "");
}

// The 1 is still waiting for the tick when 2 is written through the proxy. The write is announced
// at once and takes the waiting change with it, so the tick stays silent.
TYPED_TEST(EveryTimerProxy, LetsAWriteSupersedeAChangeThatWasWaiting)
{
    WriteNumber(this->source, 1);
    WriteNumber(this->proxy, 2);
    EXPECT_EQ(this->recorder.Take(), "value");
    EXPECT_EQ(this->Tick(), "");
    EXPECT_TRUE(IsNumber(this->proxy.GetValue(), 2));
}

// The argument may refer to the copy that the proxy itself holds, so a write must not drop that
// copy before it has finished reading it.
TYPED_TEST(EveryTimerProxy, CanBeWrittenWithItsOwnValue)
{
    WriteNumber(this->proxy, 7);
    this->proxy.SetValue(this->proxy.GetValue());

    const decltype(this->proxy) witness(this->source, this->timers);
    EXPECT_TRUE(IsNumber(witness.GetValue(), 7));
    EXPECT_TRUE(IsNumber(this->proxy.GetValue(), 7));
}

class ParamTimerProxy : public testing::Test, public CParamRig
{
};

// A tick reports the net difference since the last one, in a fixed order: begin, value, end. A
// value set before the begin is therefore still announced inside the gesture, and so is one set
// after the end. A gesture that begins and ends between two ticks leaves just its value.
TEST_F(ParamTimerProxy, PutsTheValuesOfAGestureBetweenItsBeginAndItsEnd)
{
    source.SetValue(1);
    source.BeginCapture();
    // The proxy's captured state moves with the tick, not with the source.
    EXPECT_FALSE(proxy.IsCaptured());
    EXPECT_EQ(Tick(), "begin value");
    EXPECT_TRUE(proxy.IsCaptured());

    source.EndCapture();
    source.SetValue(2);
    EXPECT_EQ(Tick(), "value end");

    source.BeginCapture();
    source.SetValue(3);
    source.EndCapture();
    EXPECT_EQ(Tick(), "value");
}

// An end is waiting when the tick announces the value, and the listener captures the source again
// at that moment. Sending the end afterwards would close the new gesture, so the tick has to drop
// it.
TEST_F(ParamTimerProxy, DoesNotEndAGestureThatAListenerBeginsDuringTheTick)
{
    source.BeginCapture();
    Tick();
    source.SetValue(1);
    source.EndCapture();
    const auto grab = proxy.GetValueChangedEventProvider().Subscribe([&] { proxy.BeginCapture(); });

    EXPECT_EQ(Tick(), "value begin");
    EXPECT_TRUE(proxy.IsCaptured());
}

// The late proxy takes the captured state over when it is built, so its first tick sends no
// "begin". The "end" still arrives after the source is released.
TEST_F(ParamTimerProxy, StartsCapturedOverACapturedSourceWithoutAnnouncingIt)
{
    source.BeginCapture();
    const CConstCaptureParamTimerProxy late(source, timers);
    CCaptureRecorder lateRecorder(late);
    EXPECT_TRUE(late.IsCaptured());

    timers.Tick();
    source.EndCapture();
    timers.Tick();
    EXPECT_EQ(lateRecorder.Take(), "end");
}

// While paused, ticks announce nothing, yet GetValue already returns the 2 set at the source. The
// first tick after the pause reports everything missed as one "begin value".
TEST_F(ParamTimerProxy, CatchesUpAfterAPauseDuringWhichOnlyItsOwnWritesAreAnnounced)
{
    proxy.SetPaused(true);
    proxy.SetValue(1);
    EXPECT_EQ(recorder.Take(), "value");

    source.BeginCapture();
    source.SetValue(2);
    EXPECT_EQ(Tick(), "");
    EXPECT_EQ(proxy.GetValue(), 2);

    proxy.SetPaused(false);
    EXPECT_EQ(Tick(), "begin value");
}

// The rig's one timer starts with a period of 50. With 200 set, 199 steps stay silent and one more
// fires.
TEST_F(ParamTimerProxy, TicksAtItsRefreshTime)
{
    EXPECT_EQ(timers.GetPeriods(), std::vector{50});
    proxy.SetRefreshTime(200);
    EXPECT_EQ(proxy.GetRefreshTime(), 200);

    source.SetValue(1);
    timers.Advance(199);
    EXPECT_EQ(recorder.Take(), "");
    timers.Advance(1);
    EXPECT_EQ(recorder.Take(), "value");
}

// The one timer left belongs to the rig's own proxy. The gesture that follows would call into the
// destroyed proxy if its subscriptions had stayed behind.
TEST_F(ParamTimerProxy, LeavesNeitherTimerNorListenerBehind)
{
    auto other = std::make_unique<CConstCaptureParamTimerProxy>(source, timers);
    other.reset();
    EXPECT_EQ(timers.GetTimerCount(), 1);

    source.BeginCapture();
    source.SetValue(1);
    source.EndCapture();
    EXPECT_EQ(Tick(), "value");
}

// The range ends at 10, so writing 50 leaves 10 in place but is still announced: whoever wrote 50
// must learn that it did not stick. Writing 10 over 10 announces nothing. In the last step the
// write of 4 changes nothing either, but it brings forward the event for the source's own change
// to 4.
TEST_F(ParamTimerProxy, AnnouncesAWriteThatIsClampedBackButNotOneOfThePresentValue)
{
    proxy.SetValue(10);
    recorder.Take();

    proxy.SetValue(50);
    EXPECT_EQ(recorder.Take(), "value");
    EXPECT_EQ(proxy.GetValue(), 10);

    proxy.SetValue(10);
    EXPECT_EQ(Tick(), "");

    source.SetValue(4);
    proxy.SetValue(4);
    EXPECT_EQ(recorder.Take(), "value") << "The change that was waiting";
    EXPECT_EQ(Tick(), "");
}

// The rig exists before counting starts and no tick runs, so the count covers just the source's
// writes and the proxy's listeners that they call.
TEST_F(ParamTimerProxy, CostsTheWriterOfTheSourceNoAllocation)
{
    const CAllocationCounter allocations;
    source.BeginCapture();
    source.SetValue(1);
    source.EndCapture();
    EXPECT_EQ(allocations.GetCount(), 0);
}

// The source starts at its default of 1, so writing 1 changes nothing by itself. During that write
// another thread stores 2, and the proxy must not mistake this change for its own.
TEST(ParamTimerProxyWrite, ReportsWhatAnotherThreadChangesDuringAWriteThatChangesNothing)
{
    CManualTimerProvider timers;
    CCaptureParam source(RealInfo(0, 10, 1));
    CCaptureParamTimerProxy proxy(source, timers);
    CCaptureRecorder recorder(proxy);
    const auto interference =
        source.GetValueSetEventProvider().Subscribe([&] { OnAnotherThread([&] { source.SetValue(2); }); });

    proxy.SetValue(1);
    EXPECT_EQ(recorder.Take(), "value");
    EXPECT_EQ(proxy.GetValue(), 2);
}

/// A string whose next write is overtaken by another, after it has been stored and announced.
class COvertakenFactory final : public TCapturable<TCaptureEvents<>, ICaptureStringFactory>
{
public:
    std::unique_ptr<char[]> CreateValue() const override { return text.CreateCopy(); }
    const IConstStringInfo& GetInfo() const override { return info; }

    void SetValue(const char* newText) override
    {
        text.Set(newText);
        NotifyValueChanged();
        // The hook is taken out before it runs, because it calls SetValue again and would
        // otherwise recurse without end.
        if (const auto now = std::exchange(overtake, nullptr))
        {
            now();
        }
    }

    // Serves a single write; an empty hook leaves the write undisturbed.
    std::function<void()> overtake;

private:
    CStringInfo info;
    Core::TValueHolder<const char*> text;
};

// The proxy ignores the event that its own write causes, but "theirs" arrives while that write is
// still running. The overtaker runs once on the same thread and once on another, so neither the
// thread nor the running write is enough to recognise an echo. The proxy shows "mine" until the
// tick, and the two events are its own write and the overtaking one.
TEST(ObjectTimerProxy, OverhearsOnlyTheEchoOfItsOwnWrite)
{
    TRig<COvertakenFactory, TCaptureObjectTimerProxy<StringValue>> rig;
    const auto writeTheirs = [&] { rig.source.SetValue("theirs"); };
    const std::function<void()> overtakers[] = {writeTheirs, [&] { OnAnotherThread(writeTheirs); }};

    for (const auto& overtake : overtakers)
    {
        rig.source.overtake = overtake;
        rig.proxy.SetValue("mine");
        EXPECT_STREQ(rig.proxy.GetValue(), "mine");
        EXPECT_EQ(rig.Tick(), "value value");
        EXPECT_STREQ(rig.proxy.GetValue(), "theirs");
    }
}

// An object proxy hands out a reference to its copy, which must stay valid and unchanged until a
// tick replaces it. Its own write needs no further copy at the tick, a pause needs none at all,
// and two writes during the pause cost one copy afterwards.
TEST(ObjectTimerProxy, KeepsItsCopyUntilTheTickAndCopiesOnlyWhenItMust)
{
    TObjectRig<CurveValue> rig;
    WriteNumber(rig.proxy, 1);
    const Math::IFunction& shown = rig.proxy.GetValue();
    // Discards the copies made so far, so that the next count starts from zero.
    rig.source.TakeCopyCount();

    rig.Tick();
    rig.proxy.SetPaused(true);
    WriteNumber(rig.source, 2);
    WriteNumber(rig.source, 3);
    rig.Tick();
    EXPECT_EQ(rig.source.TakeCopyCount(), 0);
    EXPECT_TRUE(IsNumber(shown, 1));

    rig.proxy.SetPaused(false);
    rig.Tick();
    EXPECT_EQ(rig.source.TakeCopyCount(), 1);
}

TEST(ObjectTimerProxy, AlwaysHasSomethingToShow)
{
    CManualTimerProvider timers;
    TLockedFactory<CurveValue> curve;
    curve.info.SetDefaultCurve(Math::CConstantFunction(4));
    // The temporary proxy lives until the end of this statement, which is long enough for the
    // curve it hands out to be read.
    EXPECT_TRUE(IsNumber(TConstCaptureObjectTimerProxy<CurveValue>(curve, timers).GetValue(), 4));

    TObjectRig<StringValue> text;
    text.proxy.SetValue(nullptr);
    EXPECT_STREQ(text.proxy.GetValue(), "");
}

// Each block fills the whole table with its own number, so a whole waveform is flat, and one mixed
// from two blocks would differ between 0.1 and 0.9. Block numbers only grow, so a smaller value
// than the newest seen would mean that an older waveform came back.
TEST(ObjectTimerProxy, ShowsWholeWaveformsInOrderWhileTheAudioThreadKeepsPublishing)
{
    using CWaveform = Math::TLUTFunction<Core::TLinearTable<double>>;
    constexpr int sampleCount = 64;
    constexpr int lastBlock = 2000;

    TLockedFactory<CurveValue> source;
    CManualTimerProvider timers;
    std::atomic<bool> finished{false};
    System::CCommandThread audio(
        [&] {
            CWaveform waveform(sampleCount, nullptr, 0, 1);
            for (int block = 1; block <= lastBlock; ++block)
            {
                for (int index = 0; index < sampleCount; ++index)
                {
                    waveform.table[index] = block;
                }
                source.BeginCapture();
                source.SetValue(waveform);
                source.EndCapture();
            }
            finished = true;
        },
        true);

    // Built while the audio thread is already running, so creating a proxy is also tested against
    // concurrent writes.
    const TConstCaptureObjectTimerProxy<CurveValue> proxy(source, timers);
    double newest = 0;
    while (!finished)
    {
        // Editors come and go in mid-stream.
        const TConstCaptureObjectTimerProxy<CurveValue> passing(source, timers);
        timers.Tick();
        const Math::IFunction& shown = proxy.GetValue();
        EXPECT_NEAR(shown.GetValue(0.1), shown.GetValue(0.9), 1e-6);
        EXPECT_GE(shown.GetValue(0.1), newest);
        newest = shown.GetValue(0.1);
    }
    audio.Wait();

    // The last block may have arrived after the loop's final tick, so one more is needed. The
    // thread has ended by now, which makes block 2000 and a released capture the definite outcome.
    timers.Tick();
    EXPECT_NEAR(proxy.GetValue().GetValue(0.5), lastBlock, 1e-6);
    EXPECT_FALSE(proxy.IsCaptured());
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
