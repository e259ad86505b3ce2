#pragma once

#include "widgets/plots/PlotWidget.h"
#include "widgets/plots/curves/CurveGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The graph of a curve, such as a waveform or a histogram.
class CGUICurveViewer : public CPlotWidget
{
public:
    explicit CGUICurveViewer(const Objects::IConstCaptureCurve& curve) : viewer(curve) { ConnectGraphics(); }

    Controls::CCurveViewer& GetViewer() { return viewer; }
    CCurveGraphics& GetGraphics() final { return graphics; }

private:
    Controls::CCurveViewer viewer;
    CCurveGraphics graphics{viewer};
};

} // namespace Nuvrel::DataModel::GUIWidgets
