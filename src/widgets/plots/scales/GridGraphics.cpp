/*
 * Draws a grid in two stages: each visible axis is first laid out as a list with one line kind per
 * pixel, then the lists are drawn kind by kind. Draw sets the order of the kinds, and DrawLines
 * turns the matching pixels into pairs of ends under the pen from GetPen. The vector of ends is
 * shared by all the calls, so its memory is reused.
 */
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
    // The ends of the lines of one kind at a time, in one allocation: a pixel holds at most one line.
    std::vector<C2DPoint> ends;
    // A line takes two ends, so a grid of 300 by 200 pixels needs room for 600 points at most.
    ends.reserve(2 * std::max(columns.size(), rows.size()));
    DrawLines(surface, columns, EDirection::Vertical, {Subdivision, Major}, ends);
    DrawLines(surface, rows, EDirection::Horizontal, {Subdivision, Major, Origin}, ends);
    // Drawn after the rows, so the vertical origin also lies on top where it crosses the
    // horizontal one.
    DrawLines(surface, columns, EDirection::Vertical, {Origin}, ends);
}

const CGridGraphics::CLinePen& CGridGraphics::GetPen(EGridLine kind) const
{
    if (kind == EGridLine::Origin)
        return originPen;
    return kind == EGridLine::Major ? majorPen : subdivisionPen;
}

void CGridGraphics::DrawLines(IDrawSurface& surface, const std::vector<EGridLine>& lines, EDirection direction,
                              std::initializer_list<EGridLine> kinds, std::vector<C2DPoint>& ends) const
{
    const auto [width, height] = GetSize();
    for (const EGridLine kind : kinds)
    {
        // The lines of one kind go to the surface in one call.
        ends.clear();
        // The index in the list is the pixel's distance along the axis, from the left or from the
        // bottom.
        for (int pixel = 0; pixel < std::ssize(lines); ++pixel)
        {
            if (lines[pixel] != kind)
                continue;

            if (direction == EDirection::Vertical)
            {
                ends.emplace_back(pixel, 0);
                // One past the last row, so the line covers the full height even if a surface
                // leaves out the end point.
                ends.emplace_back(pixel, height);
            }
            else
            {
                // Rows count upwards while y runs down: at a height of 100, pixel 0 lies at y 99
                // and pixel 99 at y 0.
                ends.emplace_back(0, height - 1 - pixel);
                ends.emplace_back(width, height - 1 - pixel);
            }
        }
        surface.SetColor(GetPen(kind).color);
        surface.SetPenStyle(GetPen(kind).style);
        surface.DrawLines(std::span<const C2DPoint>(ends));
    }
}

} // namespace Nuvrel::DataModel::GUIWidgets
