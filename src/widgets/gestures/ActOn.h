#pragma once

#include "gui/light/LightWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Runs a control's answer to some input, unless its widget is disabled, and tells whether the widget still exists:
/// whoever listens to a parameter may rebuild the part of the skin that has just written it.
template <class Action>
bool ActOn(const GUI::CLightWidget& widget, const Action& action)
{
    const auto self = widget.WatchLifetime();
    if (widget.IsEnabled())
        action();
    return self.IsAlive();
}

} // namespace Nuvrel::DataModel::GUIWidgets
