/*
 * Checks the conversion between numbers and the items of a semicolon-separated list, where the
 * first item stands for a given offset and the following ones count up from it. The converter is
 * tested on its own first. The builder tests then write a list as text and look at the converter
 * that the target descriptor ends up with.
 */
#include "datamodel/text/EnumToText.h"
#include "datamodel/text/ParamTextEnumValueBuilderString.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Nuvrel::DataModel::Objects
{
namespace
{
constexpr const char* outOfBounds = "Out Of Bounds";

// With the offset -1, A is -1, B is 0 and C is 1. Halves round up: -0.5 becomes 0 and shows B,
// while -0.6 becomes -1 and shows A. Working on a clone shows that it carries the items and the
// offset along.
TEST(EnumToText, ShowsTheNearestItemOnBothSidesOfZero)
{
    const std::pair<double, const char*> cases[] = {
        {-1, "A"},           {-0.6, "A"},      {-0.5, "B"},         {0.4, "B"},         {0.6, "C"},
        {-1.6, outOfBounds}, {2, outOfBounds}, {1e30, outOfBounds}, {NAN, outOfBounds}, {-INFINITY, outOfBounds}};
    const auto converter = CEnumToText("A;B;C", -1).Clone();
    for (const auto& [value, text] : cases)
    {
        EXPECT_EQ(converter->ValueToText(value), text) << value;
    }
}

TEST(EnumToText, CountsEmptyItems)
{
    const CEnumToText converter("A;;C;");
    EXPECT_EQ(converter.ValueToText(2), "C");
    EXPECT_EQ(converter.ValueToText(3), "");
    EXPECT_EQ(CEnumToText("").ValueToText(0), outOfBounds);
}

// Items count from 10, so "64" is read as the third item, 12, and not as the number 64. "7.9"
// matches no item and is read as a number cut to 7, even though no item has that value. Case
// matters, so "on" is refused.
TEST(EnumToText, ReadsAnItemBeforeANumber)
{
    const CEnumToText converter("Off;On;64", 10);
    const std::pair<const char*, double> cases[] = {{"On", 11}, {"64", 12}, {"7.9", 7}};
    double value = 0;
    for (const auto& [text, expected] : cases)
    {
        EXPECT_TRUE(converter.TextToValue(text, value));
        EXPECT_EQ(value, expected) << text;
    }
    EXPECT_FALSE(converter.TextToValue("on", value));
}

TEST(EnumValueBuilder, RenamesTheTargetBeforeAnnouncingItsOwnText)
{
    CParamInfo target = Testing::RealInfo(0, 2);
    CParamTextEnumValueBuilderString items(target);
    Testing::CCaptureRecorder events(items);
    events.Watch(target.GetInfoChangedEventProvider(), "info");
    EXPECT_EQ(target.GetValueToText().ValueToText(2), "2.00");

    // The second, equal write is silent. "info" comes before "value", so a listener to the text
    // already finds the target renamed.
    items.SetValue("Flow;Loop;Trigger");
    items.SetValue("Flow;Loop;Trigger");
    EXPECT_EQ(events.Take(), "info value");
    EXPECT_EQ(target.GetValueToText().ValueToText(2), "Trigger");

    // Skips "Flow;" by pointing into the text that the builder itself holds, so the write must
    // cope with an argument that is part of its own value.
    items.SetValue(items.GetValue() + 5);
    EXPECT_EQ(target.GetValueToText().ValueToText(0), "Loop");
}

TEST(EnumValueBuilder, StartsAtTheWholeNumberNearestToTheMinimum)
{
    const std::pair<double, double> cases[] = {{-1, -1}, {-1.6, -2}, {0.4, 0}, {0.5, 1}};
    for (const auto& [minimum, first] : cases)
    {
        CParamInfo target = Testing::RealInfo(minimum, 5);
        CParamTextEnumValueBuilderString items(target);
        items.SetValue("A;B");
        EXPECT_EQ(target.GetValueToText().ValueToText(first), "A") << minimum;
    }
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
