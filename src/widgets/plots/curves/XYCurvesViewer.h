/*
 * Holds a viewer for each of two curves and the graphics that plot the one against the other, all
 * living as long as the widget.
 */
#pragma once

#include "widgets/plots/PlotWidget.h"
#include "widgets/plots/curves/XYCurvesGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The graph of one curve against another.
class CXYCurvesViewer : public CPlotWidget
{
public:
    CXYCurvesViewer(const Objects::IConstCaptureCurve& xCurve, const Objects::IConstCaptureCurve& yCurve)
        : xViewer(xCurve), yViewer(yCurve)
    {
        ConnectGraphics();
    }

    Controls::CCurveViewer& GetXViewer() { return xViewer; }
    Controls::CCurveViewer& GetYViewer() { return yViewer; }
    CXYCurvesGraphics& GetGraphics() final { return graphics; }

private:
    Controls::CCurveViewer xViewer;
    Controls::CCurveViewer yViewer;
    // Stays below the viewers, as it keeps references to them and members are destroyed in reverse
    // order.
    CXYCurvesGraphics graphics{xViewer, yViewer};
};

} // namespace Nuvrel::DataModel::GUIWidgets
