/*
 * Follows a curve from its writer to a proxy that copies it at timer ticks, and checks that the
 * copy is right and costs no allocation while its storage can be reused. Publishing changes the
 * output under the lock and announces it afterwards; OnTimer then brings the proxy's copy up to
 * date. One test takes a ring through its changes step by step, one reads while another thread
 * publishes, and one publishes the bins and scale of a histogram.
 */
#include "datamodel/proxies/CaptureObjectTimerProxy.h"
#include "foundation/threads/CommandThread.h"
#include "math/functions/ConstantFunction.h"
#include "math/tables/CircularLUTFunction.h"
#include "math/tables/LookupTable.h"
#include "math/tables/ScaledLUTFunction.h"
#include "plugin/factories/MTCaptureObjectFactory.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;
using CRing = Math::TCircularLUTFunction<Core::TSplineTable<float>>;
using COtherRing = Math::TCircularLUTFunction<Core::TSplineTable<double>>;

constexpr int Length = 16;

/// Every value of a curve that a widget could read: the stored entries of a ring with its positions, and the curve
/// over its range and beyond.
struct CReading
{
    explicit CReading(const Math::IFunction& curve) : classId(curve.GetClassId())
    {
        // A curve of another class leaves both lists empty and is compared by its class and values
        // alone.
        if (const auto* ring = dynamic_cast<const CRing*>(&curve))
        {
            entries.assign(ring->function.table.GetEntries().begin(), ring->function.table.GetEntries().end());
            positions = {ring->offset, ring->currentIndex, ring->limit};
        }
        for (int step = -8; step <= 8 * Length + 8; ++step)
        {
            // These are arguments from -1 to 17, around a range of 0 to 15; GetValues replaces
            // them with the readings there.
            values.push_back(step / 8.0);
        }
        curve.GetValues(values);
    }

    bool operator==(const CReading&) const = default;

    std::string classId;
    std::vector<float> entries;
    std::vector<int> positions;
    std::vector<double> values;
};

/// A filter's waveform on its way to an editor: the audio thread records into `live`, publishes by catching
/// `published` up with it under the lock, and the editor's proxy keeps a copy.
class WaveformOutput : public testing::Test
{
protected:
    /// What the filter does after a block: its output object may be another one from now on.
    void Publish(const Math::IFunction* replacement = nullptr)
    {
        {
            // Both steps share one hold of the lock, so that a reader cannot copy a ring that is
            // half caught up.
            const Core::CAutoLock guard(lock);
            published.CatchUpWith(live);
            output.PointAt(replacement ? *replacement : published);
        }
        // Announced after the lock is released, so that listeners do not run while this thread
        // holds it.
        output.NotifyIfPending();
    }

    void WriteRamp(int count)
    {
        for (int index = 0; index < count; ++index)
        {
            // Samples count up from 1, so a 0 marks an entry without a sample, and a larger value
            // is a later one.
            live.Write(static_cast<float>(++written));
        }
    }

    System::CCriticalSection lock;
    // The order of the members matters: published copies live, the output points at published, and
    // the proxy takes the output and the timers.
    CRing live{Length, nullptr, 0, Length - 1};
    CRing published = live;
    TMTCaptureObjectFactory<CurveValue> output{Objects::CCurveInfo(), published, lock};
    CManualTimerProvider timers;
    TConstCaptureObjectTimerProxy<CurveValue> proxy{output, timers};
    int written = 0;
};

TEST_F(WaveformOutput, ATickTakesOnlyWhatChangedAndShowsWhatAFreshCopyWould)
{
    const Math::CConstantFunction constant(0.5);
    const COtherRing precise(Length, nullptr, 0, Length - 1);
    // Twice the length, to match the filter's ring as grown by the time this one is published.
    CRing other(2 * Length, nullptr, 0, Length - 1);
    other.Write(7);

    struct CStep
    {
        const char* what;
        std::function<void()> change;
        const Math::IFunction* replacement;
        bool inPlace;
    };
    // A step starts from what the steps before it left. Shrinking from 16 to 8 fits the storage
    // the copy has, growing to 32 does not, and a change of class needs a new object.
    const std::vector<CStep> steps{
        {"a few samples", [&] { WriteRamp(5); }, nullptr, true},
        {"samples that wrap round", [&] { WriteRamp(Length - 2); }, nullptr, true},
        {"a view placed by a trigger", [&] { live.FindTrigger(written - 3.5f, Math::ETriggerDirection::Up); }, nullptr,
         true},
        {"more than a whole turn", [&] { WriteRamp(Length + 3); }, nullptr, true},
        {"a cleared ring", [&] { live.Clear(); }, nullptr, true},
        {"a shrunk ring", [&] { live.SetCount(Length / 2); }, nullptr, true},
        {"samples of the shrunk ring", [&] { WriteRamp(3); }, nullptr, true},
        {"a grown ring", [&] { live.SetCount(2 * Length); }, nullptr, false},
        {"samples of the grown ring", [&] { WriteRamp(Length + 1); }, nullptr, true},
        {"another ring of its size", [] {}, &other, true},
        {"the filter's ring again", [&] { WriteRamp(2); }, nullptr, true},
        {"a ring of another class", [] {}, &precise, false},
        {"a curve of another kind", [] {}, &constant, false},
        {"a ring again", [&] { WriteRamp(1); }, nullptr, false},
        {"the next samples", [&] { WriteRamp(4); }, nullptr, true},
    };
    for (const CStep& step : steps)
    {
        step.change();
        Publish(step.replacement);
        const Math::IFunction* const before = &proxy.GetValue();

        const CAllocationCounter allocations;
        proxy.OnTimer();
        // Read at once, since the readings compared below allocate as well.
        const int allocated = allocations.GetCount();

        EXPECT_EQ(CReading(proxy.GetValue()), CReading(*output.CreateValue())) << step.what;
        if (!step.replacement)
        {
            EXPECT_EQ(CReading(proxy.GetValue()), CReading(live)) << step.what;
        }
        if (step.inPlace)
        {
            EXPECT_EQ(allocated, 0) << step.what;
            EXPECT_EQ(&proxy.GetValue(), before) << step.what;
        }
    }
}

