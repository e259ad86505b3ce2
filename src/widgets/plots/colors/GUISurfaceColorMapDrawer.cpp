/*
 * Samples a surface on a grid, colours the samples and stretches the grid over the plot. The
 * samples are counted for each axis on its own, so one may be stepped and the other continuous. A
 * change of the viewer asks for a repaint.
 */
#include "widgets/plots/colors/GUISurfaceColorMapDrawer.h"

#include "foundation/numeric/Saturate.h"
#include "widgets/controls/HSVColorRamp.h"

namespace Nuvrel::DataModel::GUIWidgets
{

using namespace Graphics;

CGUISurfaceColorMapDrawer::CGUISurfaceColorMapDrawer(const Controls::ISurfaceViewer& viewer)
    : CZoomablePlotGraphics(viewer.GetXConfig(), viewer.GetYConfig()), viewer(viewer)
{
    NotifyExtraPixelsOn(viewer.GetZoomChangedEventProvider());
    RedrawOn(viewer.GetChangedEventProvider());
}

void CGUISurfaceColorMapDrawer::Draw(IDrawSurface& surface, const ISimple2DRegion*)
{
    const C2DSize size = GetSize();
    const C2DSize samples(CountSamples(horizontalAxis, size.width), CountSamples(verticalAxis, size.height));
    bitmap.Reserve(size);
    if (samples.width > 1 && samples.height > 1)
    {
        // Made afresh for each fill, the ramp picks up colours set since the last.
        Controls::CHSVColorRamp ramp;
        ramp.SetStartColor(lowColor);
        ramp.SetEndColor(highColor);
        bitmap.Fill(samples, [&](double x, double y) { return ramp.GetColor(viewer.GetNormalizedValue(x, y, true)); });
    }
    bitmap.StretchOver(surface, samples, GetBounds());
}

int CGUISurfaceColorMapDrawer::CountSamples(const Controls::IParamViewerConfig& axis, int length) const
{
    // At a rate of 0.5, a continuous axis of 300 pixels gets 150 samples.
    return CountColorSamples(axis, Core::SaturateToInt(static_cast<float>(length) * sampleRate));
}

} // namespace Nuvrel::DataModel::GUIWidgets
