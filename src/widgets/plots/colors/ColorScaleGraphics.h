#pragma once

#include "widgets/controls/HSVColorRamp.h"
#include "widgets/plots/PlotGraphics.h"
#include "widgets/plots/colors/SampleBitmap.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Draws the legend of a colour map: at each position of an axis, the colour of the value that lies there.
///
/// A continuous axis gives a gradient, and a stepped one a band for each step.
class CColorScaleGraphics : public CPlotGraphics
{
public:
    /// The axis must outlive this object.
    explicit CColorScaleGraphics(const Controls::IParamViewerConfig& axis);

    /// The colours of the minimum and of the maximum; at first black and white.
    void SetLowColor(const Graphics::CRGBColor& color);
    void SetHighColor(const Graphics::CRGBColor& color);

    /// The axis runs rightwards, as at first, or upwards.
    void SetVertical(bool enable) { SetAndRedraw(vertical, enable); }

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool IsTransparent() const override { return false; }

private:
    Graphics::CRGBColor GetColorAt(double position) const;

    const Controls::IParamViewerConfig& axis;
    bool vertical = false;
    Controls::CHSVColorRamp ramp;
    CSampleBitmap bitmap;
};

} // namespace Nuvrel::DataModel::GUIWidgets
