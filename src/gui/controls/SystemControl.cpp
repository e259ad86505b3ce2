#include "gui/controls/SystemControl.h"

#include "graphics/text/SharedFont.h"
#include "gui/handles/NativeHandles.h"
#include "gui/resources/ActivationContext.h"

#include <utility>

namespace Nuvrel::GUI::Widgets
{

CSystemControl::~CSystemControl()
{
    DetachAndDestroy(); // While its font is still there.
}

void CSystemControl::SetFont(const Graphics::IFont& font)
{
    const auto stillInUse = std::exchange(chosenFont, font.Clone());
    SendFont(chosenFont->GetHandle());
}

const Graphics::IFont& CSystemControl::GetFont() const
{
    const auto shown = reinterpret_cast<HFONT>(Send(WM_GETFONT));
    if (chosenFont && (!shown || shown == chosenFont->GetHandle()))
        return *chosenFont;
    if (!shown)
        return Graphics::GetDefaultGUIFont();

    foreignFont.Attach(shown, Graphics::EHandleOwnership::Borrowed);
    return foreignFont;
}

bool CSystemControl::CreateControl(DWORD extendedStyle, const char* className, const char* text, DWORD style,
                                   IWidget& parent)
{
    InitializeCommonControls();
    const CScopedActivationContext themed;
    if (!CreateWindowOfClass(extendedStyle, className, text, style | addedStyle, parent))
        return false;

    if (chosenFont)
        SendFont(chosenFont->GetHandle());
    else if (IsChildWindow())
        SendFont(GetStockObject(DEFAULT_GUI_FONT));
    return true;
}

void CSystemControl::SetStyle(DWORD bits, bool set)
{
    addedStyle = set ? addedStyle | bits : addedStyle & ~bits;
    SetWindowStyleBits(GetHandle(), bits, set);
}

bool CSystemControl::HasStyle(DWORD bits) const
{
    return IsCreated() ? HasWindowStyleBits(GetHandle(), bits) : (addedStyle & bits) != 0;
}

LRESULT CSystemControl::Send(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return IsCreated() ? SendMessageA(GetHandle(), message, wParam, lParam) : 0;
}

LRESULT CSystemControl::SendPointer(UINT message, WPARAM wParam, const void* data) const
{
    return Send(message, wParam, reinterpret_cast<LPARAM>(data));
}

void CSystemControl::SendFont(HGDIOBJ font) const
{
    Send(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

} // namespace Nuvrel::GUI::Widgets