TEST_F(WaveformOutput, EveryCopyIsAWholeTurnOfSamplesInOrderWhileTheAudioThreadPublishes)
{
    std::atomic<bool> finished{false};
    System::CCommandThread audio(
        [&] {
            for (int block = 0; block < 5000; ++block)
            {
                // Blocks run from 1 to 18 samples, so some overwrite the whole ring of 16.
                WriteRamp(1 + block % (Length + 2));
                Publish();
            }
            finished = true;
        },
        true);

    float newest = 0;
    const auto check = [&] {
        const auto& shown = dynamic_cast<const CRing&>(proxy.GetValue());
        const auto samples = shown.function.table.GetSamples();
        const float oldest = samples[shown.currentIndex];
        // Until the ring has been filled once, its oldest entry is 0 and the order is not checked.
        // After that the samples must be consecutive numbers.
        for (int age = 1; age < Length && oldest > 0; ++age)
        {
            // A failed assertion leaves just this lambda; the loop below goes on until the thread
            // has finished.
            ASSERT_EQ(samples[(shown.currentIndex + age) % Length], oldest + static_cast<float>(age));
        }
        const float last = samples[(shown.currentIndex + Length - 1) % Length];
        ASSERT_GE(last, newest);
        newest = last;
    };
    while (!finished)
    {
        proxy.OnTimer();
        check();
    }
    audio.Wait();

    // The thread may have published after the last tick in the loop, so one more is needed before
    // the newest sample must equal the count.
    proxy.OnTimer();
    check();
    EXPECT_EQ(newest, static_cast<float>(written));
    EXPECT_EQ(CReading(proxy.GetValue()), CReading(*output.CreateValue()));
}

TEST(HistogramOutput, ATickTakesTheBinsAndTheScaleInPlace)
{
    // As a filter publishes a histogram: a copy of its bins and scale, whose product the output points at.
    System::CCriticalSection lock;
    Math::CScaledLUTFunction live;
    live.bins.table = Core::TNearestTable<float>(7, nullptr, -1, 1);
    Math::CScaledLUTFunction published = live;
    TMTCaptureObjectFactory<CurveValue> output(Objects::CCurveInfo(), published.product, lock);
    CManualTimerProvider timers;
    TConstCaptureObjectTimerProxy<CurveValue> proxy(output, timers);
    // The first tick gives the proxy its copy, whose address has to stay the same from here on.
    proxy.OnTimer();
    const Math::IFunction* const shown = &proxy.GetValue();

    for (int block = 1; block <= 3; ++block)
    {
        // The pattern changes with the block, for block 2 to 0, 2, 4, 1, 3, 0, 2, so a stale copy
        // would be noticed.
        for (int bin = 0; bin < live.bins.GetCount(); ++bin)
            live.bins.table[bin] = static_cast<float>((bin * block) % 5);
        live.scale.SetValue(0.25 * block);
        {
            const Core::CAutoLock guard(lock);
            // The assignment leaves the product at its address, so PointAt names the same object
            // again, and the tick still has to fetch its new contents.
            published = live;
            output.PointAt(published.product);
        }
        output.NotifyIfPending();

        const CAllocationCounter allocations;
        proxy.OnTimer();
        EXPECT_EQ(allocations.GetCount(), 0) << block;
        EXPECT_EQ(&proxy.GetValue(), shown) << block;
        for (int step = -8; step <= 8; ++step)
            EXPECT_EQ(proxy.GetValue().GetValue(step / 8.0), live.product.GetValue(step / 8.0)) << block << " " << step;
    }
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
