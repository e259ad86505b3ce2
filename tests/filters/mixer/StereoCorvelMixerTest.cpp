/*
 * Checks a mixer of up to seven bands, which splits the sound at its crossovers, treats each band
 * by its own settings and adds the bands up again. Several tests take an impulse response and
 * compare its level at chosen frequencies with the settings or the drawn curves. Parameters are
 * found by name, and settings outlast both a reset and a restart at a new rate.
 */
#include "filters/mixer/StereoCorvelMixer.h"

#include "support/dsp/FilterDriver.h"
#include "support/foundation/AllocationCounter.h"

#include <gmock/gmock.h>

#include <complex>

namespace PluginsFilters
{
namespace
{

using namespace Nuvrel::Testing;

class StereoCorvelMixer : public testing::Test
{
protected:
    static constexpr int length = 8192;
    static constexpr int firstBandCurve = 2;

    int IndexOf(const std::string& name) const
    {
        const auto names = NamesOf(mixer.GetInputParamsInfo());
        return static_cast<int>(std::ranges::find(names, name) - names.begin());
    }

    void Set(const std::string& name, double value) { driver.SetParam(IndexOf(name), value); }

    /// The response of the left channel to an impulse, once all fades have ended.
    Signal GetImpulseResponse()
    {
        mixer.Reset();
        Signal impulse(length);
        impulse[0] = 1;
        return driver.Process({impulse, Signal(length)})[0];
    }

    static double GetDecibels(const Signal& response, double frequency, double rate = 44100)
    {
        // This is one bin of a discrete Fourier transform, at a frequency of choice. An unchanged
        // unit impulse sums to 1, which is 0 dB. The rate has to be the one that the response was
        // made at.
        std::complex<double> sum;
        for (int frame = 0; frame < length; ++frame)
            sum += double{response[frame]} * std::polar(1.0, -2 * M_PI * frequency / rate * frame);
        return 20 * std::log10(std::abs(sum));
    }

    CStereoCorvelMixer mixer;
    CFilterDriver driver{mixer};
};

TEST_F(StereoCorvelMixer, DeclaresItsBandsAndCrossovers)
{
    const DSP::IParamsInfo& params = mixer.GetInputParamsInfo();
    const auto names = NamesOf(params);
    ASSERT_EQ(names.size(), 66u);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 11),
                testing::ElementsAre("Bands", "B1 Bypass", "B1 Mute", "B1 Solo", "B1 Gain", "B1 Spread", "B1 Pan",
                                     "B1 Reset Max", "Freq 1-2", "Slope 1-2", "B2 Bypass"));
    EXPECT_EQ(names.back(), "Analysis");
    EXPECT_EQ(params.GetItem(0)->GetDefault(), 4);
    EXPECT_EQ(params.GetItem(9)->GetValueToText().ValueToText(4), "24 dB/oct");
    EXPECT_EQ(mixer.GetOutputParamsInfo().GetCount(), 48);
    EXPECT_EQ(mixer.GetOutputCurvesInfo().GetCount(), 11);

    std::vector<double> crossovers;
    // A band has seven parameters and a crossover two, so the next frequency comes nine places
    // further on: 8, 17, 26 and so on up to 53.
    for (int index = 8; index < 60; index += 9)
        crossovers.push_back(params.GetItem(index)->GetDefault());
    EXPECT_THAT(crossovers, testing::ElementsAre(80, 400, 2000, 3900, 7800, 16000));
}

TEST_F(StereoCorvelMixer, NeutralBandsAddUpToAFlatResponse)
{
    const struct
    {
        int bands, slope;
        double rate;
    } cases[] = {{1, 4, 44100}, {2, 1, 44100}, {3, 16, 44100}, {4, 3, 44100}, {7, 4, 44100}, {7, 4, 22050}};
    for (const auto& [bands, slope, rate] : cases)
    {
        driver.Restart(rate);
        Set("Freq 1-2", 200);
        Set("Bands", bands);
        // Settings carry over from case to case, so all six slopes are set, whether in use or not.
        for (int crossover = 1; crossover < 7; ++crossover)
            Set("Slope " + std::to_string(crossover) + "-" + std::to_string(crossover + 1), slope);

        const Signal response = GetImpulseResponse();
        for (const double frequency : {30, 200, 400, 1000, 3900, 9000})
            EXPECT_NEAR(GetDecibels(response, frequency, rate), 0, 0.01) << bands << " bands at " << frequency;
    }
}

TEST_F(StereoCorvelMixer, ANewSampleRateKeepsTheCrossoversWhereTheyWere)
{
    // The second band lies between the default crossovers at 80 and 400 Hz, at either rate.
    Set("B2 Gain", 12);
    driver.Restart(22050);
    const Signal response = GetImpulseResponse();
    // Filters still tuned for 44100 Hz would shift the band to roughly 40 to 200 Hz, and 200 Hz
    // would lose part of its 12 dB.
    EXPECT_NEAR(GetDecibels(response, 200, 22050), 12, 0.5);
    EXPECT_NEAR(GetDecibels(response, 30, 22050), 0, 0.5);
    EXPECT_NEAR(GetDecibels(response, 1000, 22050), 0, 0.5);

    driver.Refresh();
    EXPECT_NEAR(driver.GetCurve(0).GetValue(200), 12, 0.5);
    EXPECT_NEAR(driver.GetCurve(0).GetValue(1000), 0, 0.5);
}

