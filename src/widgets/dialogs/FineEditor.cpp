#include "widgets/dialogs/FineEditor.h"

#include "gui/light/LightWidgetGeometry.h"
#include "widgets/dialogs/GUISysParamFineEditDialog.h"
#include "widgets/dialogs/GUISysStringFineEditDialog.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CFineEditor::CFineEditor(GUI::ILightWidget& widget) : widget(widget) {}

CFineEditor::~CFineEditor()
{
    // Closing the dialog can hand the focus back to the host, which must not pass it on to a half-destroyed widget.
    if (dialog)
        dialog->SetFocusReturn(nullptr);
    if (GUI::IInputManager* const input = dialog ? widget.GetInputManager() : nullptr)
        input->ForgetBranch(widget);
}

void CFineEditor::Open(Controls::IParamControl& source, const Core::C2DPoint& point)
{
    dialog = std::make_unique<CGUISysParamFineEditDialog>(source);
    Show(point);
}

void CFineEditor::Open(Objects::ICaptureString& source, const Core::C2DPoint& point)
{
    dialog = std::make_unique<CGUISysStringFineEditDialog>(source);
    Show(point);
}

void CFineEditor::Show(const Core::C2DPoint& point)
{
    dialog->SetFocusReturn(&widget);
    dialog->SetVisible(false);
    dialog->Create(widget.GetOwnerHandle());
    dialog->SetPosition(GUI::AddLightWidgetPosition(widget, point));
    dialog->BringToFront();
    dialog->SetVisible(true);
}

} // namespace Nuvrel::DataModel::GUIWidgets
