/*
 * The bypass manager cross-fades between a filter and its input, delayed by the filter's latency.
 * Going into bypass first fades the output over to the dry signal and then fades out what the
 * filter receives; coming back runs the two stages in reverse. The tests read the stage from two
 * places: the output of the driver, and the samples that the probe filter recorded. A filter
 * without latency skips the fades and switches at once.
 */
#include "dsp/frame/FilterBypassManager.h"
#include "support/dsp/FilterDriver.h"
#include "support/dsp/ProbeFilter.h"
#include "support/foundation/AllocationCounter.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
namespace
{
using namespace Testing;
using testing::Each;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

/// A straight line from `from` to `to` that takes `length` samples, and stays there until `count`.
Signal Glide(int count, double from, double to, int length)
{
    // The first sample is exactly `from`, and `to` is first reached at index `length`: Glide(4, 0,
    // 1, 2) is 0, 0.5, 1, 1.
    return MakeSignal(count, [=](int index) { return from + (to - from) * std::min(index, length) / length; });
}

auto IsNear(const Signal& expected)
{
    return Pointwise(FloatNear(1e-4f), expected);
}

TEST(FilterBypassManager, SwitchesAFilterWithoutLatencyAtOnceAndKeepsItRunningOnSilence)
{
    CProbeFilter filter({.tail = 100});
    CFilterDriver driver(filter);
    driver.SetParam(CProbeFilter::Gain, 2);

    driver.bypass.SetBypass(true);
    // The ramp runs out during the bypassed block, so the filter is at the full 0.5 when it
    // returns: 3 becomes 1.5 and 4 becomes 2.
    driver.RampParam(CProbeFilter::Gain, 0.5);
    EXPECT_THAT(driver.Process({{1, 2}})[0], ElementsAre(1, 2));
    driver.bypass.SetBypass(false);
    EXPECT_THAT(driver.Process({{3, 4}})[0], ElementsAre(1.5, 2));

    // The two zeros are what the filter got in place of the bypassed input 1, 2.
    EXPECT_THAT(filter.received[0], ElementsAre(0, 0, 3, 4));
}

TEST(FilterBypassManager, DelaysTheDrySignalByExactlyTheLatencyInBlocksOfAnySize)
{
    const std::vector<Signal> input{Noise(10000, 1), Noise(10000, 2)};
    for (const int maxBlockSize : {UnknownBlockSize, 512})
    {
        CProbeFilter filter({.inputs = 2, .outputs = 2, .latency = 64});
        CFilterDriver driver(filter);
        driver.Process(input);
        driver.bypass.SetBypass(true);
        // Initialize drops the audio of the earlier run and starts fully bypassed. Without that,
        // the output would begin with old samples or a fade and could not match the delayed input.
        driver.bypass.Initialize(filter, 44100, maxBlockSize);

        // The sizes include empty blocks and one of 4096, far above the announced 512, so the
        // delay must not rely on that limit.
        const std::vector<Signal> output = driver.Process(input, {1, 500, 0, 37, 4096});

        EXPECT_EQ(output[0], Delayed(input[0], 64));
        EXPECT_EQ(output[1], Delayed(input[1], 64));
    }
}

TEST(FilterBypassManager, LetsTheDrySignalRunOutInSilenceAndGivesTheAnswerOfTheFilter)
{
    CProbeFilter filter({.tail = 8, .latency = 2});
    CFilterDriver driver(filter);
    driver.bypass.SetBypass(true);
    // Jumps to the end of the fade, so that only the dry signal is heard.
    driver.bypass.ResetFade();
    driver.Process({{1, 2, 3, 4}});
    CAudioBuffer output(1, 4, 9);

    EXPECT_TRUE(driver.ProcessSilence(4, &output));
    // The latency of 2 still held back the samples 3 and 4, which come out at the start of the
    // silent block. The rest of the buffer is cleared from 9 to 0.
    EXPECT_THAT(output.GetChannel(0), ElementsAre(3, 4, 0, 0));
    EXPECT_FALSE(driver.ProcessSilence(4, &output));
}

TEST(FilterBypassManager, AStageLastsTheLongerOfTheLatencyAndTheFadeTime)
{
    // 441 samples are 10 ms at 44100 Hz. A latency of 64 is shorter, so the fade time decides; a
    // latency of 1000 is longer and sets the length itself.
    for (const auto& [latency, length] : {std::pair(64, 441), std::pair(1000, 1000)})
    {
        CProbeFilter filter({.latency = latency});
        CFilterDriver driver(filter, 44100);
        driver.SetParam(CProbeFilter::Gain, 0);
        // Fills the dry delay with ones. With the gain at 0 the filter contributes nothing, so the
        // output is the weight of the dry signal.
        driver.Process({Signal(latency, 1)});

        driver.bypass.SetBypass(true);

        EXPECT_THAT(driver.Process({Signal(1200, 1)})[0], IsNear(Glide(1200, 0, 1, length))) << latency;
    }
}

TEST(FilterBypassManager, DoesNothingWithoutAFilter)
{
    CFilterBypassManager manager;
    CAudioBuffer buffer(1, 4, 9);

    manager.Process({&buffer.GetStreams(), &buffer.GetStreams(), 4});

    EXPECT_FALSE(manager.ProcessSilence({nullptr, &buffer.GetStreams(), 4}));
    // Both lists are the same buffer, and the nines in it are neither cleared nor copied over.
    EXPECT_THAT(buffer.GetChannel(0), Each(9));
}

/// A filter that doubles a steady input of 1, so that the output shows how far the cross-fade has come.
/// Its latency makes each stage last 512 samples.
class BypassFade : public testing::Test
{
protected:
    static constexpr int Stage = 512;

