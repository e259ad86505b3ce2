/*
 * Checks the colours that a ramp gives between its two ends, outside them and for a position that
 * is no number.
 */
#include "widgets/controls/HSVColorRamp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Nuvrel::DataModel::Controls
{
namespace
{

TEST(HSVColorRamp, PassesThroughTheHuesBetweenItsEndsAndStopsAtThem)
{
    // Hue, saturation and value are each blended. Halfway from black to blue gives hue 120,
    // saturation 0.5 and value 0.5, thus {63, 127, 63}.
    constexpr Graphics::CRGBColor black, white{255, 255, 255}, red{255, 0, 0}, blue{0, 0, 255}, magenta{255, 0, 255};
    const struct
    {
        Graphics::CRGBColor start, end;
        double position;
        Graphics::CRGBColor expected;
    } cases[] = {
        {black, white, 0.5, {127, 127, 127}},
        {red, blue, 0.5, {0, 255, 0}},
        {white, red, 0.5, {255, 127, 127}},
        {black, blue, 0.5, {63, 127, 63}},
        {magenta, {255, 255, 0}, 0.5, {0, 255, 255}},
        {red, blue, 7, blue},
        {red, blue, std::nan(""), red},
    };
    for (const auto& [start, end, position, expected] : cases)
    {
        CHSVColorRamp ramp;
        ramp.SetStartColor(start);
        ramp.SetEndColor(end);
        EXPECT_EQ(ramp.GetColor(position), expected);
        // Bytes are cut off, not rounded, hence the tolerance.
        EXPECT_NEAR(ramp.GetColorComponents(position).green, expected.green / 255.0, 1 / 255.0);
    }
}

} // namespace
} // namespace Nuvrel::DataModel::Controls
