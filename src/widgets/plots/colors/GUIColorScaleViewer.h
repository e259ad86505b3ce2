#pragma once

#include "widgets/plots/PlotWidget.h"
#include "widgets/plots/colors/ColorScaleGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A strip that shows the range of a parameter as colours.
class CGUIColorScaleViewer : public CPlotWidget
{
public:
    explicit CGUIColorScaleViewer(const Objects::IConstParamInfo& info) : config(info) { ConnectGraphics(); }

    Controls::CParamViewerConfig& GetConfig() { return config; }
    CColorScaleGraphics& GetGraphics() final { return graphics; }

private:
    Controls::CParamViewerConfig config;
    CColorScaleGraphics graphics{config};
};

} // namespace Nuvrel::DataModel::GUIWidgets
