/*
 * Loads models with one or a few objects and checks what each element creates: its ranges, texts
 * and defaults, and how it reacts to later changes. Objects are reached by id, and their parts by
 * names derived from it, such as "gain.info" or "smooth.enabled". Histories and animators depend
 * on time, which stands still until Pass moves the clock and the timers together. Warnings matter
 * here as well, because a contradictory or malformed attribute is expected to leave the load
 * successful.
 */
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/foundation/ManualClock.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;
using Core::MessageLevel;
using DataModel::Objects::EParamType;

class ObjectElements : public Testing::CModelLoadingFixture
{
protected:
    const IConstParamInfo& Info(const char* id) const { return Get<const IConstParamInfo>(id); }

    // Takes the id of an info object, not of the parameter, and formats the given number without
    // setting it anywhere. The text can therefore be checked for a value outside the range, such
    // as 1250 for a parameter without a maximum.
    std::string Shown(const char* infoId, double value) const
    {
        return Info(infoId).GetValueToText().ValueToText(value).GetCString();
    }

    // The clock has to go first: a timer that fires during the second call then already finds the
    // new time.
    void Pass(int milliseconds)
    {
        clock.Advance(milliseconds);
        timers.Advance(milliseconds);
    }

    Testing::CManualClock clock;
};

TEST_F(ObjectElements, AParameterTakesItsDescriptorAndStartsAtItsDefault)
{
    ASSERT_TRUE(Load("<PARAM id='gain' type='integer' min='-6' max='12' default='3' unit='dB' name='Gain' comment='c'/>"
                     "<PARAM id='bare'/><PARAM id='switch' type='boolean' min='-1'/>"));

    const IConstParamInfo& gain = Info("gain.info");
    EXPECT_EQ(gain.GetType(), EParamType::Integer);
    EXPECT_STREQ(gain.GetUnit(), "dB");
    EXPECT_STREQ(gain.GetName(), "Gain");
    EXPECT_STREQ(gain.GetComment(), "c");
    EXPECT_THAT((std::array{Value("gain.min"), Value("gain"), Value("gain.max")}), ElementsAre(-6, 3, 12));
    // Without min and max both bounds are 0. A boolean gets 1 as its maximum and keeps the minimum
    // it was given.
    EXPECT_THAT((std::array{Value("bare.min"), Value("bare.max")}), ElementsAre(0, 0));
    EXPECT_THAT((std::array{Value("switch.min"), Value("switch.max")}), ElementsAre(-1, 1));
}

TEST_F(ObjectElements, TheListOfAnEnumerationDecidesItsRangeAndCanBeChanged)
{
    ASSERT_TRUE(Load("<PARAM id='mode' type='enumeration' min='1' enum_values='Flow;Loop;Trigger'/>"
                     "<CURVE id='c' x_type='enumeration' x_max='1' x_enum_values='L;R'/>"));
    EXPECT_THAT(GetMessages(MessageLevel::Warning), IsEmpty());
    // The maximum follows from the list: 1 + 3 entries - 1 = 3. Values count from the minimum, so
    // 2 is the second entry. The curve's x_max of 1 agrees with two entries from 0, which is why
    // no warning is expected.
    EXPECT_EQ(Value("mode.max"), 3);
    EXPECT_EQ(Shown("mode.info", 2), "Loop");
    EXPECT_EQ(Text("cx_.enum_values"), "L;R");

    // The list is an object of its own, and a new text in it has to show in the formatted values
    // at once.
    Get<ICaptureString>("mode.enum_values").SetValue("a;b;c");
    EXPECT_EQ(Shown("mode.info", 2), "b");
}

TEST_F(ObjectElements, AMaximumThatContradictsTheEnumerationIsAWarning)
{
    ASSERT_TRUE(Load("<PARAM id='mode' type='enumeration' max='5' enum_values='a;b;c'/>"));
    // Three entries from 0 end at 2, so the list wins over the 5 in the attribute.
    EXPECT_EQ(Value("mode.max"), 2);
    EXPECT_THAT(GetMessages(MessageLevel::Warning),
                ElementsAre("the number of values in the enumeration list is different from specified min/max range"));
}

TEST_F(ObjectElements, TheValueFormatShapesTheText)
{
    // Without a format there is one decimal, while an empty format gives six. In '+08.1' the width
    // of 8 includes the sign and the point. With a suffix 1250 is scaled to 1.25 before the
    // decimals are applied, and one significant digit rounds it to 1000.
    const std::pair<std::string, const char*> cases[] = {
        {"", "1250.0"},
        {"value_format='.2'", "1250.00"},
        {"value_format=''", "1250.000000"},
        {"value_format='+08.1'", "+01250.0"},
        {"content='[{value}]' drop_trailing_zeros='true'", "[1250]"},
        {"value_format='.2' value_suffix='true' add_space_after_value='true'", "1.25 k"},
        {"significant_digits='1'", "1000.0"},
    };
    for (const auto& [attributes, shown] : cases)
    {
        model.ClearObjects();
        ASSERT_TRUE(Load("<PARAM id='p' " + attributes + "/>"));
        EXPECT_EQ(Shown("p.info", 1250), shown) << attributes;
    }
    // The log is not cleared between the cases, so this one check covers them all.
    EXPECT_THAT(GetMessages(MessageLevel::Warning), IsEmpty());
}

