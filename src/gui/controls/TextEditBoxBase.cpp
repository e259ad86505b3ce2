#include "gui/controls/TextEditBoxBase.h"

#include "graphics/gdi/Conversions.h"
#include "gui/handles/NativeHandles.h"
#include "gui/resources/Cursors.h"
#include "gui/resources/SystemColors.h"

#include <string>

namespace Nuvrel::GUI::Widgets
{

CTextEditBoxBase::CTextEditBoxBase(DataModel::ICaptureText& value)
    : value(value), textColor(GetSystemColor(ESystemColor::WindowText)),
      backgroundColor(GetSystemColor(ESystemColor::WindowBackground)),
      textBackgroundColor(GetSystemColor(ESystemColor::TextBackground)),
      subscription(value.GetValueChangedEventProvider().Subscribe([this] { Invalidate(); }))
{
    SetCursor(CreateSystemCursor(ECursorKind::IBeam).get());
    SetSize({75, 23});
}

CTextEditBoxBase::~CTextEditBoxBase()
{
    // A deleted box is not told that it loses the focus.
    if (holdsCapture)
        SetCaptured(false);
}

void CTextEditBoxBase::SetBackgroundColor(const Graphics::CRGBColor& color)
{
    if (color != backgroundColor)
        backgroundBrush.reset();
    ChangeColor(backgroundColor, color);
}

void CTextEditBoxBase::SetText(Core::CTextView text)
{
    WriteWindowText(GetHandle(), std::string(text).c_str());
}

Core::CCharString CTextEditBoxBase::GetText() const
{
    return ReadWindowText(GetHandle());
}

void CTextEditBoxBase::SelectAll()
{
    Send(EM_SETSEL, 0, Send(WM_GETTEXTLENGTH));
}

void CTextEditBoxBase::Invalidate()
{
    CSystemControl::Invalidate();
    ShowValue();
}

bool CTextEditBoxBase::CreateNativeWindow(IWidget& parent)
{
    if (!CreateControl(border ? WS_EX_CLIENTEDGE : 0, "Edit", nullptr, WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL, parent))
        return false;

    ShowValue();
    return true;
}

void CTextEditBoxBase::HandleNativeEvent(INativeEvent& event)
{
    const UINT message = event.GetMessage();
    if (message == Reflected(WM_CTLCOLOREDIT) || message == Reflected(WM_CTLCOLORSTATIC))
    {
        if (reinterpret_cast<HWND>(event.GetLParam()) == GetHandle())
            event.SetResult(reinterpret_cast<LRESULT>(ApplyColors(reinterpret_cast<HDC>(event.GetWParam()))));
        return;
    }

    const auto self = WatchLifetime();
    if (!UpdateValue(event) || !self.IsAlive())
        return;

    CSystemControl::HandleNativeEvent(event);
    if (message == WM_PAINT)
        backgroundBrush.reset();
}

bool CTextEditBoxBase::UpdateValue(const INativeEvent& event)
{
    const WPARAM parameter = event.GetWParam();
    switch (event.GetMessage())
    {
    case WM_SETFOCUS:
        SetCaptured(true);
        break;
    case WM_KILLFOCUS:
        CommitAndRelease();
        break;
    case Reflected(WM_COMMAND):
        if (HIWORD(parameter) == EN_UPDATE && notifyWhileTyping && !showingValue)
            Commit();
        break;
    case WM_CHAR:
        if (parameter == '\r')
            OnEnterKey();
        return parameter != '\r' && parameter != '\t'; // The control would beep at either.
    }
    return true;
}

void CTextEditBoxBase::Commit()
{
    value.SetValue(GetText().GetCString());
}

void CTextEditBoxBase::CommitAndRelease()
{
    const auto self = WatchLifetime();
    Commit();
    if (self.IsAlive())
        SetCaptured(false);
}

void CTextEditBoxBase::OnEnterKey()
{
    const auto self = WatchLifetime();
    CommitAndRelease();
    if (self.IsAlive() && IsCreated())
        SetCaptured(true);
    if (self.IsAlive())
        returnEvents.Notify();
}

void CTextEditBoxBase::SetCaptured(bool capture)
{
    holdsCapture = capture;
    if (capture)
        value.BeginCapture();
    else
        value.EndCapture();
}

void CTextEditBoxBase::ShowValue()
{
    if (showingValue || !IsCreated())
        return;

    const Core::CTextView text = value.GetValue();
    if (GetText() == text)
        return;

    showingValue = true;
    SetText(text);
    showingValue = false;
}

void CTextEditBoxBase::ChangeColor(Graphics::CRGBColor& setting, const Graphics::CRGBColor& color)
{
    if (color == setting)
        return;

    setting = color;
    Invalidate();
}

HBRUSH CTextEditBoxBase::ApplyColors(HDC context)
{
    ::SetTextColor(context, Graphics::ToColorRef(textColor));
    SetBkColor(context, Graphics::ToColorRef(textBackgroundColor));
    if (!backgroundBrush)
        backgroundBrush.reset(CreateSolidBrush(Graphics::ToColorRef(backgroundColor)));
    return backgroundBrush.get();
}

} // namespace Nuvrel::GUI::Widgets
