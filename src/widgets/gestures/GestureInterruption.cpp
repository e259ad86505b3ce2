#include "widgets/gestures/GestureInterruption.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGestureInterruption::CGestureInterruption(const GUI::ILightWidget& widget, EInput input, std::function<void()> handler)
    : widget(widget), interrupt(std::move(handler)),
      focusSubscription(widget.GetFocusEvents().Subscribe([this] { OnFocusChanged(); })),
      enableSubscription(widget.GetEnableChangedEventProvider().Subscribe([this] { OnEnableChanged(); }))
{
    if (input == EInput::Mouse)
        inputSubscription = widget.GetEvents().Subscribe([this](const GUI::IEvent& event) { OnInput(event); });
}

void CGestureInterruption::OnFocusChanged() const
{
    // A widget stays the focused one of its host while the keys go to another window.
    const GUI::IWidget* const host = widget.GetHostWidget();
    if (!widget.HasFocus() || !host || !host->HasFocus())
        interrupt();
}

void CGestureInterruption::OnEnableChanged() const
{
    if (!widget.IsEnabled())
        interrupt();
}

void CGestureInterruption::OnInput(const GUI::IEvent& event) const
{
    const auto* const mouse = dynamic_cast<const GUI::IMouseEvent*>(&event);
    if (mouse && !mouse->IsAnyButtonDown())
        interrupt();
}

} // namespace Nuvrel::DataModel::GUIWidgets
