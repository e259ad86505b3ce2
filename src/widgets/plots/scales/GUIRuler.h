/*
 * Holds the configuration of one axis and the ruler graphics that label it.
 */
#pragma once

#include "widgets/plots/PlotWidget.h"
#include "widgets/plots/scales/GUIRulerGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A ruler over the range of a parameter.
class CGUIRuler : public CPlotWidget
{
public:
    explicit CGUIRuler(const Objects::IConstParamInfo& info) : config(info) { ConnectGraphics(); }

    Controls::CParamViewerConfig& GetConfig() { return config; }
    CGUIRulerGraphics& GetGraphics() final { return graphics; }

private:
    Controls::CParamViewerConfig config;
    // Refers to config, so it is declared below it, to be built later and destroyed earlier.
    CGUIRulerGraphics graphics{config};
};

} // namespace Nuvrel::DataModel::GUIWidgets
