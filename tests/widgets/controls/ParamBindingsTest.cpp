/*
 * Checks how an axis turns parameter values into positions and back, and how controls and text
 * viewers use it to read and write a parameter. The axis tests run tables of options, each set up
 * by a small function, against parameter descriptors. An axis refers to its descriptor and sees
 * later changes in it. The control tests cover limits, the fine mode, captures and typed text,
 * including what happens when a control moves to another parameter.
 */
#include "datamodel/capture/CaptureParam.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"
#include "widgets/controls/ParamControl.h"
#include "widgets/controls/ParamTextControl.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Nuvrel::DataModel::Controls
{
namespace
{

using namespace Objects;
using namespace Testing;

CParamInfo IntegerInfo(double maximum, double defaultValue = 0)
{
    return {EParamType::Integer, 0, maximum, defaultValue};
}

/// Bit for bit, or both NaN.
void ExpectSameBits(double actual, double expected, const char* name)
{
    // NaN has many bit patterns, so it is checked apart. Comparing bits for the rest tells 0 from
    // -0, which a plain comparison takes as equal.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << name;
    else
        EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
            << name << ' ' << expected;
}

TEST(Axis, MapsBothWaysThroughEachOption)
{
    // Each pair is checked in both directions. On 20 to 20000 the value 5015 lies at 4995 / 19980
    // = 0.25, and on a logarithmic scale 200 is one decade of three. The curve leads from position
    // to value, so the square root needs 0.0625 to reach 0.25. Zoom 2 with offset 0.5 puts the
    // minimum at 0 * 2 - 0.5 = -0.5.
    const struct
    {
        const char* name;
        void (*configure)(IParamViewerConfig&);
        double value, position;
    } cases[] = {
        {"linear", [](auto&) {}, 5015, 0.25},
        {"own scale", [](auto& axis) { axis.SetUseParameterCurve(false); }, 5015, 0.25},
        {"log", [](auto& axis) { axis.SetLogScale(true); }, 200, 1.0 / 3},
        {"reverse", [](auto& axis) { axis.SetReverse(true); }, 5015, 0.75},
        {"curve", [](auto& axis) { axis.SetResponseCurve(EParamValueCurve::SquareRoot); }, 5015, 0.0625},
        {"zoom", [](auto& axis) { axis.SetZoom(2), axis.SetOffset(0.5); }, 20, -0.5},
        {"steps", [](auto& axis) { axis.SetPositionsCount(5); }, 5015, 0.25},
    };
    const CParamInfo info = RealInfo(20, 20000);
    for (const auto& [name, configure, value, position] : cases)
    {
        CParamViewerConfig axis(info);
        configure(axis);
        // Without the limit to 0..1, as the zoom case lies outside it.
        EXPECT_NEAR(axis.ValueToPosition(value, false), position, 1e-12) << name;
        EXPECT_NEAR(axis.PositionToValue(position), value, 1e-9) << name;
    }
}

/// What IsMonotone promises of the positions of `numbers`: among those that are numbers, the order of the values or
/// its reverse throughout, and NaN only of NaN and the infinities.
void ExpectMonotone(const IParamViewerConfig& axis, const std::vector<double>& numbers, const char* name)
{
    // Every pair of numbers sets at most one of these flags; a mapping that keeps one direction
    // never sets both.
    bool rises = false;
    bool falls = false;
    for (const double first : numbers)
    {
        const double from = axis.ValueToPosition(first, false);
        // A finite number must have a position; only NaN and the infinities may go without.
        EXPECT_TRUE(!std::isnan(from) || !std::isfinite(first)) << name << ' ' << first;
        for (const double second : numbers)
        {
            // Equal positions set neither flag, so values that fall onto the same step do not
            // count against the order.
            const double to = axis.ValueToPosition(second, false);
            if (first < second && !std::isnan(from) && !std::isnan(to))
                (from < to ? rises : falls) |= from != to;
        }
    }
    EXPECT_FALSE(rises && falls) << name;
}

TEST(Axis, MapsManyNumbersAtOnceAsEachAloneAndKeepsTheOrderThatItPromises)
{
    using enum EParamType;
    // Each option is tried on each descriptor below, so that the mapping of many numbers meets the
    // same combinations as the mapping of one.
    const struct
    {
        const char* name;
        void (*configure)(IParamViewerConfig&);
    } options[] = {
        {"linear", [](auto&) {}},
        {"own scale", [](auto& axis) { axis.SetUseParameterCurve(false); }},
        {"log", [](auto& axis) { axis.SetLogScale(true); }},
        {"reverse", [](auto& axis) { axis.SetReverse(true); }},
        {"curve", [](auto& axis) { axis.SetResponseCurve(EParamValueCurve::SquareRoot); }},
        {"zoom", [](auto& axis) { axis.SetZoom(2), axis.SetOffset(0.5); }},
        // Without zoom an offset leaves a term of zero, which is negative for a negative offset and NaN for an
        // infinite one: only a positive zero leaves every number as it is.
        {"no zoom, negative offset", [](auto& axis) { axis.SetOffset(-0.5); }},
        {"no zoom, infinite offset", [](auto& axis) { axis.SetOffset(std::numeric_limits<double>::infinity()); }},
        {"reversed steps", [](auto& axis) { axis.SetReverse(true), axis.SetPositionsCount(5); }},
        {"curve and steps",
         [](auto& axis) { axis.SetResponseCurve(EParamValueCurve::Square), axis.SetPositionsCount(7); }},
        {"steps", [](auto& axis) { axis.SetPositionsCount(5); }},
        {"one position", [](auto& axis) { axis.SetPositionsCount(1); }},
        {"all together",
         [](auto& axis) {
             axis.SetReverse(true), axis.SetZoom(3), axis.SetOffset(0.25), axis.SetPositionsCount(44101);
         }},
    };
    // Takes in the parameter types, a range without any width, and parameters that bring a
    // logarithmic mapping of their own.
    const CParamInfo descriptors[] = {
        RealInfo(20, 20000),
        {Integer, -3, 7, 0},
        {Boolean, 0, 1, 0},
        {Momentary, 2, 5, 2},
        RealInfo(4, 4),
        // Spans of powers of two, one of them too small for its reciprocal to be a number.
        RealInfo(-1, 1),
        RealInfo(-0.75, 0.25),
        RealInfo(0, 0x1p-1030),
        {Real, 20, 20000, 20, "", "", "", nullptr, std::make_unique<CLogPositionMapper>(Real, 20, 20000)},
        {Integer, 1, 64, 1, "", "", "", nullptr, std::make_unique<CLogPositionMapper>(Integer, 1, 64)},
    };
    // Inside and outside the range, halves, zeros of both signs, and what is not a number at all.
    const std::vector<double> numbers = {5015,
                                         0.25,
                                         200,
                                         1.0 / 3,
                                         -0.5,
                                         20,
                                         20000,
                                         0.3,
                                         -1,
                                         1e9,
                                         2.5,
                                         -2.5,
                                         0.5,
                                         0,
                                         -0.0,
                                         1,
                                         4,
                                         1e-300,
                                         std::numeric_limits<double>::infinity(),
                                         -std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::quiet_NaN()};
    for (const CParamInfo& info : descriptors)
    {
        for (const auto& [name, configure] : options)
        {
            CParamViewerConfig axis(info);
            configure(axis);
            // An axis that makes no promise is not checked for order, only for agreement below.
            if (axis.IsMonotone())
                ExpectMonotone(axis, numbers, name);
            for (const bool clamp : {false, true})
            {
                // The mapping overwrites its input, so each pass works on a fresh copy and
                // `numbers` keeps the originals for comparison.
                std::vector<double> positions = numbers;
                axis.ValuesToPositions(positions, clamp);
                for (std::size_t index = 0; index < numbers.size(); ++index)
                    ExpectSameBits(positions[index], axis.ValueToPosition(numbers[index], clamp), name);
            }
            // The same numbers serve as positions here, so many of them lie far outside 0..1.
            std::vector<double> values = numbers;
            axis.PositionsToValues(values);
            for (std::size_t index = 0; index < numbers.size(); ++index)
                ExpectSameBits(values[index], axis.PositionToValue(numbers[index]), name);
        }
    }
}

TEST(Axis, PromisesTheOrderOfValuesWhereItsMappingIsLinear)
{
    // Reverse, zoom and steps keep the promise on a linear parameter. The logarithmic scale and
    // the curve do not get it, nor does an infinite zoom, where zero times infinity would make NaN
    // of a finite value.
    const struct
    {
        const char* name;
        void (*configure)(IParamViewerConfig&);
        bool monotone;
    } cases[] = {
        {"linear", [](auto&) {}, true},
        {"own scale", [](auto& axis) { axis.SetUseParameterCurve(false); }, true},
        {"reversed, zoomed steps",
         [](auto& axis) { axis.SetReverse(true), axis.SetZoom(3), axis.SetOffset(0.25), axis.SetPositionsCount(5); },
         true},
        {"log", [](auto& axis) { axis.SetLogScale(true); }, false},
        {"curve", [](auto& axis) { axis.SetResponseCurve(EParamValueCurve::Square); }, false},
        {"infinite zoom", [](auto& axis) { axis.SetZoom(std::numeric_limits<double>::infinity()); }, false},
    };
    const CParamInfo linear = RealInfo(-1, 1);
    for (const auto& [name, configure, monotone] : cases)
    {
        CParamViewerConfig axis(linear);
        configure(axis);
        EXPECT_EQ(axis.IsMonotone(), monotone) << name;
    }
    // Here the parameter's own mapping is logarithmic, so the promise is missing although no
    // option of the axis is set.
    CParamInfo logarithmic{EParamType::Real,
                           20,
                           20000,
                           20,
                           "",
                           "",
                           "",
                           nullptr,
                           std::make_unique<CLogPositionMapper>(EParamType::Real, 20, 20000)};
    EXPECT_FALSE(CParamViewerConfig(logarithmic).IsMonotone());
}

TEST(Axis, ALogarithmicAxisSurvivesNegativeValuesAndAMinimumOfZero)
{
    CParamInfo info = RealInfo(1, 10);
    CParamViewerConfig axis(info);
    axis.SetLogScale(true);
    // A negative value has no logarithm; with the limit it lands on the lower end.
    EXPECT_EQ(axis.ValueToPosition(-1, true), 0);
    // From zero no logarithmic scale can start, so both directions fall back to fixed results:
    // position 0, and the minimum as value.
    info.SetMin(0);
    EXPECT_EQ(axis.ValueToPosition(5, false), 0);
    EXPECT_EQ(axis.PositionToValue(0.5), 0);
}

TEST(Axis, HasNoMorePositionsThanItsParameterHasValues)
{
    CParamInfo info = IntegerInfo(10);
    CParamViewerConfig axis(info);
    axis.SetPositionsCount(20);
    // Whole numbers from 0 to 10 are eleven values, so the twenty asked for are cut to 11.
    EXPECT_EQ(axis.GetPositionsCount(), 11);
    // The axis follows its descriptor: a maximum of 4 leaves five positions, and these remain when
    // the type turns to Real.
    info.SetMax(4);
    info.SetType(EParamType::Real);
    EXPECT_EQ(axis.GetPositionsCount(), 5);
    // 1.4 / 4 = 0.35, and the nearest of the five positions is 0.25.
    EXPECT_EQ(axis.ValueToPosition(1.4, true), 0.25);

    axis.SetPositionsCount(0);
    // Without any position, every place on the axis would have to share one value; the minimum is
    // what comes back.
    EXPECT_EQ(axis.PositionToValue(0.9), 0);
    // From 0 to INT_MAX there is one value more than an int can count, so the parameter is treated
    // as continuous.
    EXPECT_EQ(CParamViewerConfig(IntegerInfo(INT_MAX)).GetPositionsCount(), continuousPositions);
}

TEST(Axis, ATwoStateParameterHasTwoPositionsAndTakesTheNearerEnd)
{
    for (const EParamType type : {EParamType::Boolean, EParamType::Momentary})
    {
        const CParamInfo info(type, 0, 1, 0);
        CParamViewerConfig axis(info);
        EXPECT_EQ(axis.GetPositionsCount(), 2);
        EXPECT_EQ(axis.ValueToPosition(0.3, true), 0);
        EXPECT_EQ(axis.ValueToPosition(0.7, true), 1);
        // Exactly halfway goes to the upper end, and anything below it to the lower.
        EXPECT_EQ(axis.PositionToValue(0.5), 1);
        EXPECT_EQ(axis.PositionToValue(0.49), 0);
    }
}

TEST(Axis, ZoomSubdividesStepsButNotAContinuum)
{
    const CParamInfo info = RealInfo();
    CParamViewerConfig axis(info);
    axis.EnablePositionsZoom(true);
    axis.SetZoom(1000);
    // With no steps to divide, even a zoom of 1000 leaves the axis continuous.
    EXPECT_EQ(axis.GetEffectivePositionsCount(), continuousPositions);

    axis.SetPositionsCount(11);
    axis.SetPositionsZoomBaseFactor(10);
    // Eleven positions have ten steps; divided by 1000 they give 10 * 1000 + 1 = 10001. One
    // screenful at that zoom again shows 11.
    EXPECT_EQ(axis.GetEffectivePositionsCount(), 10001);
    EXPECT_EQ(axis.GetVisiblePositionsCount(), 11);
    axis.SetMaxPositionsZoom(4);
    // The division is now limited to 4, thus 10 * 4 + 1 = 41.
    EXPECT_EQ(axis.GetEffectivePositionsCount(), 41);
}

TEST(ParamControl, WritesClampedPositionsUnlessDisabledAndAnnouncesOnlyMoves)
{
    CCaptureParam param(IntegerInfo(10, 5));
    CParamControl control(param);
    CEventCounter moves(control.GetPositionChangedEventProvider());
    // Limited to 1, which is the maximum of 10.
    control.SetNormalizedValue(1.7);
    EXPECT_EQ(param.GetValue(), 10);
    // 0.34 of 10 is 3.4, which goes to the nearest step, 3.
    control.SetNormalizedValue(0.34);
    EXPECT_EQ(param.GetValue(), 3);
    // 3.2 still belongs to step 3, so the position stays at 0.3 and only the two earlier writes
    // count as moves.
    param.SetValue(3.2);
    EXPECT_EQ(moves.TakeCount(), 2);

    control.SetEnabled(false);
    // A disabled control ignores both the write and the reset, so the position is still 0.3
    // afterwards.
    control.SetNormalizedValue(1);
    control.ResetToDefault();
    EXPECT_EQ(control.GetNormalizedValue(), 0.3);
    control.SetEnabled(true);
    control.ResetToDefault();
    EXPECT_EQ(param.GetValue(), 5);
}

TEST(ParamControl, FineModeAlwaysGivesTheCountBack)
{
    CCaptureParam real(RealInfo());
    CParamControl control(real);
    control.SetPositionsCount(11);
    control.SetFineMode(true);
    // Fine mode divides each of the ten steps by a factor, ten at first: 10 * 10 + 1 = 101. A
    // factor changed while the mode is on takes effect at once: 10 * 3 + 1 = 31.
    EXPECT_EQ(control.GetPositionsCount(), 101);
    control.SetFineFactor(3);
    EXPECT_EQ(control.GetPositionsCount(), 31);
    control.SetFineMode(false);
    EXPECT_EQ(control.GetPositionsCount(), 11);

    // The positions zoom would multiply the fine count once more.
    control.EnablePositionsZoom(true);
    // Zoomed in with the positions zoom on, the control refuses the fine mode and keeps its count.
    control.SetZoom(4);
    control.SetFineMode(true);
    EXPECT_FALSE(control.IsFineMode());
    EXPECT_EQ(control.GetPositionsCount(), 11);
    control.SetZoom(1);

    // The factor is still 3, so the fine mode would need 31 positions, but 0 to 20 has only 21
    // values. It is refused and the count stays 11.
    CCaptureParam coarse(IntegerInfo(20));
    control.Connect(coarse);
    control.SetFineMode(true);
    EXPECT_FALSE(control.IsFineMode());
    EXPECT_EQ(control.GetPositionsCount(), 11);
}

TEST(ParamControl, FineModeEndingOnAParameterWithFewerStepsKeepsEachOfThem)
{
    CCaptureParam real(RealInfo());
    CParamControl control(real);
    control.SetPositionsCount(11);
    control.SetFineMode(true);

    CCaptureParam steps(IntegerInfo(4));
    // Connects while the fine mode is still on, so its count of 101 meets a parameter with five
    // values.
    control.Connect(steps);
    EXPECT_EQ(control.GetPositionsCount(), 5);
    // Ending the mode must not bring back the 11 positions from before, as they would not match
    // the five values.
    control.SetFineMode(false);
    EXPECT_EQ(control.GetPositionsCount(), 5);
    control.SetNormalizedValue(1);
    EXPECT_EQ(steps.GetValue(), 4);
    control.SetNormalizedValue(0.5);
    EXPECT_EQ(steps.GetValue(), 2);
}

TEST(ParamControl, AGestureEndsEvenWhenTheControlIsReboundOrDestroyed)
{
    CCaptureParam first(RealInfo());
    CCaptureParam second(RealInfo());
    CCaptureRecorder events(first);
    // A viewer of the same parameter: it can see that the parameter is captured, but the capture
    // is not its own.
    const CParamViewer bystander(first);
    {
        CParamControl control(first);
        control.BeginCapture();
        // A nested begin on the same control; the parameter still reports a single "begin".
        control.BeginCapture();
        EXPECT_TRUE(bystander.GetParamCapture().IsCaptured());
        EXPECT_FALSE(bystander.IsCaptured());

        // Rebinding ends the capture on `first` completely, although it was begun twice and never
        // ended by the caller.
        control.Connect(second);
        control.BeginCapture();
        // The control is now destroyed with this capture open, and its destruction has to end it
        // on `second`.
        EXPECT_TRUE(second.IsCaptured());
    }
    EXPECT_EQ(events.Take(), "begin end");
    EXPECT_FALSE(second.IsCaptured());
}

TEST(ParamTextControl, WritesOnlyWhatWasReallyTyped)
{
    // The text shown for 0.126 is "0.13 ms". Entering that same text must not round the value to
    // 0.13, so 0.126 stays. A 7 is limited to the maximum of 1, and input that is not a usable
    // number leaves the value and restores the text.
    const struct
    {
        const char* typed;
        double value;
        const char* shown;
    } cases[] = {{"0.5", 0.5, "0.50 ms"},
                 {"7", 1, "1.00 ms"},
                 {"0.13 ms", 0.126, "0.13 ms"},
                 {"nan", 0.126, "0.13 ms"},
                 {"loud", 0.126, "0.13 ms"}};
    for (const auto& [typed, value, shown] : cases)
    {
        CCaptureParam param(CParamInfo(EParamType::Real, 0, 1, 0.126, "Delay", "ms"));
        CParamTextControl control(param);
        control.SetValue(typed);
        EXPECT_EQ(param.GetValue(), value) << typed;
        EXPECT_STREQ(control.GetValue(), shown) << typed;
    }
}

TEST(ParamTextViewer, FollowsTheValueTheDescriptorTheTemplateAndTheCapture)
{
    CCaptureParam param(EnumInfo("Flow;Loop;Trigger"));
    CParamTextViewer viewer(param);
    CCaptureRecorder events(viewer);
    viewer.GetConverter().SetTextTemplate("{text_value} ({value}{unit})");
    param.BeginCapture();
    param.SetValue(2);
    param.GetInfo().SetUnit("x");
    EXPECT_STREQ(viewer.GetValue(), "Trigger (2x)");
    // In order: the template, the begin of the capture, the value and the unit. The capture is
    // reported though the viewer did not start it.
    EXPECT_EQ(events.Take(), "value begin value value");
}

} // namespace
} // namespace Nuvrel::DataModel::Controls
