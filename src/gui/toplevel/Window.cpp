#include "gui/toplevel/Window.h"

#include "foundation/system/windows/WindowProcedure.h"
#include "gui/events/FocusMessages.h"
#include "gui/events/Win32Events.h"
#include "gui/handles/NativeHandles.h"
#include "gui/objects/LightWidget.h"
#include "gui/services/WindowClassManager.h"
#include "gui/toplevel/ModalLoop.h"
#include "gui/toplevel/TabOrder.h"

namespace Nuvrel::GUI
{

struct CWindow::CWindowClass
{
    const char* suffix;
    int backgroundColor;
};

CWindow::~CWindow()
{
    DetachAndDestroy();
}

bool CWindow::CreateInLightWidget(ILightWidget& parent)
{
    IWidget* const host = parent.GetHostWidget();
    if (!host)
    {
        return false;
    }
    MoveBy(ToVector(parent.GetAbsolutePosition()));
    return CreateInWidget(*host);
}

void CWindow::RunModal(bool disableOwner)
{
    const auto self = WatchLifetime();
    RunModalLoop(disableOwner ? GetOwnerHandle() : nullptr, [&] { return self.IsAlive() && IsCreated(); });
}

void CWindow::FocusNextControl()
{
    const bool backward = IsVirtualKeyDown(VK_LSHIFT) || IsVirtualKeyDown(VK_RSHIFT);
    if (const HWND next = FindNextTabStop(GetHandle(), ::GetFocus(), backward))
    {
        FocusWidgetHandle(next);
    }
}

bool CWindow::CreateFrameWindow(HWND owner, DWORD extraStyle, DWORD extendedStyle)
{
    return CreateOverlappedWindow({"::_Nuvrel_GUI_FrameWindowClass_", COLOR_WINDOW}, owner, extraStyle, extendedStyle);
}

bool CWindow::CreateDialogWindow(HWND owner, DWORD extraStyle)
{
    return CreateOverlappedWindow({"::_Nuvrel_GUI_DialogWindowClass64_", COLOR_BTNFACE}, owner, extraStyle, 0);
}

bool CWindow::CreateWithClass(DWORD extendedStyle, const char* className, const char* windowName, DWORD style,
                              HWND owner)
{
    const HWND window = CreateAtStoredPlace(extendedStyle, className, windowName, style, owner, nullptr);
    if (!window)
    {
        return false;
    }
    WriteWindowText(window, GetTitle());
    Attach(window);
    return true;
}

bool CWindow::CreateOverlappedWindow(const CWindowClass& windowClass, HWND owner, DWORD extraStyle, DWORD extendedStyle)
{
    // Unlike a system brush, a colour's number is nothing that unregistering the class could delete.
    const auto background = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(windowClass.backgroundColor + 1));
    const Core::CCharString className = RegisterLibraryClass(windowClass.suffix, CreationWindowProc, 0, background);
    const Core::CCharString title = GetTitle();
    const DWORD style = extraStyle | WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    return CreateAtStoredPlace(extendedStyle, className.GetCString(), title.GetCString(), style, owner, this);
}

HWND CWindow::CreateAtStoredPlace(DWORD extendedStyle, const char* className, const char* windowName, DWORD style,
                                  HWND owner, CWindow* creationParameter)
{
    Destroy();
    const C2DPoint position = GetPosition();
    const C2DSize size = GetStoredSize();
    return CreateWindowExA(extendedStyle, className, windowName, AddStateStyles(style), position.x, position.y,
                           size.width, size.height, owner, nullptr, creationParameter ? GetLibraryInstance() : nullptr,
                           creationParameter);
}

LRESULT CALLBACK CWindow::CreationWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return System::GuardWindowProcedure(window, message, wParam, lParam, [&] {
        if (message == WM_CREATE)
        {
            auto* const object = static_cast<CWindow*>(reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams);

            // An object that has the window already is giving its message default processing.
            if (object && object->GetHandle() != window)
            {
                object->Attach(window);
                CWin32NativeEvent event(window, message, wParam, lParam);
                object->HandleEvent(event);
                return event.GetResult();
            }
        }
        return DefWindowProcA(window, message, wParam, lParam);
    });
}

void CWindow::HandleNativeEvent(INativeEvent& event)
{
    if (!HandleWindowMessage(event) && !HandleKeyboardMessage(event))
    {
        CWindowBase::HandleNativeEvent(event);
    }
}

bool CWindow::HandleWindowMessage(INativeEvent& event)
{
    switch (event.GetMessage())
    {
    case WM_CREATE:
        HandleCreate(event);
        return true;
    case WM_DESTROY:
        GetEventsTarget().OnDestroy(Private::CEvent(event));
        return true;
    case WM_MOVE:
        GetEventsTarget().OnMove(CWin32PositionEvent(event));
        return true;
    case WM_SIZE:
        GetEventsTarget().OnSize(CWin32SizeEvent(event));
        return true;
    case WM_ENABLE:
        GetEventsTarget().OnEnable(CWin32EnableEvent(event));
        return true;
    default:
        return false;
    }
}

void CWindow::HandleCreate(INativeEvent& event)
{
    constexpr LRESULT accepted = 0;
    constexpr LRESULT refused = -1;

    if (!GetEventsTarget().OnCreate(CWin32OpenEvent(event)))
    {
        event.SetResult(refused);
        return;
    }
    event.SetResult(accepted);

    // Only now may the button have a native window that can look the part.
    CDefaultButtonManager& buttons = GetDefaultButtonManager();
    buttons.SetDefaultButton(buttons.GetDefaultButton());
}

bool CWindow::HandleKeyboardMessage(INativeEvent& event)
{
    switch (event.GetMessage())
    {
    case WM_KEYDOWN:
    case WM_CHAR:
        if (CWin32KeyEvent(event).GetKeyCode() == EKeyCode::Tab)
        {
            FocusNextControl();
            return true;
        }
        return OfferKey(CWin32KeyEvent(event), &IKeyboardTarget::OnKeyDown);
    case WM_KEYUP:
        return OfferKey(CWin32KeyEvent(event), &IKeyboardTarget::OnKeyUp);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_HOTKEY:
    case WM_GETDLGCODE:
        return DispatchFocusMessage(event, GetKeyboardTarget(), nativeKeyboardTarget);
    default:
        return false;
    }
}

/// Tells whether the keyboard target wanted the key.
bool CWindow::OfferKey(const IKeyEvent& key, void (IKeyboardTarget::*handler)(const IKeyEvent&))
{
    IKeyboardTarget& target = GetKeyboardTarget();
    if (!target.WantsKey(key))
    {
        return false;
    }
    (target.*handler)(key);
    return true;
}

} // namespace Nuvrel::GUI
