#pragma once

#include "widgets/controls/CurveViewer.h"
#include "widgets/plots3d/3DPlot.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The line in space that two curves make together: their values give x and y, and their x axes run along z.
///
/// A band of half the opacity joins the line to the axis through the defaults of the two values.
class C3DXYZCurves : public C3DPlot
{
public:
    static constexpr int defaultPositionsCount = 1024;

    C3DXYZCurves(const Objects::IConstCaptureCurve& xCurve, const Objects::IConstCaptureCurve& yCurve);

    Controls::CCurveViewer& GetXViewer() { return xViewer; }
    Controls::CCurveViewer& GetYViewer() { return yViewer; }

    /// At first black.
    void SetColor(const Graphics::CRGBColor& value) { ChangeSetting(color, value); }

    /// The number of points, at each of which both curves are evaluated once. Fewer than two draw nothing.
    void SetPositionsCount(int count) { ChangeSetting(positionsCount, count); }
    int GetPositionsCount() const { return positionsCount; }

protected:
    void DrawContent() override;

private:
    Controls::CCurveViewer xViewer;
    Controls::CCurveViewer yViewer;
    Graphics::CRGBColor color;
    int positionsCount = defaultPositionsCount;
};

} // namespace Nuvrel::DataModel::GUIWidgets
