/*
 * Samples two curves at the same evenly spaced positions and traces the pairs of values as one
 * path. Draw hands DrawTrace a callback, which picks whole-pixel or anti-aliased points for
 * DrawPoints.
 */
#include "widgets/plots/curves/XYCurvesGraphics.h"

#include "widgets/plots/curves/PlotPath.h"

namespace Nuvrel::DataModel::GUIWidgets
{

using namespace Graphics;

CXYCurvesGraphics::CXYCurvesGraphics(const Controls::ICurveViewer& xViewer, const Controls::ICurveViewer& yViewer)
    : CTraceGraphics(xViewer.GetYConfig(), yViewer.GetYConfig()), xViewer(xViewer), yViewer(yViewer)
{
    for (const Controls::ICurveViewer* const viewer : {&xViewer, &yViewer})
    {
        NotifyExtraPixelsOn(viewer->GetZoomChangedEventProvider());
        RedrawOn(viewer->GetChangedEventProvider());
    }
}

template <class Point>
void CXYCurvesGraphics::DrawPoints(IDrawSurface& target) const
{
    // The cap is applied here and not in the setter, so GetPositionsCount still returns a larger
    // number that was set.
    const int count = std::min(positionsCount, maxCurvePositions);
    TPlotPath<Point> path(GetSize(), count);
    for (int index = 0; index < count; ++index)
    {
        // With a count of 5 the positions are 0, 0.25, 0.5, 0.75 and 1. Draw turns away a
        // positionsCount of 1, which would divide by zero.
        const double abscissa = index / (count - 1.0);
        path.Add({path.GetColumn(xViewer.GetNormalizedValue(abscissa, false)),
                  path.GetRow(yViewer.GetNormalizedValue(abscissa, false))});
    }

    if (graphStyle == EGraphStyle::Curve)
        path.DrawLines(target);
    else
        path.DrawDots(target);
}

void CXYCurvesGraphics::Draw(IDrawSurface& surface, const ISimple2DRegion* region)
{
    if (positionsCount < 2)
        return;

    DrawTrace(surface, region, EBackdrop::Destination, [this](IDrawSurface& target) {
        if (IsAntiAlias())
            DrawPoints<C2DFloatPoint>(target);
        else
            DrawPoints<C2DPoint>(target);
    });
}

} // namespace Nuvrel::DataModel::GUIWidgets
