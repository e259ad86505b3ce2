#pragma once

#include "widgets/controls/CurveViewer.h"
#include "widgets/plots/curves/TraceGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Draws one curve against another, as in a Lissajous figure: both are sampled at the same positions of their x axes,
/// and their values place a point horizontally and vertically. The extra pixels are those of the two value axes.
class CXYCurvesGraphics : public CTraceGraphics
{
public:
    enum class EGraphStyle
    {
        Dots = 0,
        Curve = 1
    };

    static constexpr int defaultPositionsCount = 1024;

    /// The viewers must outlive this object.
    CXYCurvesGraphics(const Controls::ICurveViewer& xViewer, const Controls::ICurveViewer& yViewer);

    void SetGraphStyle(EGraphStyle value) { SetAndRedraw(graphStyle, value); }
    EGraphStyle GetGraphStyle() const { return graphStyle; }

    /// The number of points, whatever the size. Fewer than two draw nothing.
    void SetPositionsCount(int count) { SetAndRedraw(positionsCount, count); }
    int GetPositionsCount() const { return positionsCount; }

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;

private:
    template <class Point>
    void DrawPoints(Graphics::IDrawSurface& target) const;

    const Controls::ICurveViewer& xViewer;
    const Controls::ICurveViewer& yViewer;
    EGraphStyle graphStyle = EGraphStyle::Dots;
    int positionsCount = defaultPositionsCount;
};

} // namespace Nuvrel::DataModel::GUIWidgets
