/*
 * Holds the configurations of two axes, each made from a parameter's info, and the grid graphics
 * that read them.
 */
#pragma once

#include "widgets/plots/PlotWidget.h"
#include "widgets/plots/scales/GridGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A grid over the ranges of two parameters.
class CGUIGrid : public CPlotWidget
{
public:
    CGUIGrid(const Objects::IConstParamInfo& xInfo, const Objects::IConstParamInfo& yInfo)
        : xConfig(xInfo), yConfig(yInfo)
    {
        ConnectGraphics();
    }

    Controls::CParamViewerConfig& GetXConfig() { return xConfig; }
    Controls::CParamViewerConfig& GetYConfig() { return yConfig; }
    CGridGraphics& GetGraphics() final { return graphics; }

private:
    Controls::CParamViewerConfig xConfig;
    Controls::CParamViewerConfig yConfig;
    // Must be declared after both configurations: it takes references to them when it is built,
    // and has to be destroyed first.
    CGridGraphics graphics{xConfig, yConfig};
};

} // namespace Nuvrel::DataModel::GUIWidgets
