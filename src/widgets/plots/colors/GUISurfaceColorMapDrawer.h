#pragma once

#include "widgets/controls/SurfaceViewer.h"
#include "widgets/plots/PlotGraphics.h"
#include "widgets/plots/colors/SampleBitmap.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Draws a surface from above, with a colour for each height. A stepped axis has one sample for each step in view.
///
/// The settings are meant to be made before the first paint: a change fires the settings event, but asks for no
/// repaint.
class CGUISurfaceColorMapDrawer : public CZoomablePlotGraphics
{
public:
    /// The viewer must outlive this object.
    explicit CGUISurfaceColorMapDrawer(const Controls::ISurfaceViewer& viewer);

    /// The colours of the two ends of the z axis, and of all that lies beyond them; at first black and white.
    void SetLowColor(const Graphics::CRGBColor& color) { ChangeSetting(lowColor, color); }
    void SetHighColor(const Graphics::CRGBColor& color) { ChangeSetting(highColor, color); }

    /// The samples for each pixel of a continuous axis; at first 1.
    void SetSampleRate(float value) { ChangeSetting(sampleRate, value); }
    float GetSampleRate() const { return sampleRate; }

    /// Only stored: how the samples are stretched is up to the surface.
    void SetAntiAlias(bool enable) { ChangeSetting(antiAlias, enable); }
    bool IsAntiAlias() const { return antiAlias; }

    Core::IEventProvider& GetSettingsEvent() const { return settingsChanged; }

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool IsTransparent() const override { return false; }

private:
    template <class T>
    void ChangeSetting(T& setting, const T& value)
    {
        if (setting == value)
            return;

        setting = value;
        settingsChanged.Notify();
    }

    int CountSamples(const Controls::IParamViewerConfig& axis, int length) const;

    const Controls::ISurfaceViewer& viewer;
    Graphics::CRGBColor lowColor;
    Graphics::CRGBColor highColor{Graphics::maxLevel, Graphics::maxLevel, Graphics::maxLevel};
    float sampleRate = 1;
    bool antiAlias = false;
    CSampleBitmap bitmap;
    mutable Core::CEventProvider settingsChanged;
};

} // namespace Nuvrel::DataModel::GUIWidgets
