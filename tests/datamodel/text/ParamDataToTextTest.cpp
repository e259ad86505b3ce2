/*
 * Checks a converter that fills a template from a param descriptor as well as from the value, and
 * that reads typed text back. Reading tries the converter of the descriptor first and falls back
 * on the param type. The descriptor has to be set on the converter before its fields show anything
 * of it, and a clone starts without one.
 */
#include "datamodel/text/ParamDataToText.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <tuple>

namespace Nuvrel::DataModel::Objects
{
namespace
{
TEST(ParamDataToText, QuotesTheDescriptorWhichACloneForgets)
{
    CParamDataToText converter("%.1f", false, "{name}|{unit}|{comment}|{min}|{default}|{max}|{value}|{text_value}|{x}");
    Testing::CEventCounter changes(converter.GetEventProvider());
    converter.SetParamInfo(CParamInfo(EParamType::Integer, 1, 300, 20, "Delay", "ms", "Shift"));

    EXPECT_EQ(changes.GetCount(), 1);
    // The two value fields differ: {value} uses the format given above, {text_value} the
    // descriptor's own converter, which prints an integer as 7. The unknown {x} stays as it is.
    EXPECT_EQ(converter.ValueToText(7), "Delay|ms|Shift|1.0|20.0|300.0|7.0|7|{x}");
    EXPECT_EQ(converter.Clone()->ValueToText(7), "|||0.0|0.0|0.0|7.0|7.00|{x}");
}

TEST(ParamDataToText, TakesANullUnitAsEmpty)
{
    CParamInfo mode = Testing::EnumInfo("Flow;Loop;Trigger");
    mode.SetUnit(nullptr);
    CParamDataToText converter("%.1f", false, "{text_value} {unit}");
    converter.SetParamInfo(mode);
    // The trailing space belongs to the template and stays when the unit is empty.
    EXPECT_EQ(converter.ValueToText(1), "Loop ");
}

// "Off" is an item of the list. "yes" is not, but a Boolean param understands it as 1. "maybe"
// fails both ways.
TEST(ParamDataToText, ReadsWithTheDescriptorsConverterAndThenByItsType)
{
    CParamInfo bypass = Testing::EnumInfo("Off;On");
    bypass.SetType(EParamType::Boolean);
    CParamDataToText converter("%.1f");
    converter.SetParamInfo(bypass);

    // Starts at a value that no reading gives, so that the 0 for "Off" is seen to be written.
    double value = -1;
    EXPECT_TRUE(converter.TextToValue("Off", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(converter.TextToValue("yes", value));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(converter.TextToValue("maybe", value));
}
TEST(ParamDataToText, ReadsWhatAFieldShowsWithTheDescriptorsTextAndUnitButNoOtherUnit)
{
    const auto describe = [](const char* textTemplate, const char* unit) {
        CParamInfo info = Testing::RealInfo(0, 1000);
        info.SetUnit(unit);
        info.SetValueToText(std::make_unique<CParamValueToText>("%.1f", false, textTemplate));
        return info;
    };
    const std::tuple<CParamInfo, const char*, std::optional<double>> cases[] = {
        {describe("x{value}", ""), "x2.0", 2},
        {describe("x{value}", ""), "x4.0 ", 4},
        {describe("{value} ms", ""), "20 ms", 20},
        {describe("{value} ms", ""), "0.5", 0.5},
        {describe("{value} ms", ""), "0.5 s", std::nullopt},
        {describe("{value}", "Hz"), "440 Hz", 440},
        {describe("{value}", "Hz"), "440 kHz", std::nullopt},
    };
    for (const auto& [info, typed, read] : cases)
    {
        CParamDataToText converter("%.1f", false, "{text_value} {unit}");
        converter.SetParamInfo(info);
        double value = -99;
        EXPECT_EQ(converter.TextToValue(typed, value), read.has_value()) << typed;
        // A refused text must leave the caller's value alone, here at -99.
        EXPECT_EQ(value, read.value_or(-99)) << typed;
    }
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
