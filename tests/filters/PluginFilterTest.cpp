/*
 * Drives the complete two-channel oscilloscope filter and checks its declarations, its curves and
 * that the audio passes unaltered. Audio goes in through Process; ComputeOutputs and then
 * UpdateOutputData turn it into the curves that a reader sees. Each channel has a waveform and a
 * histogram, and the stereo mode decides whether the channels are left and right or mid and side.
 */
#include "filters/PluginFilter.h"
#include "support/dsp/FilterDriver.h"
#include "support/foundation/AllocationCounter.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <sstream>
#include <thread>

namespace PluginsFilters
{
namespace
{
using namespace Nuvrel::Audio::DSP;
using namespace Nuvrel::Testing;
using Nuvrel::DataModel::Objects::IConstParamInfo;
using testing::ElementsAre;

// These are indexes in the declared order of the parameters. The two trigger parameters follow at
// 4 and 5.
enum EParam
{
    StereoMode,
    ViewMode,
    Sync,
    Delay
};

constexpr int FirstWaveform = 0;
constexpr int SecondWaveform = 2;

/// Name, type, range, default, unit and the text of the maximum.
std::string Summarize(const IConstParamInfo& info)
{
    std::ostringstream text;
    text << info.GetName() << '|' << static_cast<int>(info.GetType()) << '|' << info.GetMin() << ".." << info.GetMax()
         << '|' << info.GetDefault() << '|' << info.GetUnit() << '|'
         << info.GetValueToText().ValueToText(info.GetMax());
    return text.str();
}

class PluginFilter : public testing::Test
{
protected:
    const std::unique_ptr<IFilter> filter = CreatePluginFilter();
    CFilterDriver driver{*filter};
};

TEST_F(PluginFilter, DeclaresWhatPresetsProjectsAndSkinsRelyOn)
{
    std::vector<std::string> params;
    for (int index = 0; index < filter->GetInputParamsInfo().GetCount(); ++index)
    {
        params.push_back(Summarize(*filter->GetInputParamsInfo().GetItem(index)));
    }
    EXPECT_THAT(params, ElementsAre("Stereo Mode|0|0..1|0||Mid-Side", "View Mode|1|0..2|0||Trigger", "Sync|3|0..1|0||1",
                                    "Delay|2|0..300|0|ms|300.00", "Trigger Value|2|-1..1|0||1.00",
                                    "Trigger Direction|2|0..1|0||Down"));

    const ICurvesInfo& curves = filter->GetOutputCurvesInfo();
    ASSERT_THAT(NamesOf(curves), ElementsAre("Waveform (1)", "Histogram (1)", "Waveform (2)", "Histogram (2)"));
    EXPECT_EQ(Summarize(curves.GetItem(2)->GetXInfo()), "Time|2|-1..0|0|s|0.00");
    EXPECT_EQ(Summarize(curves.GetItem(2)->GetYInfo()), "Value|2|-1..1|0||1.00");
    EXPECT_EQ(Summarize(curves.GetItem(3)->GetXInfo()), "Values|2|-1..1|0||1.00");
    EXPECT_EQ(Summarize(curves.GetItem(3)->GetYInfo()), "Normalized|2|0..1|0||1.00");

    EXPECT_EQ(CountChannels(filter->GetIOConfiguration()), (ChannelCounts{2, 0}));
    EXPECT_EQ(filter->GetOutputParamsValues().GetCount(), 0);
    EXPECT_STREQ(filter->GetProductInfo().GetName(), "Oscilloscope");
    EXPECT_STREQ(GetPluginProductInfo().GetName(), "Tolvane's Parvella 2");
    EXPECT_STREQ(GetPluginProductInfo().GetShortName(), "Tol Parvella 2");
}

TEST_F(PluginFilter, ShowsLeftAndRightOrMidAndSide)
{
    // With 1 on the left and 0 on the right, mid is (1 + 0) / 2 = 0.5 and side is right minus
    // left, (0 - 1) / 2 = -0.5.
    for (const auto& [mode, first, second] : {std::tuple(0, 1.0, 0.0), std::tuple(1, 0.5, -0.5)})
    {
        driver.RampParam(StereoMode, mode);
        driver.Process({Signal(1000, 1), Signal(1000, 0)});
        driver.Refresh();

        EXPECT_EQ(driver.GetCurve(FirstWaveform).GetValue(0), first);
        EXPECT_EQ(driver.GetCurve(SecondWaveform).GetValue(0), second);
    }
}

TEST_F(PluginFilter, NeverAltersABitOfTheAudio)
{
    Signal awkward = Noise(600);
    // Even mild arithmetic shows on these values: adding zero turns -0.0 into 0.0, and flushing
    // denormals to zero loses 1e-42.
    std::ranges::copy(Signal{NAN, -INFINITY, -0.0f, 1e-42f, 3e38f}, awkward.begin());
    const std::vector<Signal> input{awkward, Noise(600, 2)};
    const Signal before = Interleave(input);
    driver.SetParam(Delay, 5);

    for (int state = 0; state < 4; ++state)
    {
        driver.RampParam(StereoMode, state % 2);
        driver.bypass.SetBypass(state >= 2);
        const Signal after = Interleave(driver.Process(input));
        // Bytes are compared because NaN differs from itself and -0.0 equals 0.0 under the ==
        // operator.
        EXPECT_EQ(std::memcmp(after.data(), before.data(), before.size() * sizeof(float)), 0) << state;
    }
}

TEST_F(PluginFilter, GoesFlatWhileBypassed)
{
    const std::vector<Signal> second(2, Signal(44100, 0.5));
    driver.Process(second);
    driver.bypass.SetBypass(true);

    driver.Process(second);
    driver.Refresh();

    // The bypassed block lasts as long as the curve, so -1 is its first sample: the trace is flat
    // from the moment of bypassing.
    EXPECT_EQ(driver.GetCurve(SecondWaveform).GetValue(-1), 0);
}

TEST_F(PluginFilter, DoesNotAllocateAfterItsFirstBlockAndRefresh)
{
    CAudioBuffer buffer({Noise(512, 1), Noise(512, 2)});
    driver.Process(buffer, 0, 512);
    driver.Refresh();
    // Counting starts once the buffer is built and the first block and refresh, which may
    // allocate, are over.
    const CAllocationCounter allocations;

    for (int block = 0; block < 200; ++block)
    {
        // Steps through all six parameters, first with 0 and then with 1: block 7 sets parameter 1
        // to 1.
        driver.RampParam(block % 6, block / 6 % 2);
        driver.bypass.SetBypass(block % 7 == 0);
        if (block % 50 == 0)
        {
            driver.ProcessSilence(50000);
        }
        driver.Process(buffer, 0, 512 - block);
        driver.Refresh();
    }

    EXPECT_EQ(allocations.GetCount(), 0);
}

TEST_F(PluginFilter, ACloneHasTheSettingsAndSharesNothing)
{
    driver.SetParam(StereoMode, 1);
    driver.SetParam(Delay, 1);
    const std::unique_ptr<IFilter> clone = filter->Clone();
    clone->Initialize(48000, {});
    CAudioBuffer buffer({Ramp(100, 0, 2), Signal(100, 0)});

    clone->Process({&buffer.GetStreams(), &buffer.GetStreams(), 100});
    clone->ComputeOutputs();
    clone->UpdateOutputData();
    driver.Refresh();

    // A delay of 1 ms at 48000 Hz is 48 samples, so time 0 shows sample 99 - 48 = 51. The ramp is
    // 102 there, which gives a side of -51. The cloned filter itself has had no audio and still
    // shows 0.
    EXPECT_EQ(clone->GetOutputCurvesValues().GetValue(SecondWaveform).GetValue(0), -(99 - 48));
    EXPECT_EQ(driver.GetCurve(SecondWaveform).GetValue(0), 0);
    EXPECT_EQ(NamesOf(clone->GetInputParamsInfo()), NamesOf(filter->GetInputParamsInfo()));
}

TEST_F(PluginFilter, AReaderNeedsToExcludeOnlyTheUpdateToSeeWholeCurves)
{
    constexpr int blocks = 100;
    std::mutex outputLock;
    std::atomic<bool> finished = false;
    // Declared after the lock and the flag, the thread joins before they are destroyed, even when
    // a failed ASSERT leaves the test early.
    std::jthread audio([&] {
        for (int block = 1; block <= blocks; ++block)
        {
            driver.Process(std::vector(2, Signal(64, static_cast<float>(block))));
            filter->ComputeOutputs();
            // Process and ComputeOutputs run without the lock, so they must not touch what a
            // reader sees. Both channels carry the block's number, so a half-made update would
            // show as two different values.
            const std::scoped_lock guard(outputLock);
            filter->UpdateOutputData();
        }
        finished = true;
    });

    double newest = 0;
    for (bool last = false; !last; std::this_thread::yield())
    {
        // Read before the curves: once it is true, the last update is published and this round is
        // sure to see block 100. Read after them, it could end the loop on an older value.
        last = finished;
        const std::scoped_lock guard(outputLock);
        newest = driver.GetCurve(FirstWaveform).GetValue(0);
        ASSERT_EQ(driver.GetCurve(SecondWaveform).GetValue(0), newest);
    }
    EXPECT_EQ(newest, blocks);
}
} // namespace
} // namespace PluginsFilters
