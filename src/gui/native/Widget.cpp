#include "gui/native/Widget.h"

#include "foundation/system/windows/WindowProcedure.h"
#include "gui/events/Win32Events.h"
#include "gui/handles/NativeHandles.h"
#include "gui/native/WidgetAdapter.h"
#include "gui/objects/LightWidget.h"
#include "gui/objects/Window.h"
#include "gui/resources/Cursors.h"
#include "gui/services/WindowClassManager.h"

namespace Nuvrel::GUI
{

namespace
{

constexpr const char* childClassSuffix = "::_Nuvrel_GUI_ChildWindowClass64_";
constexpr const char* doubleClickClassSuffix = "::_Nuvrel_GUI_DoubleClickChildWindowClass64_";

/// The system puts a new child below its siblings; ours go on top, as they do in a skin.
void RaiseNewChild(HWND window)
{
    constexpr UINT quietly = SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE | SWP_NOCOPYBITS |
                             SWP_NOOWNERZORDER | SWP_DEFERERASE | SWP_ASYNCWINDOWPOS;
    if (IsChildWindowHandle(window))
    {
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, quietly);
    }
}

} // namespace

CWidget::CWidget()
{
    SetCursor(CreateSystemCursor(ECursorKind::Arrow).get());
}

CWidget::~CWidget()
{
    DetachAndDestroy();
}

bool CWidget::CreateInWindow(IWindow& parent)
{
    IWidget* const frame = GetOrCreateWidgetByHandle(parent.GetHandle());
    if (!frame)
    {
        return false;
    }
    const bool created = CreateInWidget(*frame);
    if (parent.GetContentWidget() != this)
    {
        parent.SetContentWidget(*this);
    }
    return created;
}

bool CWidget::CreateInLightWidget(ILightWidget& parent)
{
    IWidget* const host = parent.GetHostWidget();
    if (!host)
    {
        return false;
    }
    MoveBy(ToVector(parent.GetAbsolutePosition()));
    return CreateInWidget(*host);
}

bool CWidget::CreateChildWindow(HWND parent, bool clipChildren, bool doubleClick, UINT classStyle)
{
    const auto className = doubleClick
                               ? RegisterLibraryClass(doubleClickClassSuffix, &WindowProc, classStyle | CS_DBLCLKS)
                               : RegisterLibraryClass(childClassSuffix, &WindowProc, classStyle);
    const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | (clipChildren ? WS_CLIPCHILDREN : 0);
    return CreateAtStoredPlace(0, className.GetCString(), nullptr, style, parent, this) != nullptr;
}

bool CWidget::CreateInParent(IWidget& parent, bool clipChildren, bool doubleClick, UINT classStyle)
{
    return CreateChildWindow(parent.GetHandle(), clipChildren, doubleClick, classStyle);
}

bool CWidget::CreateWindowOfClass(DWORD extendedStyle, const char* className, const char* text, DWORD style,
                                  IWidget& parent)
{
    const HWND window = CreateAtStoredPlace(extendedStyle, className, text, style, parent.GetHandle(), nullptr);
    if (!window)
    {
        return false;
    }
    Attach(window);
    lastArea = {GetPositionInParent(), GetSize()};
    RaiseNewChild(window);
    return true;
}

HWND CWidget::CreateAtStoredPlace(DWORD extendedStyle, const char* className, const char* text, DWORD style,
                                  HWND parent, CWidget* creationParameter)
{
    Destroy();
    const C2DPoint position = GetPositionInParent();
    const C2DSize size = GetCreationSize();
    return CreateWindowExA(extendedStyle, className, text, AddStateStyles(style), position.x, position.y, size.width,
                           size.height, parent, nullptr, GetLibraryInstance(), creationParameter);
}

LRESULT CALLBACK CWidget::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return System::GuardWindowProcedure(window, message, wParam, lParam, [&] {
        void* const creator =
            message == WM_CREATE ? reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpCreateParams : nullptr;
        if (!creator)
        {
            return DefWindowProcA(window, message, wParam, lParam);
        }

        auto& widget = *static_cast<CWidget*>(creator);
        widget.Attach(window);
        CWin32NativeEvent event(window, message, wParam, lParam);
        widget.HandleEvent(event);
        RaiseNewChild(window);
        return event.GetResult();
    });
}

void CWidget::SetOpacity(float opacity)
{
    if (GetHandle() && !IsChildWindow())
    {
        SetWindowHandleOpacity(GetHandle(), opacity);
    }
    CWidgetBase::SetOpacity(opacity);
}

void CWidget::SetSize(const C2DSize& size)
{
    // A window tells the graphics itself, once it knows its client size.
    if (Graphics::I2DGraphics* const graphics = GetHandle() ? nullptr : GetGraphics())
    {
        graphics->SetSize(size);
    }
    CWidgetBase::SetSize(size);
}

void CWidget::HandleNativeEvent(INativeEvent& event)
{
    const bool handled = HandleWindowMessage(event) || HandlePaintMessage(event) || HandleKeyboardMessage(event) ||
                         HandleMouseMessage(event);
    if (!handled && GetHandle())
    {
        CallDefaultProc(event);
    }
}

bool CWidget::HandleWindowMessage(INativeEvent& event)
{
    constexpr LRESULT creationRefused = -1;
    switch (event.GetMessage())
    {
    case WM_CREATE:
        event.SetResult(GetEventsTarget().OnCreate(CWin32OpenEvent(event)) ? 0 : creationRefused);
        return true;
    case WM_DESTROY:
        ForgetWindowState();
        GetEventsTarget().OnDestroy(Private::CEvent(event));
        return true;
    case WM_MOVE:
        InvalidateMovedArea(false);
        GetEventsTarget().OnMove(CWin32PositionEvent(event));
        return true;
    case WM_SIZE:
        HandleSize(event);
        return true;
    case WM_ENABLE:
        GetEventsTarget().OnEnable(CWin32EnableEvent(event));
        return true;
    default:
        return false;
    }
}

void CWidget::HandleSize(INativeEvent& event)
{
    const CWin32SizeEvent sizeEvent(event);
    if (Graphics::I2DGraphics* const graphics = GetGraphics())
    {
        graphics->SetSize(sizeEvent.GetSize());
    }
    InvalidateMovedArea(true);
    GetEventsTarget().OnSize(sizeEvent);
}

void CWidget::ForgetWindowState()
{
    buffer.Release();
    lastArea = {};
    pressedButtons = 0;
    StoreMouseOver(false);
}

} // namespace Nuvrel::GUI
