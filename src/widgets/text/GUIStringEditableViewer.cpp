/*
 * Handles the mouse on the label: a left click opens the editor, and a right press writes the
 * default within one capture.
 */
#include "widgets/text/GUIStringEditableViewer.h"

#include "widgets/gestures/ActOn.h"

namespace Nuvrel::DataModel::GUIWidgets
{

// The base class's target is named explicitly, because the override returns this very object,
// which would then forward to itself.
CGUIStringEditableViewer::CMouseEvents::CMouseEvents(CGUIStringEditableViewer& widget)
    : CMouseTarget(&widget.CLightWidget::GetMouseControl()), widget(widget), editor(widget)
{
}

void CGUIStringEditableViewer::CMouseEvents::OnLeftClick(const GUI::IMouseEvent& event)
{
    if (ActOn(widget, [&] { editor.Open(widget.GetControl(), event.GetPosition()); }))
        CMouseTarget::OnLeftClick(event);
}

void CGUIStringEditableViewer::CMouseEvents::OnRightButtonDown(const GUI::IMouseEvent&)
{
    const auto self = widget.WatchLifetime();
    Controls::CStringControl& control = widget.GetControl();
    control.BeginCapture();
    // The control is part of the label, so it is gone too if a listener has deleted the label.
    if (self.IsAlive())
        control.SetValue(control.GetInfo().GetDefault());
    if (self.IsAlive())
        control.EndCapture();
}

} // namespace Nuvrel::DataModel::GUIWidgets
