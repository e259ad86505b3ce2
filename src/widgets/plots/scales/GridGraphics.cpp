#include "widgets/plots/scales/GridGraphics.h"

#include "widgets/plots/AxisSteps.h"

#include <algorithm>
#include <vector>

namespace Nuvrel::DataModel::GUIWidgets
{

using namespace Graphics;

CGridGraphics::CGridGraphics(const Controls::IParamViewerConfig& xAxis, const Controls::IParamViewerConfig& yAxis)
    : CZoomablePlotGraphics(xAxis, yAxis)
{
    for (const Controls::IParamViewerConfig* const axis : {&xAxis, &yAxis})
    {
        RedrawOn(axis->GetChangedEventProvider());
        NotifyExtraPixelsOn(axis->GetZoomChangedEventProvider());
    }
}

void CGridGraphics::Draw(IDrawSurface& surface, const ISimple2DRegion*)
{
    const C2DSize size = GetSize();
    if (size.IsEmpty())
        return;

    std::vector<EGridLine> columns;
    std::vector<EGridLine> rows;
    if (xVisible)
        columns = LayOutGridLines(horizontalAxis, size.width, xSubdivisions);
    if (yVisible && CountVisiblePositions(verticalAxis, size.height) > 1)
        rows = LayOutGridLines(verticalAxis, size.height, ySubdivisions);

    // The origins come last of their axes, so that no other line crosses over them.
    using enum EGridLine;
    const CScopedSurfaceState state(surface);
    surface.SetTransparent(true);
    DrawLines(surface, columns, EDirection::Vertical, {Subdivision, Major});
    DrawLines(surface, rows, EDirection::Horizontal, {Subdivision, Major, Origin});
    DrawLines(surface, columns, EDirection::Vertical, {Origin});
}

const CGridGraphics::CLinePen& CGridGraphics::GetPen(EGridLine kind) const
{
    if (kind == EGridLine::Origin)
        return originPen;
    return kind == EGridLine::Major ? majorPen : subdivisionPen;
}

void CGridGraphics::DrawLines(IDrawSurface& surface, const std::vector<EGridLine>& lines, EDirection direction,
                              std::initializer_list<EGridLine> kinds) const
{
    const auto [width, height] = GetSize();
    std::vector<C2DPoint> ends;
    // The ends of the kind with the most lines, in one allocation.
    std::size_t mostLines = 0;
    for (const EGridLine kind : kinds)
        mostLines = std::max(mostLines, static_cast<std::size_t>(std::ranges::count(lines, kind)));
    ends.reserve(2 * mostLines);
    for (const EGridLine kind : kinds)
    {
        // The lines of one kind go to the surface in one call.
        ends.clear();
        for (int pixel = 0; pixel < std::ssize(lines); ++pixel)
        {
            if (lines[pixel] != kind)
                continue;

            if (direction == EDirection::Vertical)
                ends.insert(ends.end(), {C2DPoint(pixel, 0), C2DPoint(pixel, height)});
            else
                ends.insert(ends.end(), {C2DPoint(0, height - 1 - pixel), C2DPoint(width, height - 1 - pixel)});
        }
        surface.SetColor(GetPen(kind).color);
        surface.SetPenStyle(GetPen(kind).style);
        surface.DrawLines(std::span<const C2DPoint>(ends));
    }
}

} // namespace Nuvrel::DataModel::GUIWidgets
