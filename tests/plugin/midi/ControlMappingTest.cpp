/*
 * Checks the two functions that turn a control value from 0 to 1 into a parameter value and back.
 * On the way in, the curve bends the control value first, then the result is placed between the
 * setting's ends on the parameter's own scale, which may be logarithmic. The way back undoes both
 * steps and limits the result to 0 to 1. Reversed, empty and damaged ranges are covered too.
 */
#include "plugin/midi/ControlMapping.h"
#include "support/datamodel/ParamInfos.h"

#include <gtest/gtest.h>

#include <limits>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace DataModel::Objects;
using namespace Testing;
using enum EParamValueCurve;

constexpr double tolerance = 1e-9;

// The minimum may be above the maximum; the control then works in reverse.
CMIDICCSetting MakeSetting(double minimum, double maximum, EParamValueCurve curve = Linear)
{
    CMIDICCSetting setting;
    setting.SetMin(minimum);
    setting.SetMax(maximum);
    setting.SetCurve(curve);
    return setting;
}

// Spans three decades on a logarithmic scale, so equal steps of the control multiply the frequency
// instead of adding to it.
CParamInfo FrequencyInfo()
{
    return {EParamType::Real,
            10,
            10000,
            10,
            "",
            "",
            "",
            nullptr,
            std::make_unique<CLogPositionMapper>(EParamType::Real, 10, 10000)};
}

TEST(ControlMapping, CurveAndRangeActOnTheScaleOfTheParameter)
{
    // All cases use a control value of 0.25. Linear gives 100 + 0.25 * 160 = 140, the square root
    // makes it 0.5 and gives 180, the square makes it 0.0625 and gives 110, and the reversed range
    // gives 260 - 40 = 220. For the frequency, 0.5 is halfway between 10 and 1000 on the
    // logarithmic scale, which is 100. The enum gets 0.75, rounded to 1.
    const struct
    {
        CParamInfo info;
        CMIDICCSetting setting;
        double valueAtAQuarter;
    } cases[] = {
        {RealInfo(0, 300), MakeSetting(100, 260), 140},
        {RealInfo(0, 300), MakeSetting(100, 260, Log0), 140},
        {RealInfo(0, 300), MakeSetting(100, 260, SquareRoot), 180},
        {RealInfo(0, 300), MakeSetting(100, 260, Square), 110},
        {RealInfo(0, 300), MakeSetting(260, 100), 220},
        {RealInfo(0, 300), MakeSetting(70, 70), 70},
        {FrequencyInfo(), MakeSetting(10, 1000, SquareRoot), 100},
        {EnumInfo("a;b;c;d"), MakeSetting(0, 3), 1},
    };
    for (const auto& [info, setting, value] : cases)
    {
        EXPECT_NEAR(MapControlToParamValue(info, setting, 0.25), value, tolerance);
    }
}

TEST(ControlMapping, EveryCurveComesBackToItsControlValue)
{
    for (int curve = 0; curve < responseCurveCount; ++curve)
    {
        // A reversed range on a logarithmic parameter, so the way back has to undo the curve, the
        // direction and the scale together.
        const CMIDICCSetting setting = MakeSetting(8000, 50, static_cast<EParamValueCurve>(curve));
        for (const double control : {0.0, 0.1, 0.5, 0.9, 1.0})
        {
            const double value = MapControlToParamValue(FrequencyInfo(), setting, control);
            EXPECT_NEAR(MapParamToControlValue(FrequencyInfo(), setting, value), control, 1e-6) << curve;
        }
    }
}

TEST(ControlMapping, ValueOutsideTheRangeGivesTheNearerEnd)
{
    const CParamInfo info = RealInfo(0, 300);
    EXPECT_EQ(MapParamToControlValue(info, MakeSetting(100, 200), 250), 1);
    EXPECT_EQ(MapParamToControlValue(info, MakeSetting(100, 200), 50), 0);
    // In a reversed range 50 lies beyond the maximum of 100, so the nearer end is the one at
    // control value 1.
    EXPECT_EQ(MapParamToControlValue(info, MakeSetting(200, 100), 50), 1);
    EXPECT_EQ(MapParamToControlValue(info, MakeSetting(150, 150), 150), 0);
    // A range without width cannot be divided by, so the distance is measured against the whole
    // parameter: (225 - 150) / 300 = 0.25.
    EXPECT_NEAR(MapParamToControlValue(info, MakeSetting(150, 150), 225), 0.25, tolerance);
    EXPECT_EQ(MapParamToControlValue(info, MakeSetting(100, 200), std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(ControlMapping, DamagedRangeCannotDriveAParameterOutOfItsOwn)
{
    using Limits = std::numeric_limits<double>;
    // Besides values that are not finite or are huge, 0 is tried because it lies below both
    // parameters and has no logarithm.
    for (const double end : {Limits::quiet_NaN(), Limits::infinity(), -1e300, 1e300, 0.0})
    {
        for (const CParamInfo& info : {RealInfo(10, 10000), FrequencyInfo()})
        {
            const double value = MapControlToParamValue(info, MakeSetting(end, 100), 0.5);
            // Written as two comparisons that must hold, so a result that is not a number fails as
            // well.
            EXPECT_TRUE(value >= 10 && value <= 10000) << end << " gave " << value;
        }
    }
}

TEST(ControlMapping, OutputsShowTheMirroredNameOfACurve)
{
    EXPECT_STREQ(GetResponseCurveDisplayName(SquareRoot, false), "Fast 1");
    // An output goes from parameter to control and so runs the curve backwards: what is fast for
    // an input is slow for an output.
    EXPECT_STREQ(GetResponseCurveDisplayName(SquareRoot, true), "Slow 1");
    EXPECT_STREQ(GetResponseCurveDisplayName(Exp3, true), "Fast 5");
    EXPECT_STREQ(GetResponseCurveDisplayName(static_cast<EParamValueCurve>(13), true), "Linear");
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
