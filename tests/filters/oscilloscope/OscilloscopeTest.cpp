/*
 * Feeds known signals to the oscilloscope and reads back two curves: the waveform of one second,
 * with time from -1 to 0, and the histogram of its amplitudes. Process takes the audio in, and a
 * refresh publishes the part that delay, view mode and trigger select, together with change flags.
 * New trigger settings therefore show at the next refresh, even without new audio.
 */
#include "filters/oscilloscope/Oscilloscope.h"
#include "filters/oscilloscope/OscilloscopeInfo.h"
#include "support/dsp/FilterDriver.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

namespace PluginsFilters
{
namespace
{
using namespace Nuvrel::Testing;
using namespace OscilloscopeInfo;
using testing::Each;
using testing::ElementsAre;

constexpr double Flow = 0;
constexpr double Loop = 1;
constexpr double Trigger = 2;

/// At this rate the time of every sample is a number that a float holds exactly.
constexpr int SmallRate = 1025;

const std::vector<int> UnevenBlocks{1, 500, 37, 4096};

/// A curve at evenly spaced points from -1 to `last`.
Signal Plot(const Nuvrel::Math::IFunction& curve, int points, double last)
{
    // Both ends are included: 1025 points up to 0 are 1/1024 apart, so each point falls on one
    // sample at SmallRate.
    return MakeSignal(points, [&](int index) { return curve.GetValue(-1 + (last + 1) * index / (points - 1)); });
}

class Oscilloscope : public testing::Test
{
protected:
    void Show(const Signal& signal)
    {
        driver.Process({signal}, UnevenBlocks);
        driver.Refresh();
    }

    double WaveformAt(double time) const { return driver.GetCurve(Waveform).GetValue(time); }
    double HistogramAt(double amplitude) const { return driver.GetCurve(Histogram).GetValue(amplitude); }
    Signal PlotWaveform() const { return Plot(driver.GetCurve(Waveform), SmallRate, 0); }
    Signal PlotHistogram() const { return Plot(driver.GetCurve(Histogram), 151, 1); }

    /// Whether both curves are flagged. It clears the flags.
    bool TakeChanges()
    {
        const std::vector<bool> states = StatesOf(scope.GetOutputCurvesChanges());
        EXPECT_EQ(states[Waveform], states[Histogram]);
        DSP::ClearAllFlags(scope.GetOutputCurvesChanges());
        return states[Waveform];
    }

