/*
 * Converts colours between bytes and hue, saturation and value, and blends two of them component
 * by component. Both colour getters interpolate first and convert afterwards, so the blend runs
 * through hues rather than mixing red, green and blue.
 */
#include "widgets/controls/HSVColorRamp.h"

#include "foundation/numeric/Saturate.h"
#include "widgets/controls/ParamViewerConfig.h"

#include <algorithm>

namespace Nuvrel::DataModel::Controls
{

CHSVColor RGBToHSV(const Graphics::CRGBColor& color)
{
    const auto [lowest, highest] = std::minmax<double>({1.0 * color.red, 1.0 * color.green, 1.0 * color.blue});
    const double spread = highest - lowest;
    // A grey has no hue, and for black the division by `highest` below would be by zero.
    if (spread == 0)
        return {.value = highest};

    // Assumes that blue is largest until red or green proves to be; on a tie red wins, then green.
    double hue = (color.red - color.green) / spread + 4;
    if (highest == color.red)
        hue = (color.green - color.blue) / spread;
    else if (highest == color.green)
        hue = (color.blue - color.red) / spread + 2;
    // Magenta, 255, 0, 255, gives (0 - 255) / 255 = -1, which becomes 5.
    return {hue < 0 ? hue + 6 : hue, spread / highest, highest};
}

Graphics::CRGBColor HSVToRGB(const CHSVColor& color)
{
    const auto toByte = [](double component) { return static_cast<std::uint8_t>(Core::SaturateToInt(component)); };
    const auto [red, green, blue] = HSVToRGBComponents(color);
    return {toByte(red), toByte(green), toByte(blue)};
}

CRGBComponents HSVToRGBComponents(const CHSVColor& color)
{
    const auto [hue, saturation, high] = color;
    const double low = (1 - saturation) * high;
    const double spread = high - low;
    // The whole part of the hue picks the sector. Hue 1.5 at full saturation and value 255 gives
    // 127.5, 255, 0. Hues from 5 up take the default branch.
    switch (Core::SaturateToInt(hue))
    {
    case 0:
        return {high, low + spread * hue, low};
    case 1:
        return {low + spread * (2 - hue), high, low};
    case 2:
        return {low, high, low + spread * (hue - 2)};
    case 3:
        return {low, low + spread * (4 - hue), high};
    case 4:
        return {low + spread * (hue - 4), low, high};
    default:
        return {high, low, low + spread * (6 - hue)};
    }
}

Graphics::CRGBColor CHSVColorRamp::GetColor(double position) const
{
    return HSVToRGB(Interpolate(position));
}

CRGBComponents CHSVColorRamp::GetColorComponents(double position) const
{
    CHSVColor color = Interpolate(position);
    // Scaling the value alone is enough, since all three components are proportional to it. No
    // byte rounding takes place on this path.
    color.value /= fullValue;
    return HSVToRGBComponents(color);
}

CHSVColor CHSVColorRamp::Interpolate(double position) const
{
    // From magenta, 5, to yellow, 1, position 0.25 gives 5 + (1 - 5) * 0.25 = 4, which is blue.
    const auto between = [x = ClampPosition(position)](double from, double to) { return from + (to - from) * x; };
    return {between(start.hue, end.hue), between(start.saturation, end.saturation), between(start.value, end.value)};
}

} // namespace Nuvrel::DataModel::Controls
