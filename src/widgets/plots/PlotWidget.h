#pragma once

#include "gui/light/LightWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The base of the window-less widgets that plot something. The mouse passes through them until told otherwise.
///
/// What a plot is bound to must live for as long as the plot is used with it. Its settings are those of its binding
/// and of its drawing object.
class CPlotWidget : public GUI::CLightWidget
{
protected:
    CPlotWidget() { CLightWidget::SetMouseSensitive(false); }
};

} // namespace Nuvrel::DataModel::GUIWidgets