TEST_F(ObjectElements, AnyOtherFormatIsAWarningAndKeepsTheDefault)
{
    // These go beyond flags, width and precision, put them in the wrong order, or ask for a huge
    // width or precision. Each must be turned down as a whole, since a part that was kept would
    // change the "2.0" below.
    for (const std::string format : {"1s%n", "x", ".2e", "1.2.3", "2000000000", ".1000", "2-", "1f%%"})
    {
        model.ClearObjects();
        // The exact match below expects one warning, so those of earlier formats must be gone.
        log.Clear();
        ASSERT_TRUE(Load("<PARAM id='p' value_format='" + format + "'/>"));
        EXPECT_EQ(Shown("p.info", 2), "2.0");
        EXPECT_THAT(GetMessages(MessageLevel::Warning),
                    ElementsAre("PARAM, '" + format + "' : Invalid value format. Using default."));
    }
}

TEST_F(ObjectElements, StringsAndCurvesStartAtTheirDefaults)
{
    ASSERT_TRUE(Load("<STRING id='s' default='hello' name='Title'/>"
                     "<CURVE id='c' x_max='8' x_unit='s' y_max='4' y_default='3' value_format='.0'/>"));

    EXPECT_EQ(Text("s"), "hello");
    EXPECT_STREQ(Get<ICaptureString>("s").GetInfo().GetDefault(), "hello");
    EXPECT_STREQ(Get<ICaptureString>("s").GetInfo().GetName(), "Title");
    // A curve's default is a height that holds along the whole x axis, so 7 is as good a place as
    // another.
    EXPECT_EQ(CurveAt("c", 7), 3);
    EXPECT_EQ(Info("c.x_info").GetMax(), 8);
    EXPECT_EQ(Info("c.y_info").GetMax(), 4);
    // The value_format of a curve shapes its y values.
    EXPECT_EQ(Shown("c.y_info", 2), "2");
}

TEST_F(ObjectElements, FormulasFollowTheObjectsTheyNameWhereverThoseAreDeclared)
{
    ASSERT_TRUE(LoadUsed("<FORMULA_PARAM id='sum' formula='line(2) + plane(5, 1)' exposed='true'/>"
                         "<FORMULA_CURVE id='line' variable='t' formula='t * slope'/>"
                         "<FORMULA_SURFACE id='plane' x_variable='u' y_variable='v' formula='u - v * slope' z_max='9'/>"
                         "<PARAM id='slope' max='10' default='1'/>"));
    // With a slope of 1, line(2) is 2 and plane(5, 1) is 5 - 1 = 4. With a slope of 3 they are 6
    // and 5 - 3 = 2. The change reaches sum through both functions, though sum does not name slope
    // itself.
    EXPECT_EQ(Value("sum"), 6);

    Set("slope", 3);
    EXPECT_EQ(Value("sum"), 8);
    EXPECT_EQ(Get<IConstCaptureSurface>("plane").GetInfo().GetZInfo().GetMax(), 9);
    EXPECT_EQ(model.GetObjects().FindParam("sum", false), nullptr);
}

TEST_F(ObjectElements, ValueParametersReadAFunctionAtOtherParameters)
{
    ASSERT_TRUE(LoadUsed("<CURVE_VALUE_PARAM id='onCurve' curve_id='c' x_param_id='a'/>"
                         "<SURFACE_VALUE_PARAM id='onSurface' surface_id='s' x_param_id='b' y_param_id='d'/>"
                         "<EXPOSED_OBJECTS object_ids='onCurve;onSurface'/>"
                         "<FORMULA_CURVE id='c' formula='x * x'/><FORMULA_SURFACE id='s' formula='x - y'/>"
                         "<PARAM id='a' max='9'/><PARAM id='b' max='9' default='7'/><PARAM id='d' max='9'/>"));
    // c is read at 3, giving 9, and s at the default 7 of b and the 2 of d, giving 5. Both value
    // parameters stand before the functions and parameters they name.
    Set("a", 3);
    Set("d", 2);
    EXPECT_EQ(Value("onCurve"), 9);
    EXPECT_EQ(Value("onSurface"), 5);
}

TEST_F(ObjectElements, AHistoryRecordsItsParameterUnlessPaused)
{
    ASSERT_TRUE(
        LoadUsed("<PARAM id='p' max='10' default='1'/><EXPOSED_OBJECTS object_ids='h;h.paused'/>"
                 "<CURVE_FROM_PARAM_OVER_TIME id='h' param_id='p' refresh_time_ms='20' paused='true' name='n'/>"));
    // The timer runs even while the history is paused; pausing just keeps new values out. The x
    // axis is in seconds and ends at 0, the present, so the default length is 5 seconds.
    EXPECT_THAT(timers.GetPeriods(), ElementsAre(20));
    EXPECT_EQ(Get<IConstCaptureCurve>("h").GetInfo().GetXInfo().GetMin(), -5);
    EXPECT_STREQ(Get<IConstCaptureCurve>("h").GetInfo().GetName(), "n");

    Set("p", 4);
    Pass(20);
    // Still the 1 that p had when the model was loaded.
    EXPECT_EQ(CurveAt("h", 0), 1);

    Set("h.paused", 0);
    Pass(20);
    Pass(20);
    EXPECT_EQ(CurveAt("h", 0), 4);
}