    BypassFade()
    {
        driver.SetParam(CProbeFilter::Gain, 2);
        // One stage of input fills the latency, so each test starts from a steady output of 2.
        Run(Stage);
    }

    /// Returns the output, and leaves in `heard` what the filter got.
    Signal Run(int count)
    {
        heard.clear();
        // Empty blocks between those of 64 must not move the fade on.
        return driver.Process({Signal(count, 1)}, {0, 64})[0];
    }

    CProbeFilter filter{{.latency = Stage}};
    CFilterDriver driver{filter};
    // Refers to the probe's own recording, so it follows every block without being fetched again.
    // The filter has to be declared first.
    Signal& heard = filter.received[0];
};

TEST_F(BypassFade, FadesTheOutputAndThenTheInputAndComesBackInReverse)
{
    driver.bypass.SetBypass(true);
    EXPECT_THAT(Run(Stage), IsNear(Glide(Stage, 2, 1, Stage)));
    EXPECT_EQ(heard, Signal(Stage, 1));
    EXPECT_THAT(Run(Stage), Each(1));
    EXPECT_THAT(heard, IsNear(Glide(Stage, 1, 0, Stage)));
    EXPECT_THAT(Run(Stage), Each(1));
    // Once both fades are over, the filter gets no more input.
    EXPECT_THAT(heard, testing::IsEmpty());

    driver.bypass.SetBypass(false);
    EXPECT_THAT(Run(Stage), Each(1));
    EXPECT_THAT(heard, IsNear(Glide(Stage, 0, 1, Stage)));
    // The filter now puts out the fade of its input, which is blended in along the same line.
    const Signal blend = MakeSignal(Stage, [](int index) {
        const double position = static_cast<double>(index) / Stage;
        // With p as position, the dry 1 has the weight 1 - p and the filter's output 2p has the
        // weight p, which adds up to 1 + (2p - 1)p. The curve therefore dips before it rises: at p
        // = 0.25 it is 0.875.
        return 1 + (2 * position - 1) * position;
    });
    EXPECT_THAT(Run(Stage), IsNear(blend));
    EXPECT_THAT(Run(Stage), Each(2));
}

TEST_F(BypassFade, TurnsRoundWhereItIs)
{
    driver.bypass.SetBypass(true);
    Run(Stage / 2);

    driver.bypass.SetBypass(false);

    // Half a stage brought the output from 2 to 1.5, and the way back takes just as long. The
    // input fade had not begun, so the filter hears nothing but ones.
    EXPECT_THAT(Run(2 * Stage), IsNear(Glide(2 * Stage, 1.5, 2, Stage / 2)));
    EXPECT_THAT(heard, Each(1));
}

TEST_F(BypassFade, ThatEndsInSilenceSkipsTheFadeOfTheInput)
{
    driver.bypass.SetBypass(true);
    CAudioBuffer output(1, Stage);
    // The silent block lasts exactly one stage, so the output fade completes within it. The filter
    // has already heard silence, and the next block does not start fading its input from 1.
    driver.ProcessSilence(Stage, &output);

    Run(Stage);

    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(BypassFade, CarriesOnInACopyWithItsOwnFilterAndStreams)
{
    driver.bypass.SetBypass(true);
    Run(Stage / 2);
    CProbeFilter silentTwin({.latency = Stage});
    CFilterDriver twinDriver(silentTwin);
    heard.clear();

    twinDriver.bypass = CFilterBypassManager(driver.bypass);
    // The copied state comes from a manager that serves the other filter, so the twin's own filter
    // is set before any audio runs.
    twinDriver.bypass.SetFilter(silentTwin);

    // The twin's input and filter are silent. What is heard are the ones copied along in the dry
    // delay, weighted by a fade that carries on from 0.5 to 1.
    EXPECT_THAT(twinDriver.Process({Signal(Stage / 2, 0)})[0], IsNear(Glide(Stage / 2, 0.5, 1, Stage / 2)));
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST(FilterBypassManager, DoesNotAllocateInAnyStageOnceItKnowsTheBlockSize)
{
    // Recording is switched off because growing the recorded signals would allocate by itself.
    CProbeFilter filter({.inputs = 2, .outputs = 0, .latency = 64, .recording = false});
    CFilterDriver driver(filter);
    driver.bypass.Initialize(filter, 44100, 128);
    CAudioBuffer buffer(2, 128, 1);
    // Counting starts here, after the setup has made its allocations.
    const CAllocationCounter allocations;

    for (int block = 0; block < 60; ++block)
    {
        // Blocks 20 to 39 are bypassed. Twenty blocks hold 1450 samples, more than two stages of
        // 441, so both fades and the steady state after them are covered in each direction.
        driver.bypass.SetBypass(block / 20 == 1);
        driver.Process(buffer, 0, block % 2 == 0 ? 128 : 17);
    }

    EXPECT_EQ(allocations.GetCount(), 0);
}
} // namespace
} // namespace Nuvrel::Audio::DSP
