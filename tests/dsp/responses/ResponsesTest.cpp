#include "dsp/responses/FilterCascadeGainResponse.h"
#include "dsp/responses/TodBFunction.h"
#include "math/functions/FunctionsComposition.h"
#include "support/foundation/StoredStates.h"

#include <gtest/gtest.h>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

TEST(CascadeResponse, IsThreeDecibelsDownAtTheCutOffAlsoWhenRecreatedFromADocument)
{
    for (int order = 1; order <= 16; ++order)
    {
        TButterworthFilter<float> filter(order);
        filter.DesignLowPass(2 * M_PI * 1000 / 48000);
        CFilterCascadeGainResponse gain;
        gain.SetDesign(filter);
        gain.SetSampleRate(48000);

        Math::CFunctionsComposition stored(2);
        stored.SetFunction(0, gain);
        stored.SetFunction(1, std::make_unique<CTodBFunction>(-90, 90));
        Math::CFunctionsComposition decibels;
        ASSERT_TRUE(Testing::FromXml(Testing::ToXml(stored), decibels));
        EXPECT_NEAR(decibels.GetValue(0), 0, 1e-6) << order;
        EXPECT_NEAR(decibels.GetValue(1000), -3.0103, 1e-4) << order;
        EXPECT_EQ(decibels.GetValue(24001), -90) << order;
    }
}

TEST(CascadeResponse, RefusesAnAbsurdCountOfSections)
{
    std::string document = Testing::ToXml(CFilterCascadeGainResponse());
    const std::string count = "filterCount=\"0\"";
    document.replace(document.find(count), count.size(), "filterCount=\"2000000000\"");
    CFilterCascadeGainResponse response;
    EXPECT_FALSE(Testing::FromXml(document, response));
    EXPECT_TRUE(response.biquads.empty());
}

TEST(PhaseResponse, ADelayTurnsThePhaseInProportionToTheFrequency)
{
    CBiquadPhaseShift twoSamples;
    twoSamples.coefficients = {.b2 = 1};
    twoSamples.invSampleRate = 0.001;
    EXPECT_NEAR(twoSamples.GetValue(400), 0.8, 1e-12);

    CMonoQuadPhaseShift feedback;
    feedback.coefficients = {.b0 = 1, .a1 = 1};
    feedback.invSampleRate = 0.001;
    EXPECT_NEAR(feedback.GetValue(250), -0.125, 1e-12);
}

} // namespace
} // namespace Nuvrel::Audio::DSP::Algorithm
