/*
 * The first half checks the parameter list of a multiband filter: a band count, then for each band
 * its switches and a copy of the band parameters, with a frequency and a slope between
 * neighbouring bands. The second half compares the response of each band with a formula computed
 * here independently. Names and positions in the list are both checked, since the indexes used
 * below depend on that order.
 */
#include "dsp/multiband/CrossoverParamsBuilder.h"
#include "dsp/multiband/MultibandResponses.h"

#include "support/dsp/FilterDriver.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Nuvrel::Audio::DSP
{
namespace
{

using namespace Testing;
using DataModel::Objects::CParamInfo;
using DataModel::Objects::EParamType;
using testing::ElementsAre;

const TInfoList<DataModel::ParamValue>& BandParams()
{
    static const auto params = MakeInfoList<DataModel::ParamValue>({{EParamType::Real, -1, 1, 0, "A", "dB"},
                                                                    {EParamType::Real, 0, 1, 0, "B"},
                                                                    {EParamType::Integer, 0, 3, 2, "C"},
                                                                    {EParamType::Boolean, 0, 1, 1, "D"}});
    return params;
}

CCrossoverParamsBuilder Builder(int slopeCount = 16)
{
    return {.minFrequency = 20, .maxFrequency = 22000, .slopeCount = slopeCount, .defaultSlope = 4};
}

std::vector<double> DefaultsOf(const IParamsInfo& params, const std::string& namePrefix)
{
    std::vector<double> defaults;
    for (int index = 0; index < params.GetCount(); ++index)
    {
        // The prefix "Freq " selects the crossover frequencies and leaves out the slopes and the
        // band parameters.
        if (std::string(params.GetItem(index)->GetName()).starts_with(namePrefix))
            defaults.push_back(params.GetItem(index)->GetDefault());
    }
    return defaults;
}

TEST(CrossoverParamsBuilder, PutsTheSwitchesAndTheCrossoverAroundEachBand)
{
    TInfoList<DataModel::ParamValue> list;
    Builder().AddParams(list, BandParams(), 2);

    // One band count, two bands of 3 switches and 4 parameters, and one crossover of 2 parameters
    // make 1 + 14 + 2 = 17.
    EXPECT_EQ(Builder().GetParamsCount(BandParams(), 2), 17);
    EXPECT_THAT(NamesOf(list),
                ElementsAre("Bands", "B1 Bypass", "B1 Mute", "B1 Solo", "B1 A", "B1 B", "B1 C", "B1 D", "Freq 1-2",
                            "Slope 1-2", "B2 Bypass", "B2 Mute", "B2 Solo", "B2 A", "B2 B", "B2 C", "B2 D"));
    EXPECT_STREQ(list[4].GetUnit(), "dB");
    EXPECT_EQ(list[6].GetDefault(), 2);
    EXPECT_EQ(list[1].GetValueToText().ValueToText(1), "On");

    const CParamInfo& frequency = list[8];
    EXPECT_EQ(frequency.GetType(), EParamType::Real);
    EXPECT_EQ(std::pair(frequency.GetMin(), frequency.GetMax()), std::pair(20.0, 22000.0));
    EXPECT_STREQ(frequency.GetUnit(), "Hz");
    // The geometric mean, about 663 Hz, sits in the middle of the range, which holds only if equal
    // frequency ratios take equal distances.
    EXPECT_NEAR(frequency.GetPositionMapper().ValueToPosition(std::sqrt(20.0 * 22000)), 0.5, 1e-9); // Octaves.

    const CParamInfo& slope = list[9];
    EXPECT_EQ(std::pair(slope.GetMin(), slope.GetMax()), std::pair(1.0, 16.0));
    EXPECT_EQ(slope.GetDefault(), 4);
    // Each slope step adds 6 dB per octave, so step 16 reads 96.
    EXPECT_EQ(slope.GetValueToText().ValueToText(1), "6 dB/oct");
    EXPECT_EQ(slope.GetValueToText().ValueToText(16), "96 dB/oct");
}

TEST(CrossoverParamsBuilder, SpacesTheDefaultCrossoversBySignificantDigits)
{
    const struct
    {
        int bands;
        std::vector<double> crossovers;
        // Half of the bands, rounded up: 3 gives 2 and 7 gives 4.
        double bandsDefault;
    } cases[] = {{1, {}, 1},
                 {3, {80, 3400}, 2},
                 {4, {80, 1300, 5400}, 2},
                 {7, {80, 400, 2000, 3900, 7800, 16000}, 4},
                 {8, {80, 330, 1300, 5400, 7700, 11000, 15000}, 4}};
    for (const auto& [bands, crossovers, bandsDefault] : cases)
    {
        SCOPED_TRACE(bands);
        TInfoList<DataModel::ParamValue> list;
        Builder().AddParams(list, BandParams(), bands);
        EXPECT_EQ(list.GetCount(), Builder().GetParamsCount(BandParams(), bands));
        EXPECT_EQ(list[0].GetDefault(), bandsDefault);
        EXPECT_EQ(list[0].GetMax(), bands);
        // The comparison is exact, so the defaults have to be rounded numbers such as 3400 and not
        // values close to them.
        EXPECT_EQ(DefaultsOf(list, "Freq "), crossovers);
    }
}

TEST(CrossoverParamsBuilder, WithoutSlopesOrSwitchesLeavesThemOut)
{
    // With a slope count of 0 the slope parameter keeps its place in the list, and its maximum of
    // 0 lies below its minimum of 1. The mute and solo switches, however, really disappear.
    CCrossoverParamsBuilder builder = Builder(0);
    builder.hasMute = false;
    builder.hasSolo = false;
    TInfoList<DataModel::ParamValue> list;
    builder.AddParams(list, BandParams(), 2);

    EXPECT_EQ(list.GetCount(), builder.GetParamsCount(BandParams(), 2));
    EXPECT_THAT(NamesOf(list), ElementsAre("Bands", "B1 Bypass", "B1 A", "B1 B", "B1 C", "B1 D", "Freq 1-2",
                                           "Slope 1-2", "B2 Bypass", "B2 A", "B2 B", "B2 C", "B2 D"));
    EXPECT_EQ(std::pair(list[7].GetMin(), list[7].GetMax()), std::pair(1.0, 0.0));

    TInfoList<DataModel::ParamValue> copies;
    // This call gives just the prefixed band parameters, without the band count, switches or
    // crossovers.
    CCrossoverParamsBuilder::AddBandCopies(copies, BandParams(), 2);
    EXPECT_THAT(NamesOf(copies), ElementsAre("B1 A", "B1 B", "B1 C", "B1 D", "B2 A", "B2 B", "B2 C", "B2 D"));
}

/// The squared magnitude of a Butterworth low-pass made by the bilinear transform.
double LowPassPower(double frequency, double cutOff, int order, double rate)
{
    // The tangents account for the frequency warping of the bilinear transform. At the cut-off
    // their ratio is 1, so the result is 0.5 for any order.
    return 1 / (1 + std::pow(std::tan(M_PI * frequency / rate) / std::tan(M_PI * cutOff / rate), 2 * order));
}

TEST(MultibandResponses, EachBandIsWhatItsLowerCrossoverLeavesTimesWhatItsUpperOnePasses)
{
    constexpr double rate = 48000;
    constexpr double cutOffs[] = {300, 3000, 12000};
    constexpr int orders[] = {2, 3, 5};
    // Four bands are active, with three crossover points between them. The different orders make a
    // mix-up of two points visible.
    Algorithm::CCrossoverBank bank(8, 4);
    for (int point = 0; point < 3; ++point)
    {
        bank.points[point].SetOrder(orders[point]);
        // The cut-off is given in radians per sample: 300 Hz at 48000 Hz is about 0.039.
        bank.points[point].DesignLowPass(2 * M_PI * cutOffs[point] / rate);
    }
    CMultibandResponses responses;
    responses.Build(bank, rate);

    for (const double frequency : {50.0, 300.0, 1000.0, 3000.0, 8000.0, 12000.0, 20000.0})
    {
        SCOPED_TRACE(frequency);
        double low[3];
        for (int point = 0; point < 3; ++point)
            low[point] = LowPassPower(frequency, cutOffs[point], orders[point], rate);
        EXPECT_NEAR(responses.GetBandResponse(0)->GetValue(frequency), low[0], 1e-9);
        // A band depends only on the two crossovers next to it. At 300 Hz, for example, the first
        // factor is 0.5 and the second is almost 1, so band 1 has about half the power.
        EXPECT_NEAR(responses.GetBandResponse(1)->GetValue(frequency), (1 - low[0]) * low[1], 1e-9);
        EXPECT_NEAR(responses.GetBandResponse(2)->GetValue(frequency), (1 - low[1]) * low[2], 1e-9);
        EXPECT_NEAR(responses.GetBandResponse(3)->GetValue(frequency), 1 - low[2], 1e-9);
    }
    // An index past the last active band gives null, which callers must expect.
    EXPECT_EQ(responses.GetBandResponse(4), nullptr);

    bank.SetActiveBands(2);
    responses.Build(bank, rate);
    // With two bands left, band 1 is the top one and no longer has an upper crossover. The
    // responses show this after a new Build.
    EXPECT_NEAR(responses.GetBandResponse(1)->GetValue(1000), 1 - LowPassPower(1000, 300, 2, rate), 1e-9);
}

} // namespace
} // namespace Nuvrel::Audio::DSP
