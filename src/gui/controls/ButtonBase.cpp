/*
 * Keeps a caption that is there with or without a window, and handles a button's messages:
 * painting involves the parent, and Enter clicks before the system control sees the key.
 */
#include "gui/controls/ButtonBase.h"

#include "gui/handles/NativeHandles.h"

namespace Nuvrel::GUI::Widgets
{

void CButtonBase::SetText(Core::CTextView text)
{
    caption = Core::CCharString(text);
    WriteWindowText(GetHandle(), caption.GetCString());
}

Core::CCharString CButtonBase::GetText() const
{
    // While there is a window, its text counts; the copy refreshed here is what a later
    // CreateButton starts from.
    if (IsCreated())
        caption = ReadWindowText(GetHandle());
    return caption;
}

bool CButtonBase::CreateButton(DWORD style, IWidget& parent)
{
    return CreateControl(0, "Button", caption.GetCString(), WS_CHILD | WS_TABSTOP | style, parent);
}

void CButtonBase::HandleNativeEvent(INativeEvent& event)
{
    if (event.GetMessage() == WM_PAINT)
    {
        PaintOverParent(event);
        return;
    }

    // Click runs the listeners before it returns, and one of them may delete this button.
    const auto self = WatchLifetime();
    if (event.GetMessage() == WM_KEYDOWN && event.GetWParam() == VK_RETURN)
        Click();
    if (self.IsAlive())
        CSystemControl::HandleNativeEvent(event);
}

bool CButtonBase::IsNotification(const INativeEvent& event, WORD code)
{
    // Windows sends WM_COMMAND to the parent, so the control looks for the reflected message,
    // whose high word holds the code.
    return event.GetMessage() == Reflected(WM_COMMAND) && HIWORD(event.GetWParam()) == code;
}

void CButtonBase::PaintOverParent(INativeEvent& event)
{
    // A themed button has its parent erase the background that shows around it.
    IWidget* parent = GetParent();
    if (parent)
        parent->SetEraseBackground(true);
    CSystemControl::HandleNativeEvent(event);
    if (parent)
        parent->SetEraseBackground(false);
}

} // namespace Nuvrel::GUI::Widgets