// A link passes on every move of its source, and the history's period is a whole number of milliseconds: a real
// source that moves within one millisecond writes the period that the history has, again and again.
TEST_F(ObjectElements, AHistoryKeepsRecordingWhileALinkWritesThePeriodItHas)
{
    ASSERT_TRUE(LoadUsed("<PARAM id='p' max='10'/><PARAM id='speed' min='10' max='100' default='20'/>"
                         "<EXPOSED_OBJECTS object_ids='h;h.refresh_time_ms'/>"
                         "<CURVE_FROM_PARAM_OVER_TIME id='h' param_id='p' refresh_time_ms='20'/>"
                         "<PARAM_LINK from='speed' to='h.refresh_time_ms'/>"));
    Set("p", 4);
    Pass(20);
    Set("p", 7);
    // Each speed is cut, not rounded, to 20. The steps of 10 ms are shorter than the period, so a
    // timer that started anew on each write would never fire, and the 7 would not be recorded.
    for (const double speed : {20.2, 20.5, 20.8, 20.4, 20.9, 20.1})
    {
        Set("speed", speed);
        Pass(10);
    }
    EXPECT_THAT(timers.GetPeriods(), ElementsAre(20));
    EXPECT_EQ(CurveAt("h", 0), 7);
    // The 4 was recorded at 20 ms and the time is now 20 + 6 * 10 = 80 ms, which puts it at -0.06
    // seconds.
    EXPECT_NEAR(CurveAt("h", -0.06), 4, 1e-6) << "The first sample is still there";
}

TEST_F(ObjectElements, ASurfaceHistoryRecordsItsCurve)
{
    ASSERT_TRUE(LoadUsed("<FORMULA_CURVE id='c' formula='2 * x' x_max='4'/>"
                         "<SURFACE_FROM_CURVE_OVER_TIME id='h' curve_id='c' duration_ms='1000' exposed='true'/>"));
    Pass(100);
    Pass(100);

    const auto& history = Get<IConstCaptureSurface>("h");
    // Time runs along x, so 1000 ms reach back to -1. The curve's own x becomes y: at 3 it is 2 *
    // 3 = 6.
    EXPECT_EQ(history.GetInfo().GetXInfo().GetMin(), -1);
    EXPECT_EQ(history.GetValue().GetValue(0, 3), 6);
}

TEST_F(ObjectElements, AnAnimatorGlidesItsTargetWhileEnabled)
{
    ASSERT_TRUE(Load("<PARAM_ANIMATOR id='smooth' param_id='p' duration_ms='100' refresh_time_ms='25'/>"
                     "<PARAM id='p' max='8'/>"));
    Set("smooth", 8);
    Pass(25);
    // A quarter of the 100 ms has passed, so p is a quarter of the way from 0 to 8.
    EXPECT_NEAR(Value("p"), 2, 1e-6);
    Pass(100);

    // A disabled animator hands its value on at once, without a timer. In a disabled model it
    // hands on nothing, and p keeps the 1.
    Set("smooth.enabled", 0);
    Set("smooth", 1);
    EXPECT_EQ(Value("p"), 1);

    model.SetEnabled(false);
    Set("smooth", 5);
    EXPECT_EQ(Value("p"), 1);
}

TEST_F(ObjectElements, AScriptHostHearsOfChangesAndOfTheFinishedModel)
{
    struct CHost : IScriptHost
    {
        std::unique_ptr<Core::INotify> CreateValueChangedCommand(const char* id, const char* script) override
        {
            // The command runs long after this call, so it keeps its own copy of the id and the
            // script instead of the pointers. It also holds the host, which must outlive the
            // connected objects.
            return Core::MakeCommand<Core::ICommand>([this, call = std::string(id) + ":" + script] { trace += call; });
        }
        void OnModelParsed(ISkinModel& parsed) override { trace += parsed.IsEnabled() ? "late " : "parsed "; }

        std::string trace;
    } host;

    CSkinModelFactory scripted(log, parser, model, nullptr, &host);
    ASSERT_TRUE(scripted.ParseMemory(Wrap("<PARAM id='p' max='2' on_value_changed_script='go()'/>"), false));
    Set("p", 1);
    model.DisconnectObjects();
    Set("p", 2);
    // The host hears of the model before it is enabled, or the trace would say "late". The load
    // itself runs no script, and neither does the change after the objects were disconnected.
    EXPECT_EQ(host.trace, "parsed p:go()");
}
} // namespace
} // namespace Nuvrel::AppEngine
