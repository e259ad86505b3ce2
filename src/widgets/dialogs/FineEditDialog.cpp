#include "widgets/dialogs/FineEditDialog.h"

#include "gui/layout/WidgetLayoutCell.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CFineEditDialog::CFineEditDialog(Core::ICapture& source, std::unique_ptr<GUI::Widgets::CTextEditBoxBase> box)
    : CWidgetEventsTarget(CWindow::GetEventsTarget()), capture(source), editBox(std::move(box))
{
}

CFineEditDialog::~CFineEditDialog()
{
    // Here, unlike in the base class, OnDestroy still runs.
    CFineEditDialog::Destroy();
}

void CFineEditDialog::Destroy()
{
    StopWatching();
    if (!IsCreated())
        return;

    // The box writes its text as it loses the focus, so it goes back to showing the value first.
    editBox->Invalidate();
    const bool giveFocusBack = HoldsFocus();
    CWindow::Destroy();

    // The system has given the focus to the owner's top-level window by now, which is the host's.
    if (giveFocusBack && focusReturn)
        focusReturn->SetFocus(true);
}

bool CFineEditDialog::HoldsFocus() const
{
    const HWND focus = ::GetFocus();
    return focus && (focus == GetHandle() || IsChild(GetHandle(), focus));
}

bool CFineEditDialog::OnCreate(const GUI::IWindowCreateEvent& event)
{
    SetDestroyOnEscape(true);
    CWidgetEventsTarget::OnCreate(event);
    SetTitle(GetEditedName());
    GUI::IWidget* const content = GetContentWidget();
    if (!content)
        return false;

    // Not before: a refused window is never told that it is destroyed, and would leave the source captured.
    capture.BeginCapture();
    editBox->CreateInWidget(*content);
    editBox->SelectAll();
    LayOut(*content);
    editBox->SetFocus(true);
    WatchForClosing();
    return true;
}

void CFineEditDialog::OnDestroy(const GUI::IEvent&)
{
    StopWatching();
    capture.EndCapture();
}

void CFineEditDialog::LayOut(GUI::IWidget& content)
{
    GUI::CWidgetLayoutCell boxCell(*editBox);
    GUI::CWidgetLayoutCell contentCell(content);
    contentCell.SetFitToContent(true);
    boxCell.UpdateSize();
    contentCell.AddCell(boxCell);
    contentCell.Relayout();
}

void CFineEditDialog::WatchForClosing()
{
    boxFocusSubscription = editBox->GetFocusEvents().Subscribe([this] { DestroyNow(); });
    enterSubscription = editBox->GetReturnEvents().Subscribe([this] { DestroyNow(); });
    windowFocusSubscription = GetFocusEvents().Subscribe([this] { DestroyIfNotFocused(); });
}

void CFineEditDialog::StopWatching()
{
    boxFocusSubscription.Disconnect();
    enterSubscription.Disconnect();
    windowFocusSubscription.Disconnect();
}

void CFineEditDialog::DestroyIfNotFocused()
{
    // Not before the system has finished moving the focus. The opener may delete the dialog in the meantime.
    if (!HasFocus())
    {
        GetThreadInvoker().InvokeAsync([this, self = lifetime.Watch()] {
            if (self.IsAlive())
                Destroy();
        });
    }
}

} // namespace Nuvrel::DataModel::GUIWidgets
