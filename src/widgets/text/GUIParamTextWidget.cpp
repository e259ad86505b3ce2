/*
 * Constructs the label with the system's window colours and turns off its sensitivity to the
 * mouse.
 */
#include "widgets/text/GUIParamTextWidget.h"

#include "gui/resources/SystemColors.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUIParamTextWidget::CGUIParamTextWidget(const Objects::IConstCaptureParam& initial, bool transparent)
    : TBoundTextWidget(initial, transparent)
{
    // These are just starting values; an owner can replace them through GetGraphics.
    GetGraphics().SetBackgroundColor(GetSystemColor(GUI::ESystemColor::WindowBackground));
    GetGraphics().SetTextColor(GetSystemColor(GUI::ESystemColor::WindowText));
    SetMouseSensitive(false);
}

} // namespace Nuvrel::DataModel::GUIWidgets
