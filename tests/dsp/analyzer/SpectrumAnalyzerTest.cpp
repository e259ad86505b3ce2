/*
 * Sines are played through a spectrum analyzer and its output curves are read back at chosen
 * frequencies, to check levels, decay, thresholds and change flags. The fixture's Play feeds the
 * left channel and refreshes the curves, and Read turns a bin number into the frequency at which
 * that bin is drawn. The last test covers power-of-two rounding on its own.
 */
#include "dsp/analyzer/SpectrumAnalyzer.h"

#include "dsp/algorithms/PowerOfTwo.h"
#include "support/dsp/FilterDriver.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::DSP::Filters
{
namespace
{

using namespace Testing;

class SpectrumAnalyzer : public testing::Test
{
protected:
    static constexpr int frame = 2048;
    static constexpr int bin = 100;

    /// Plays a sine in the middle of a bin on the left channel, and refreshes.
    void Play(double amplitude, int count)
    {
        driver.Process({Sine(count, static_cast<double>(frame) / bin, amplitude), Signal(count)});
        driver.Refresh();
    }

    /// The 1023 bins are spread over a range that is one bin wider than they are.
    double Read(int curve, int index = bin) const
    {
        // One bin step is about 21.56 Hz here, so bin 100 is read near 2156 Hz.
        return driver.GetCurve(curve).GetValue(index * (44100.0 * 1023 / 2047) / 1022);
    }

    CSpectrumAnalyzer analyzer{{.channels = 2, .minFrequency = 20, .maxFrequency = 22000, .minGain = -120}};
    CFilterDriver driver{analyzer};
};

TEST_F(SpectrumAnalyzer, AFullScaleSineReadsMinusSixDecibelsInItsBinAndChannel)
{
    EXPECT_THAT(
        NamesOf(analyzer.GetOutputCurvesInfo()),
        testing::ElementsAre("Instant Spectrum(0)", "Max Spectrum(0)", "Instant Spectrum(1)", "Max Spectrum(1)"));
    Play(1, 2 * frame);
    EXPECT_NEAR(Read(0), -6.02, 0.02);
    EXPECT_NEAR(Read(0, bin + 1), -12.04, 0.02);
    EXPECT_NEAR(Read(0, 500), -200, 1e-6);
    // Curves come in pairs per channel, so curve 2 is the instant spectrum of the silent right
    // channel.
    EXPECT_NEAR(Read(2), -200, 1e-6);

    ClearAllFlags(analyzer.GetOutputCurvesChanges());
    driver.Refresh();
    EXPECT_FALSE(IsAnyFlagSet(analyzer.GetOutputCurvesChanges()));
}

TEST_F(SpectrumAnalyzer, TheLevelFallsInTheReleaseTimeAndTheMaximumAtItsOwnRate)
{
    Play(1, 2 * frame);
    // A silent stretch of two frames comes first, so that the fall is measured from a level that
    // is already decaying.
    Play(0, 2 * frame);
    const double level = Read(0);
    EXPECT_NEAR(Read(1), -6.02, 0.02);

    driver.SetParam(CSpectrumAnalyzer::PeakReset, 10);
    Play(0, 10 * frame);
    const double seconds = 10.0 * frame / 44100;
    // 20480 samples last 0.464 s, so the level drops about 31 dB and the maximum, at 10 dB per
    // second, about 4.6 dB.
    EXPECT_NEAR(Read(0), level - 20 * seconds / 0.3, 0.01);
    EXPECT_NEAR(Read(1), -6.02 - 10 * seconds, 0.02);
    EXPECT_NEAR(analyzer.GetTailLength(), 20 * 44100 + 2 * frame, 1);
}

TEST_F(SpectrumAnalyzer, BinsUnderEitherThresholdShowTheFloor)
{
    Play(1, 2 * frame);
    for (const auto& [param, value] :
         {std::pair{CSpectrumAnalyzer::AbsThreshold, -9.0}, std::pair{CSpectrumAnalyzer::RelThreshold, 99.0}})
    {
        // Putting the absolute threshold back lets the second case test the relative one alone.
        // The first case works because -9 lies between the peak at -6.02 and its neighbour at
        // -12.04.
        driver.SetParam(CSpectrumAnalyzer::AbsThreshold, -120);
        driver.SetParam(param, value);
        driver.Refresh();
        EXPECT_NEAR(Read(0), -6.02, 0.02);
        EXPECT_NEAR(Read(0, bin + 1), -200, 1e-6);
    }
}

TEST(NearestPowerOfTwo, TakesTheLowerOneUpToHalfWay)
{
    // 3, 6 and 1536 lie exactly half way and go down, while 1537 goes up.
    for (const auto& [number, power] : {std::pair{0, 0}, {1, 1}, {3, 2}, {6, 4}, {7, 8}, {1536, 1024}, {1537, 2048}})
        EXPECT_EQ(Algorithm::NearestPowerOfTwo(number), power);
}

} // namespace
} // namespace Nuvrel::Audio::DSP::Filters
