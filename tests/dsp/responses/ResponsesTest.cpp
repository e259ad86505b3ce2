/*
 * Checks the frequency responses of filters, which are functions of a frequency in hertz, and the
 * function that turns a gain into decibels. Single sections get their coefficients and
 * invSampleRate by hand, while the cascade takes its sections from a designed filter. Chained in a
 * composition, a response and the decibel function lead from frequency to gain to decibels in one
 * call. Trips through XML show what a document restores and what it is refused for.
 */
#include "dsp/responses/FilterCascadeGainResponse.h"
#include "dsp/responses/TodBFunction.h"
#include "foundation/runtime/ObjectsFactory.h"
#include "math/functions/FunctionsComposition.h"
#include "support/foundation/StoredStates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

TEST(CascadeResponse, IsThreeDecibelsDownAtTheCutOffAlsoWhenRecreatedFromADocument)
{
    // Odd orders cannot be built of second-order sections alone, so even and odd ones are both
    // run. A Butterworth filter halves the power at its cut-off whatever its order: 10 log10(0.5)
    // is -3.0103 dB.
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
        // Just above 24000 Hz, half the sample rate, the gain is 0. Its logarithm has no finite
        // value, so the lower limit of -90 comes out.
        EXPECT_EQ(decibels.GetValue(24001), -90) << order;
    }
}

TEST(SectionResponses, AreMadeByTheirClassAndStartFromTheirNeutralCoefficients)
{
    const struct
    {
        const char* classId;
        double atAnyFrequency;
    } cases[] = {{CBiquadGain::ClassId, 1},
                 {CBiquadPhaseShift::ClassId, 0},
                 {CMonoQuadGain::ClassId, 0},
                 {CMonoQuadPhaseShift::ClassId, 0},
                 {CFilterCascadeGainResponse::ClassId, 1}};
    for (const auto& [classId, atAnyFrequency] : cases)
    {
        SCOPED_TRACE(classId);
        const std::unique_ptr<Math::IFunction> response = Runtime::CreateObject<Math::IFunction>(classId);
        ASSERT_NE(response, nullptr);
        EXPECT_STREQ(response->GetClassId(), classId);
        EXPECT_EQ(response->GetValue(0), atAnyFrequency);
        EXPECT_EQ(response->GetValue(1e6), atAnyFrequency);
    }
    EXPECT_EQ(Runtime::CreateObject<Math::IFunction>("{f5a5c4cc-51d6-49ec-a269-a3b2b1e8037e}"), nullptr);
}

TEST(SectionResponses, AreComputedUpToHalfTheSampleRateAndZeroAbove)
{
    CBiquadGain biquad;
    biquad.coefficients = {.b0 = 0.5, .b1 = 0.5}; // Two-sample average: cos(pi f / rate).
    biquad.invSampleRate = 1 / 1000.0;
    CMonoQuadGain firstOrder;
    firstOrder.coefficients = {.b0 = 1, .a1 = 0.5}; // 1 / |1 - z / 2|.
    firstOrder.invSampleRate = 1 / 1000.0;
    CBiquadPhaseShift phase;
    phase.coefficients = {.b1 = 1}; // One sample of delay.
    phase.invSampleRate = 1 / 1000.0;

    // cos(pi * 250 / 1000) is cos(pi / 4), the root of one half; at 500 Hz the two samples cancel.
    EXPECT_NEAR(biquad.GetValue(250), std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(biquad.GetValue(500), 0, 1e-12);
    EXPECT_NEAR(firstOrder.GetValue(0), 2, 1e-12);
    // At half the sample rate a delay of one sample changes the sign, which leaves 1 / |1 + 0.5|.
    EXPECT_NEAR(firstOrder.GetValue(500), 2 / 3.0, 1e-12);
    // Phases are counted in whole turns: one sample of delay at 500 of 1000 Hz is half a turn.
    EXPECT_NEAR(phase.GetValue(500), 0.5, 1e-12);
    for (const Math::IFunction* response : std::initializer_list<const Math::IFunction*>{&biquad, &firstOrder, &phase})
        EXPECT_EQ(response->GetValue(500.001), 0);
}

TEST(TodBFunction, ConvertsWithinItsLimits)
{
    const CTodBFunction decibels(-200, 200);
    EXPECT_EQ(decibels.GetValue(1), 0);
    EXPECT_NEAR(decibels.GetValue(0.1), -20, 1e-12);
    EXPECT_EQ(decibels.GetValue(0), -200);
    EXPECT_EQ(decibels.GetValue(-1), -200);
    EXPECT_EQ(decibels.GetValue(std::nan("")), -200);
    EXPECT_EQ(decibels.GetValue(1e11), 200);
    EXPECT_EQ(CTodBFunction(10, -10).GetValue(1), -10);

    std::string document = Testing::ToXml(decibels);
    // Both names have five letters, so the document stays well formed and merely lacks the upper
    // limit. If the attribute were renamed, find would return npos and replace would throw, so the
    // test could not pass unnoticed.
    document.replace(document.find("maxdB"), 5, "other");
    CTodBFunction read(-200, 200);
    EXPECT_FALSE(Testing::FromXml(document, read));
    // A gain of 1e6 is 120 dB, well within 200. The 0 shows that the limits held before the failed
    // read are gone.
    EXPECT_EQ(read.GetValue(1e6), 0);
}

TEST(CascadeResponse, RefusesAnAbsurdCountOfSections)
{
    std::string document = Testing::ToXml(CFilterCascadeGainResponse());
    const std::string count = "filterCount=\"0\"";
    // Two billion still fits a signed 32-bit integer, so the number itself can be read; the
    // sections must stay empty all the same.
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
    // Two samples at 400 of 1000 Hz are 0.8 of a turn, which is not folded back to -0.2.
    EXPECT_NEAR(twoSamples.GetValue(400), 0.8, 1e-12);

    CMonoQuadPhaseShift feedback;
    feedback.coefficients = {.b0 = 1, .a1 = 1};
    feedback.invSampleRate = 0.001;
    EXPECT_NEAR(feedback.GetValue(250), -0.125, 1e-12);
}

} // namespace
} // namespace Nuvrel::Audio::DSP::Algorithm
