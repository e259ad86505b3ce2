#pragma once

#include "widgets/plots/PlotWidget.h"
#include "widgets/plots/colors/GUISurfaceColorMapDrawer.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A map that shows the heights of a surface as colours.
class CGUISurfaceColorMap : public CPlotWidget
{
public:
    explicit CGUISurfaceColorMap(const Objects::IConstCaptureSurface& surface) : viewer(surface) { ConnectGraphics(); }

    Controls::CSurfaceViewer& GetViewer() { return viewer; }
    CGUISurfaceColorMapDrawer& GetGraphics() final { return graphics; }

private:
    Controls::CSurfaceViewer viewer;
    CGUISurfaceColorMapDrawer graphics{viewer};
};

} // namespace Nuvrel::DataModel::GUIWidgets
