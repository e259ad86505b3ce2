#include "widgets/plots/scales/GUIRulerGraphics.h"

#include "foundation/numeric/Saturate.h"
#include "widgets/plots/AxisSteps.h"
#include "widgets/plots/PlotGeometry.h"

#include <algorithm>

namespace Nuvrel::DataModel::GUIWidgets
{

using namespace Graphics;

namespace
{

/// How far outside the ruler a label can be placed and still reach into it, in pixels.
constexpr double labelReach = 128;

} // namespace

CGUIRulerGraphics::CGUIRulerGraphics(const Controls::IParamViewerConfig& axis) : axis(axis)
{
    labelDrawer.SetTransparent(true);
    RedrawOn(axis.GetChangedEventProvider());
}

void CGUIRulerGraphics::SetColor(const CRGBColor& color)
{
    if (color == labelDrawer.GetTextColor())
        return;

    labelDrawer.SetTextColor(color);
    RequestRedraw();
}

void CGUIRulerGraphics::SetFont(const IFont& font)
{
    labelDrawer.SetFont(font);
    RequestRedraw();
}

void CGUIRulerGraphics::FitHeightToText()
{
    if (const int height = labelDrawer.MeasureText().height; height != 0)
        SetSize({GetSize().width, height});
}

void CGUIRulerGraphics::Draw(IDrawSurface& surface, const ISimple2DRegion*)
{
    const std::vector<double> positions = GetLabelPositions();
    if (positions.empty())
        return;

    labelValue.GetInfo() = axis.GetParamInfo();
    for (const double position : positions)
        DrawLabel(surface, position);
}

/// The origin first, then upwards from it, then downwards.
std::vector<double> CGUIRulerGraphics::GetLabelPositions() const
{
    const double count = CountVisiblePositions(axis, GetSize().width);
    if (count <= 1)
        return {};

    const double origin = GetAxisOrigin(axis);
    const double pixels = std::min(std::abs(GetAxisSpan()), GetLength() - 1.0);
    std::vector<double> positions{origin};
    if (pixels < 1)
        return positions;

    // Half a step of tolerance keeps the labels at the ends from being lost to rounding. On the side of an origin
    // that is out of view, the labels go on for as long as they can show.
    const CAxisSteps steps{origin, 1 / std::min(count - 1, pixels)};
    const double tolerance = steps.spacing / 2;
    const double reach = std::min((std::max(margin, 0) + labelReach) / pixels, 1.0);
    const auto add = [&positions](double position) { positions.push_back(position); };
    steps.VisitAbove(-reach, 1 + tolerance, add);
    steps.VisitBelow(-tolerance, 1 + reach, add);
    return positions;
}

C2DPoint CGUIRulerGraphics::PlaceLabel(double position, const C2DSize& labelSize) const
{
    const double distance = margin + RoundToPixel(position * GetAxisSpan());
    if (!vertical)
        return {Core::SaturateToInt(distance - (centered ? labelSize.width / 2 : 0)), 0};

    const double top = GetSize().height - distance - (centered ? labelSize.height / 2 : 0);
    return {GetSize().width - labelSize.width - 1, Core::SaturateToInt(top)};
}

void CGUIRulerGraphics::DrawLabel(IDrawSurface& surface, double position)
{
    labelValue.SetValue(axis.PositionToValue(position));
    const C2DRectangle label(PlaceLabel(position, labelDrawer.GetSize()), labelDrawer.GetSize());
    if (C2DRectangle::Intersection(label, GetBounds()).IsEmpty())
        return;

    const CScopedSurfaceState state(surface);
    surface.OffsetOrigin({label.x, label.y});
    labelDrawer.Draw(surface, nullptr);
}

} // namespace Nuvrel::DataModel::GUIWidgets
