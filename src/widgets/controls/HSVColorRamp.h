#pragma once

#include "foundation/geometry/RGBColor.h"

namespace Nuvrel::DataModel::Controls
{

/// A colour by hue, saturation and value.
struct CHSVColor
{
    double hue = 0;        ///< From 0 to below 6: 0 is red, 2 green, 4 blue. Greys have 0.
    double saturation = 0; ///< From 0 to 1.
    double value = 0;      ///< The largest component.
};

/// Red, green and blue on the scale of the value that they were made from.
struct CRGBComponents
{
    double red = 0;
    double green = 0;
    double blue = 0;
};

/// With a value from 0 to 255; the way back drops the fractions.
CHSVColor RGBToHSV(const Graphics::CRGBColor& color);
Graphics::CRGBColor HSVToRGB(const CHSVColor& color);

CRGBComponents HSVToRGBComponents(const CHSVColor& color);

/// Colours the positions from 0 to 1, passing through the hues between two colours: at first black and white.
///
/// The hue runs as a plain number and never wraps, so the way from magenta to yellow leads through blue and green.
/// Positions are clamped.
class CHSVColorRamp
{
public:
    void SetStartColor(const Graphics::CRGBColor& color) { start = RGBToHSV(color); }
    void SetEndColor(const Graphics::CRGBColor& color) { end = RGBToHSV(color); }

    Graphics::CRGBColor GetColor(double position) const;

    /// Each from 0 to 1.
    CRGBComponents GetColorComponents(double position) const;

private:
    static constexpr double fullValue = 255;

    CHSVColor Interpolate(double position) const;

    CHSVColor start;
    CHSVColor end{.value = fullValue};
};

} // namespace Nuvrel::DataModel::Controls