TEST_F(StereoCorvelMixer, TheCurvesShowWhatTheBandsDoAtEveryRefresh)
{
    Set("B2 Gain", 12);
    Set("B2 Solo", 1);
    Set("B4 Solo", 1);
    Set("B4 Mute", 1);
    const Signal response = GetImpulseResponse();
    for (int refresh = 0; refresh < 2; ++refresh)
    {
        driver.Refresh();
        EXPECT_EQ(DSP::IsAnyFlagSet(mixer.GetOutputCurvesChanges()), refresh == 0);
        DSP::ClearAllFlags(mixer.GetOutputCurvesChanges());
        for (const double frequency : {80, 180, 400})
            EXPECT_NEAR(driver.GetCurve(0).GetValue(frequency), GetDecibels(response, frequency), 0.01);
        // Band 1 is silent because others are soloed, band 4 because its mute beats its solo, and
        // band 7 because four bands are in use by default. Silence is drawn as -200 dB.
        for (const int silent : {0, 3, 6})
            EXPECT_EQ(driver.GetCurve(firstBandCurve + silent).GetValue(5000), -200);
    }

    Set("B2 Bypass", 1);
    driver.Refresh();
    // Bypass takes the 12 dB away. What remains at the upper crossover is the band's half of the
    // sum: 20 * log10(0.5) = -6.02 dB.
    EXPECT_NEAR(driver.GetCurve(firstBandCurve + 1).GetValue(400), -6.02, 0.01);
}

TEST_F(StereoCorvelMixer, MutingFadesOutInTenMilliseconds)
{
    Set("Bands", 1);
    Set("B1 Mute", 1);
    const Signal output = driver.Process({Signal(500, 1), Signal(500, 1)}, {64})[0];
    EXPECT_EQ(output[0], 1);
    // 10 ms at 44100 Hz are 441 samples, so a straight fade has 1 - 147 / 441 = 2/3 left at sample
    // 147. It runs on across the blocks of 64.
    EXPECT_NEAR(output[147], 2.0 / 3, 1e-4);
    EXPECT_EQ(output[442], 0);
}

TEST_F(StereoCorvelMixer, AGainAutomatedOnABandOutOfUseHoldsWhenItComesBack)
{
    driver.RampParam(IndexOf("B7 Gain"), -20);
    driver.Process({Noise(64), Noise(64)});
    driver.Process({Noise(64), Noise(64)});
    driver.RampParam(IndexOf("Bands"), 7);
    driver.Process({Noise(64), Noise(64)});
    EXPECT_NEAR(GetDecibels(GetImpulseResponse(), 21500), -20, 0.01);
}

TEST_F(StereoCorvelMixer, ACrossoverFollowsItsRampWithinABlockWithoutAllocating)
{
    Set("Bands", 2);
    Set("B2 Mute", 1);
    const Signal sine = Sine(length, 44.1);
    // This first run lets the mute's fade end. A period of 44.1 samples is 1000 Hz, which lies
    // above the crossover at 80 Hz and so in the muted band.
    driver.Process({sine, sine}, {length});

    CAudioBuffer buffer({sine, sine});
    driver.RampParam(IndexOf("Freq 1-2"), 10000);
    {
        const CAllocationCounter allocations;
        driver.Process(buffer, 0, length);
        EXPECT_EQ(allocations.GetCount(), 0);
    }
    const Signal output = buffer.GetChannel(1);
    // The sine is still in the muted band when the block starts. Once the crossover has passed
    // 1000 Hz on its way to 10000, the sine belongs to the first band and sounds in full.
    EXPECT_LT(*std::max_element(output.begin(), output.begin() + 200), 0.05);
    EXPECT_NEAR(*std::max_element(output.end() - 200, output.end()), 1, 0.02);
}

TEST_F(StereoCorvelMixer, ACloneCarriesOnByItselfAndEventuallyFallsSilent)
{
    auto source = std::make_unique<CStereoCorvelMixer>();
    source->Initialize(1000, {.resetToDefaults = true});
    const auto clone = source->Clone();
    const auto process = [](DSP::IFilter& filter) {
        CAudioBuffer buffer({Noise(256), Noise(256, 2)});
        filter.Process({&buffer.GetStreams(), &buffer.GetStreams(), 256});
        return buffer.GetInterleaved();
    };
    const Signal expected = process(*source);
    // The source is gone before the clone runs, so the clone cannot lean on anything that the
    // source owned. Both get the same noise.
    source.reset();
    EXPECT_EQ(process(*clone), expected);

    CAudioBuffer outputs(2, 1000);
    const DSP::FilterBlock silence{nullptr, &outputs.GetStreams(), 1000};
    EXPECT_TRUE(clone->ProcessSilence(silence));
    // At 1000 Hz each block lasts a second. The call returns true while the tail sounds; after
    // these ten seconds it returns false and the output is exactly zero.
    for (int second = 0; second < 10; ++second)
        clone->ProcessSilence(silence);
    EXPECT_FALSE(clone->ProcessSilence(silence));
    EXPECT_THAT(outputs.GetInterleaved(), testing::Each(0));
}

} // namespace
} // namespace PluginsFilters