    COscilloscope scope;
    CFilterDriver driver{scope, 44100};
};

// A host may hand over audio before it says at which rate: whatever that shows, it must not harm.
TEST(OscilloscopeNotInitialized, ProcessesSafelyAndStartsAfreshWhenInitialized)
{
    COscilloscope scope;
    CAudioBuffer buffer({Ramp(1000)});
    scope.Process({&buffer.GetStreams(), &buffer.GetStreams(), buffer.GetFrameCount()});
    scope.ComputeOutputs();
    scope.UpdateOutputData();

    CFilterDriver driver{scope, SmallRate};
    driver.Process({Ramp(SmallRate)});
    driver.Refresh();
    EXPECT_EQ(driver.GetCurve(Waveform).GetValue(0), SmallRate - 1);
    EXPECT_EQ(driver.GetCurve(Waveform).GetValue(-1), 0);
}

TEST_F(Oscilloscope, CurvesReadZeroUntilTheFirstUpdate)
{
    driver.Process({Signal(100, 0.5)});
    scope.ComputeOutputs();

    EXPECT_THAT(PlotWaveform(), Each(0));
    EXPECT_THAT(PlotHistogram(), Each(0));
    EXPECT_EQ(driver.GetCurve(Waveform).Clone()->GetValue(0), 0);
    EXPECT_FALSE(TakeChanges());
}

TEST_F(Oscilloscope, ViewModeAndDelayDecideWhichSamplesAreAtTheEdges)
{
    // The ramp's values are its indexes. Flow ends at 49999 and starts 44099 earlier, at 5900; 10
    // ms shift both by 441. At 300 ms the left edge lies before the first sample and reads 0. Loop
    // overwrites one second in place, so the left edge already holds sample 44100 and the right
    // edge still holds 44099.
    const struct
    {
        double viewMode, delay, left, right;
    } cases[] = {{Flow, 0, 5900, 49999},  {0.5, 0, 5900, 49999},   {Flow, 10, 5459, 49558}, {Flow, 300, 0, 36769},
                 {Loop, 0, 44100, 44099}, {0.51, 0, 44100, 44099}, {1.5, 0, 44100, 44099}};
    for (const auto& [viewMode, delay, left, right] : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << viewMode << ", delay " << delay);
        scope.Reset();
        driver.SetParam(ViewMode, viewMode);
        driver.SetParam(Delay, delay);

        Show(Ramp(50000));

        EXPECT_EQ(WaveformAt(-1), left);
        EXPECT_EQ(WaveformAt(0), right);
        EXPECT_EQ(scope.GetLatency(), 0);
    }
}

TEST_F(Oscilloscope, TheLongestDelayHoldsAtANewRateEvenIfItIsAPowerOfTwo)
{
    driver.SetParam(Delay, 300);
    driver.Restart(13654); // 300 ms are 4096 samples.

    Show(Ramp(10000));

    // In a ring of just 4096 samples, a delay of 4096 would wrap round to the newest sample, 9999,
    // instead of 5903.
    EXPECT_EQ(WaveformAt(0), 9999 - 4096);
}

TEST_F(Oscilloscope, TriggerViewEndsAtTheLastCrossingAndIsFlatWhereItHasNoPast)
{
    constexpr double justBeforeZero = 0.031411;
    driver.SetParam(ViewMode, Trigger);
    // The period is 100 samples, shifted by half a sample so that zero falls between two of them.
    // The last rising crossing lies between samples 44099 and 44100, and the view ends at the
    // former.
    const Signal sine = Sine(44130, 100, 1, 0.5);

    Show(sine);
    EXPECT_NEAR(WaveformAt(0), -justBeforeZero, 1e-5);
    // The view would start at sample 0, but the last 44100 of 44130 samples are kept. The oldest
    // one left, sample 30, stands in for the 30 that are gone.
    EXPECT_EQ(WaveformAt(-1), sine[30]);
    EXPECT_EQ(WaveformAt(-1 + 25.0 / 44100), sine[30]);

    driver.SetParam(TriggerDirection, 1);
    driver.Refresh();
    EXPECT_NEAR(WaveformAt(0), justBeforeZero, 1e-5);

    driver.SetParam(TriggerValue, 0.5);
    driver.Refresh();
    // On its way down the sine passes 0.5 between samples 41 and 42 of its period.
    EXPECT_EQ(WaveformAt(0), sine[41]);
}

TEST_F(Oscilloscope, TriggerViewFlowsWhileTheLevelIsNotCrossed)
{
    Show(Sine(50000, 100, 0.4));
    const Signal flowing = PlotWaveform();

    driver.SetParam(ViewMode, Trigger);
    driver.SetParam(TriggerValue, 0.5);
    driver.Refresh();

    EXPECT_EQ(PlotWaveform(), flowing);
}

TEST_F(Oscilloscope, HistogramCoversTheLastSecondAndPeaksAtOne)
{
    for (const int rate : {44100, 32768})
    {
        driver.Restart(rate);
        Show(Noise(5000));
        Show(MakeSignal(rate + 1, [](int index) { return index % 4 == 0 ? -1 : 1; }));

        const Signal bins = PlotHistogram();
        // A quarter of the last second is -1 and the rest is 1. The fullest bin is scaled to 1, so
        // the other one reads 1/3. Noise left from before would show in the bins between.
        EXPECT_NEAR(bins.front(), 1.0 / 3, 1e-4) << rate;
        EXPECT_FLOAT_EQ(bins.back(), 1) << rate;
        EXPECT_THAT(Signal(bins.begin() + 1, bins.end() - 1), Each(0)) << rate;
    }
}

TEST_F(Oscilloscope, SamplesBeyondTheAxisCountAtItsEndsAndStayInTheWaveform)
{
    Show({-INFINITY, INFINITY, 7, 3, 2, NAN});

    // The upper end counts four samples: infinity, 7, 3 and 2. The lower end counts two, as NaN
    // joins minus infinity there: 2 / 4 = 0.5. The part of the second that has had no samples yet
    // is not counted.
    EXPECT_EQ(HistogramAt(-1), 0.5);
    EXPECT_EQ(HistogramAt(1), 1);
    EXPECT_TRUE(std::isnan(WaveformAt(0)));
}

TEST_F(Oscilloscope, SilenceLeavesNoOldSignalFrozenOnScreenWhateverTheDelay)
{
    driver.SetParam(Delay, 300);
    scope.GetOutputDataSync()->SetRefreshRate(50);
    Show(Signal(50000, 0.5));

    // This is nearly two seconds of silence, more than the 1.3 s that the delay and the curve span
    // together.
    for (int block = 0; block < 2 * 44100 / 512; ++block)
    {
        driver.ProcessSilence(512);
        driver.RefreshIfDue();
    }

    EXPECT_THAT(PlotWaveform(), Each(0));
    EXPECT_FLOAT_EQ(HistogramAt(0), 1);
    EXPECT_EQ(HistogramAt(0.5), 0);
    EXPECT_FALSE(driver.ProcessSilence(512));
}

TEST_F(Oscilloscope, BothEdgesOfSyncClearTheCurvesAndTheDelayLine)
{
    driver.SetParam(Delay, 100);
    for (const double sync : {1, 0})
    {
        Show(Signal(10000, 0.5));
        // A change of another parameter must leave the curves alone, which the check before the
        // edge of Sync confirms.
        driver.SetParam(TriggerValue, sync);
        driver.Refresh();
        ASSERT_EQ(WaveformAt(0), 0.5);

        driver.SetParam(Sync, sync);
        driver.Refresh();
        EXPECT_THAT(PlotWaveform(), Each(0));
        EXPECT_THAT(PlotHistogram(), Each(0));

        // 4000 samples are fewer than the delay of 4410, so a signal showing now could only come
        // from before the edge.
        Show(Signal(4000, 0.5));
        EXPECT_THAT(PlotWaveform(), Each(0));
    }
}

TEST_F(Oscilloscope, PublishesOnlyWhenSomethingHasChanged)
{
    Show(Signal(10, 0.5));
    EXPECT_TRUE(TakeChanges());
    driver.Refresh();
    EXPECT_FALSE(TakeChanges());

    // The end of the tail clears the old sound from the curves, which is a change; more silence
    // after it is none. A new view mode counts as a change even over a flat curve.
    driver.ProcessSilence(scope.GetTailLength());
    driver.Refresh();
    EXPECT_TRUE(TakeChanges());
    driver.ProcessSilence(512);
    driver.Refresh();
    EXPECT_FALSE(TakeChanges());

    driver.RampParam(ViewMode, Loop);
    driver.ProcessSilence(512);
    driver.Refresh();
    EXPECT_TRUE(TakeChanges());
}

TEST_F(Oscilloscope, CountsSoundAndIdleSilenceTowardsTheNextRefresh)
{
    scope.GetOutputDataSync()->SetRefreshRate(50);
    std::vector<bool> refreshed;
    for (int block = 0; block < 4; ++block)
    {
        driver.Process({Signal(512, 1)});
        refreshed.push_back(driver.RefreshIfDue());
    }
    // At 50 refreshes a second they are 882 samples apart: 512 are too few, 1024 are enough.
    EXPECT_THAT(refreshed, ElementsAre(false, true, false, true));

    driver.ProcessSilence(scope.GetTailLength());
    driver.RefreshIfDue();
    // The call reports that no sound is left, yet its 882 samples still make up a whole period.
    ASSERT_FALSE(driver.ProcessSilence(882));
    EXPECT_TRUE(driver.RefreshIfDue());
}

/// A refresh copies only what is new, so anything that it misses would stay wrong.
TEST_F(Oscilloscope, WaveformIsAlwaysTheLastSecondWhateverHappenedBetweenRefreshes)
{
    std::mt19937 random(5);
    // Starts with a second of zeros, so that the last SmallRate values exist from the first step
    // on.
    Signal history(SmallRate, 0);
    driver.Restart(SmallRate);
    for (int step = 0; step < 400; ++step)
    {
        // Every tenth step may last almost three seconds, enough to replace the whole curve more
        // than once; the others stay under 300 samples.
        const int count = static_cast<int>(random() % (step % 10 == 0 ? 3 * SmallRate : 300));
        switch (random() % 12)
        {
        case 0:
            scope.Reset();
            history.assign(SmallRate, 0);
            break;
        case 1:
            driver.Restart(700);
            Show(Noise(count, step));
            driver.Restart(SmallRate);
            history.assign(SmallRate, 0);
            break;
        case 2:
        case 3:
            driver.ProcessSilence(3 * count);
            driver.ProcessSilence(count);
            history.insert(history.end(), 4 * count, 0);
            break;
        default:
            break;
        }
        const Signal sound = Noise(count + 1, step);
        driver.Process({sound}, UnevenBlocks);
        history.insert(history.end(), sound.begin(), sound.end());

        // About a third of the steps go without a refresh, so the next refresh has more than one
        // step to catch up with.
        if (random() % 3 != 0)
        {
            driver.Refresh();
            ASSERT_EQ(PlotWaveform(), Signal(history.end() - SmallRate, history.end())) << "step " << step;
        }
    }
}
} // namespace
} // namespace PluginsFilters
