#pragma once

#include "widgets/controls/CurveViewer.h"
#include "widgets/plots/PlotWidget.h"
#include "widgets/plots/scales/GridGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A grid over the axes of a curve, to lie behind its graph. New values of the curve do not repaint it.
class CGUICurveGridViewer : public CPlotWidget
{
public:
    explicit CGUICurveGridViewer(const Objects::IConstCaptureCurve& curve) : viewer(curve) { ConnectGraphics(); }

    Controls::CCurveViewer& GetViewer() { return viewer; }
    CGridGraphics& GetGraphics() final { return graphics; }

private:
    Controls::CCurveViewer viewer;
    CGridGraphics graphics{viewer.GetXConfig(), viewer.GetYConfig()};
};

} // namespace Nuvrel::DataModel::GUIWidgets
