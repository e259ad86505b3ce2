/*
 * Paints the legend as a strip of colours, which is filled along the axis and then stretched over
 * the bounds. Each sample turns its position into a value of the parameter, and that value into a
 * colour of the ramp. A change of a colour or of the axis asks for a repaint.
 */
#include "widgets/plots/colors/ColorScaleGraphics.h"

#include "math/library/FunctionsLibrary.h"

namespace Nuvrel::DataModel::GUIWidgets
{

using namespace Graphics;

CColorScaleGraphics::CColorScaleGraphics(const Controls::IParamViewerConfig& axis) : axis(axis)
{
    RedrawOn(axis.GetChangedEventProvider());
}

void CColorScaleGraphics::SetLowColor(const CRGBColor& color)
{
    ramp.SetStartColor(color);
    RequestRedraw();
}

void CColorScaleGraphics::SetHighColor(const CRGBColor& color)
{
    ramp.SetEndColor(color);
    RequestRedraw();
}

void CColorScaleGraphics::Draw(IDrawSurface& surface, const ISimple2DRegion*)
{
    const auto makeStrip = [this](int length) { return vertical ? C2DSize(1, length) : C2DSize(length, 1); };
    const int length = vertical ? GetSize().height : GetSize().width;
    const int count = CountColorSamples(axis, length);
    if (count > 1)
    {
        bitmap.Reserve(makeStrip(length));
        // The strip is a single sample across, where the sampler gets 0, so the position is the
        // coordinate that runs along it.
        bitmap.Fill(makeStrip(count), [this](double x, double y) { return GetColorAt(vertical ? y : x); });
    }

    const CScopedSurfaceState state(surface);
    surface.IntersectClip(GetBounds());
    bitmap.StretchOver(surface, makeStrip(count), GetBounds());
}

CRGBColor CColorScaleGraphics::GetColorAt(double position) const
{
    const Objects::IConstParamInfo& info = axis.GetParamInfo();
    const double value = axis.PositionToValue(position);
    return ramp.GetColor(Math::FunctionsLibrary::NormalizeToRange(value, info.GetMin(), info.GetMax()));
}

} // namespace Nuvrel::DataModel::GUIWidgets
