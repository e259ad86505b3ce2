#pragma once

#include "gui/objects/LightWidget.h"

#include <functional>

namespace Nuvrel::DataModel::GUIWidgets
{

/// Tells a control when the release that it may be waiting for will not come, or must not count.
///
/// That is when its widget loses the focus, as it also does on leaving its tree, or is disabled. The handler is called
/// whether or not a gesture is under way.
class CGestureInterruption
{
public:
    enum class EInput
    {
        Keyboard,
        Mouse ///< Also told after any mouse event without a button held: another window may have taken the release.
    };

    /// The widget must outlive this object.
    CGestureInterruption(const GUI::ILightWidget& widget, EInput input, std::function<void()> handler);

private:
    void OnFocusChanged() const;
    void OnEnableChanged() const;
    void OnInput(const GUI::IEvent& event) const;

    const GUI::ILightWidget& widget;
    std::function<void()> interrupt;
    Core::CCallbackHelper focusSubscription;
    Core::CCallbackHelper enableSubscription;
    Core::CCallbackHelper inputSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
