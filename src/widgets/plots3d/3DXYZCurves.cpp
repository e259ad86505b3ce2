/*
 * Combines two curves into a line in space and a translucent band beside it. DrawContent samples
 * both curves into one list of points, which DrawLine and DrawBand then share, so the band costs
 * no further evaluation. Points with infinite or NaN coordinates stay in the list, and the
 * segments and quadrilaterals that touch them are dropped while drawing.
 */
#include "widgets/plots3d/3DXYZCurves.h"

#include "widgets/plots/AxisSteps.h"
#include "widgets/plots/PlotGeometry.h"
#include "widgets/plots3d/Primitives.h"

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

constexpr float bandOpacity = 0.5f;

/// Both curves over their whole ranges, also where a zoom has pushed those out of the cube.
std::vector<C3DPoint> SampleCurves(const Controls::ICurveViewer& xViewer, const Controls::ICurveViewer& yViewer,
                                   int count)
{
    const auto getRange = [](const Controls::IParamViewerConfig& axis) {
        return std::pair(axis.GetRangeStartPosition(false), axis.GetRangeEndPosition(false));
    };
    const auto [xStart, xEnd] = getRange(xViewer.GetXConfig());
    const auto [yStart, yEnd] = getRange(yViewer.GetXConfig());

    std::vector<C3DPoint> points(count);
    for (int index = 0; index < count; ++index)
    {
        // With 5 points the progress is 0, 0.25, 0.5, 0.75 and 1. The count must be at least 2,
        // which DrawContent ensures; a single point would divide zero by zero.
        const double progress = index / (count - 1.0);
        const double xAbscissa = std::lerp(xStart, xEnd, progress);
        const double yAbscissa = std::lerp(yStart, yEnd, progress);
        // The two ranges may differ, so z is the mean of both abscissas: 0.2 and 0.4 give 0.3.
        points[index] = {xViewer.GetNormalizedValue(xAbscissa, false), yViewer.GetNormalizedValue(yAbscissa, false),
                         (xAbscissa + yAbscissa) / 2};
    }
    return points;
}

void DrawLine(const std::vector<C3DPoint>& points)
{
    const CScopedPrimitives lines(GL_LINES);
    // Separate segments repeat the inner points, but a point that cannot be drawn then removes
    // just the segments that touch it, and the line resumes after it.
    for (std::size_t index = 1; index < points.size(); ++index)
        lines.Add({points[index - 1], points[index]});
}

void DrawBand(const std::vector<C3DPoint>& points, double xOrigin, double yOrigin)
{
    const CScopedPrimitives quads(GL_QUADS);
    for (std::size_t index = 1; index < points.size(); ++index)
    {
        const C3DPoint& from = points[index - 1];
        const C3DPoint& to = points[index];
        // From the axis out to the line, along it, and back to the axis, so the corners follow the
        // edge.
        quads.Add({{xOrigin, yOrigin, from.z}, from, to, {xOrigin, yOrigin, to.z}});
    }
}

} // namespace

C3DXYZCurves::C3DXYZCurves(const Objects::IConstCaptureCurve& xCurve, const Objects::IConstCaptureCurve& yCurve)
    : xViewer(xCurve), yViewer(yCurve)
{
    Watch(xViewer.GetChangedEventProvider());
    Watch(yViewer.GetChangedEventProvider());
}

void C3DXYZCurves::DrawContent()
{
    if (positionsCount < 2)
        return;

    // The limit applies to the drawing and leaves the stored setting as it is.
    const std::vector<C3DPoint> points = SampleCurves(xViewer, yViewer, std::min(positionsCount, maxCurvePositions));
    UseColor(color);
    DrawLine(points);
    UseColor(color, bandOpacity);
    DrawBand(points, GetAxisOrigin(xViewer.GetYConfig()), GetAxisOrigin(yViewer.GetYConfig()));
}

} // namespace Nuvrel::DataModel::GUIWidgets
