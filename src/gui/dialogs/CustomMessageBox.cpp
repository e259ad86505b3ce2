/*
 * Shows a modal dialog with an icon, a text and up to four buttons, all laid out in code over an
 * empty template. The request goes to a box object that lives just for the call and reaches the
 * dialog procedure as the parameter of WM_INITDIALOG. There the message is measured and added
 * first, since the buttons go below it, and then the window is sized and centred. A click ends the
 * dialog with the button's identifier, which is turned back into an index from 0 once the dialog
 * returns.
 */
#include "gui/dialogs/CustomMessageBox.h"

#include "foundation/system/windows/WindowProcedure.h"
#include "graphics/gdi/Conversions.h"
#include "graphics/gdi/DeviceContext.h"
#include "gui/handles/NativeHandles.h"
#include "gui/resources/ActivationContext.h"
#include "gui/services/WindowClassManager.h"

#include <algorithm>

namespace Nuvrel::GUI
{
namespace
{

using Core::CCharString;

/// The room for all labels together, with one character between neighbours.
constexpr int maxLabelsLength = 259;

/// Above the system's own identifiers, IDCANCEL among them, and above its results for a failure.
constexpr int firstButtonId = 100;

// In pixels at 96 to the inch.
constexpr int margin = 12;
constexpr int buttonSpacing = 8;
constexpr int buttonPadding = 12;
constexpr C2DSize minButtonSize{75, 24};
constexpr int wrapWidth = 420;

/// A dialog without controls, since these are sized to their texts once there is a window to measure with.
struct alignas(DWORD) CEmptyTemplate
{
    // Three zero words must follow the header, for no menu, the standard dialog class and an empty
    // title. The system wants the whole aligned to a DWORD.
    DLGTEMPLATE header{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0, 0, 0, 0, 0};
    WORD menu = 0;
    WORD windowClass = 0;
    WORD title = 0;
};

std::vector<CCharString> GetShownLabels(const CMessageBoxRequest& request)
{
    std::vector<CCharString> labels;
    int room = maxLabelsLength;
    for (CCharString label : request.buttonLabels)
    {
        // Each label uses up its length and one character more. After one of 200 characters 58 are
        // left, so a second of 100 is cut to 58 and the room falls to -1, which ends the row.
        if (room <= 0 || labels.size() == CMessageBoxRequest::maxButtons)
        {
            break;
        }
        label.ReplaceAll("\n", " ");
        label.Truncate(room);
        room -= label.GetLength() + 1;
        labels.push_back(std::move(label));
    }
    if (labels.empty())
    {
        labels.emplace_back("OK");
    }
    return labels;
}

// The icons are shared ones of the system, so they must not be destroyed.
HICON GetSeverityIcon(EMessageSeverity severity)
{
    switch (severity)
    {
    case EMessageSeverity::Information:
        return LoadIcon(nullptr, IDI_INFORMATION);
    case EMessageSeverity::Error:
        return LoadIcon(nullptr, IDI_ERROR);
    case EMessageSeverity::Warning:
        return LoadIcon(nullptr, IDI_WARNING);
    default:
        return nullptr;
    }
}

/// The font that the user has chosen for message boxes.
Graphics::TGdiObject<HFONT> CreateMessageFont()
{
    NONCLIENTMETRICSA metrics{};
    // The system fills the structure only if its size is set first.
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return Graphics::TGdiObject<HFONT>(CreateFontIndirectA(&metrics.lfMessageFont));
}

/// The desktop without its task bar, on the monitor of a window, or on the primary one for null.
C2DRectangle GetWorkArea(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    return Graphics::FromNativeRect(monitor.rcWork);
}

/// One showing of a box: the icon with the text beside it, over a centred row of buttons.
class CButtonsBox
{
public:
    explicit CButtonsBox(const CMessageBoxRequest& request) : request(request) {}

    int Run()
    {
        const CScopedActivationContext themed;
        const CEmptyTemplate layout;
        const INT_PTR id = DialogBoxIndirectParamA(GetLibraryInstance(), &layout.header, request.owner, DialogProc,
                                                   reinterpret_cast<LPARAM>(this));
        // Identifier 102 gives 2. IDCANCEL, and the 0 or -1 of a dialog that failed to open, lie
        // below 100 and give `noMessageBoxButton`.
        return id >= firstButtonId ? static_cast<int>(id - firstButtonId) : noMessageBoxButton;
    }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // A box that could not be built is closed as if cancelled.
        const auto cancel = [window]() -> INT_PTR {
            EndDialog(window, IDCANCEL);
            return TRUE;
        };
        // No exception may leave through the system's code that calls this procedure.
        return System::CatchAllInCallback(
            [&]() -> INT_PTR {
                if (message == WM_INITDIALOG)
                {
                    // Only in this message does lParam carry the box.
                    reinterpret_cast<CButtonsBox*>(lParam)->Build(window);
                    return FALSE; // The focus has been set.
                }

                const int id = LOWORD(wParam);
                // BN_CLICKED is 0, so the IDCANCEL command that the dialog manager sends for
                // Escape or the close box passes the same test as a real click.
                if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && (id == IDCANCEL || id >= firstButtonId))
                {
                    EndDialog(window, id);
                    return TRUE;
                }
                return FALSE;
            },
            cancel);
    }

    void Build(HWND window)
    {
        dialog = window;
        WriteWindowText(dialog, request.caption.GetCString());

        const C2DRectangle message = AddMessage();
        const std::vector<CCharString> labels = GetShownLabels(request);
        // Starts one gap below zero, as n buttons have n - 1 gaps between them: at 96 to the inch,
        // two of 75 pixels give -8 + 83 + 83 = 158.
        int rowWidth = -Scale(buttonSpacing);
        for (const CCharString& label : labels)
        {
            rowWidth += GetButtonSize(label).width + Scale(buttonSpacing);
        }

        // The wider of message and row decides. With a message of 100 pixels and a row of 158 the
        // width is 158 + 24 = 182, and the row starts at (182 - 158) / 2 = 12.
        const int width = std::max(message.width, rowWidth) + 2 * Scale(margin);
        const int rowTop = message.GetBottom() + Scale(margin);
        AddButtons(labels, {(width - rowWidth) / 2, rowTop});
        SetWidgetHandleSize(dialog, {width, rowTop + Scale(minButtonSize.height) + Scale(margin)});
        // Reads the window's size, so it must follow the sizing.
        Center();
    }

    /// Adds the icon and the text, and gives the area that they take.
    C2DRectangle AddMessage()
    {
        const C2DPoint corner(Scale(margin), Scale(margin));
        C2DSize iconSpace;
        if (const HICON icon = GetSeverityIcon(request.severity))
        {
            const C2DSize size(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
            const HWND picture = AddControl("Static", {}, SS_ICON, {corner, size});
            SendMessageA(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
            // Includes the gap between icon and text; without an icon the text starts at the
            // margin itself.
            iconSpace = {size.width + Scale(margin), size.height};
        }

        // However long the text is, the buttons must stay on the screen.
        const int maxTextHeight = GetWorkArea(request.owner).height * 3 / 4;
        // The format must agree with the styles of the text control below, or its lines would
        // break elsewhere than measured.
        C2DSize text = Measure(request.text, DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
        // A taller text loses its end: on a work area 1040 pixels high it gets 780 at most.
        text.height = std::min(text.height, maxTextHeight);

        const int height = std::max(iconSpace.height, text.height);
        // Centres a low text beside the icon: 16 pixels next to 32 start 8 lower. A text taller
        // than the icon starts level with it.
        AddControl("Static", request.text, SS_LEFT | SS_EDITCONTROL | SS_NOPREFIX,
                   {corner + C2DVector(iconSpace.width, (height - text.height) / 2), text});
        return {corner, C2DSize(iconSpace.width + text.width, height)};
    }

    void AddButtons(const std::vector<CCharString>& labels, C2DPoint position)
    {
        int id = firstButtonId;
        for (const CCharString& label : labels)
        {
            const C2DSize size = GetButtonSize(label);
            // WS_GROUP on the first button alone puts the whole row in one group, through which
            // the arrow keys move.
            const DWORD kind = id == firstButtonId ? BS_DEFPUSHBUTTON | WS_GROUP : BS_PUSHBUTTON;
            AddControl("Button", label, kind | WS_TABSTOP, {position, size}, id++);
            position.x += size.width + Scale(buttonSpacing);
        }
        // Makes Enter choose the first button while no other button has the focus.
        SendMessageA(dialog, DM_SETDEFID, firstButtonId, 0);
        FocusWidgetHandle(GetDlgItem(dialog, firstButtonId));
    }

    HWND AddControl(const char* className, const CCharString& text, DWORD style, const C2DRectangle& area,
                    INT_PTR id = 0)
    {
        // For a child window the menu parameter carries its identifier, which comes back in
        // WM_COMMAND.
        const HWND control =
            CreateWindowExA(0, className, text.GetCString(), style | WS_CHILD | WS_VISIBLE, area.x, area.y, area.width,
                            area.height, dialog, reinterpret_cast<HMENU>(id), nullptr, nullptr);
        // The control does not take over the font, which belongs to the box object and so outlasts
        // the modal dialog.
        SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), FALSE);
        return control;
    }

    void Center()
    {
        const C2DRectangle desktop = GetWorkArea(request.owner);
        const C2DSize size = GetWindowHandleSize(dialog);
        // A box larger than the work area starts at its left or top edge instead of beyond it,
        // which keeps the caption in reach.
        MoveWindowHandleTo(dialog, {desktop.x + std::max(0, desktop.width - size.width) / 2,
                                    desktop.y + std::max(0, desktop.height - size.height) / 2});
    }

    C2DSize GetButtonSize(const CCharString& label) const
    {
        // At 96 to the inch, a label of 40 pixels needs 64 and gets the minimum of 75, while one
        // of 90 gets 114.
        const int needed = Measure(label, DT_SINGLELINE).width + 2 * Scale(buttonPadding);
        return {std::max(needed, Scale(minButtonSize.width)), Scale(minButtonSize.height)};
    }

    C2DSize Measure(const CCharString& text, UINT format) const
    {
        const Graphics::CScopedSelection selection(measuringContext.get(), font.get());
        RECT bounds{0, 0, Scale(wrapWidth), 0};
        // DT_CALCRECT measures without drawing. The width given here limits the lines of a wrapped
        // text; for a DT_SINGLELINE label it is replaced by the label's own width.
        DrawTextA(measuringContext.get(), text.GetCString(), text.GetLength(), &bounds, format | DT_CALCRECT);
        return text.IsEmpty() ? C2DSize() : Graphics::FromNativeRect(bounds).GetSize();
    }

    int Scale(int length) const
    {
        // At 144 to the inch a length of 12 becomes 18.
        return MulDiv(length, GetDeviceCaps(measuringContext.get(), LOGPIXELSY), USER_DEFAULT_SCREEN_DPI);
    }

    // Held by reference, so the request must outlive the box.
    const CMessageBoxRequest& request;
    const Graphics::TGdiObject<HFONT> font = CreateMessageFont();
    const Graphics::DeviceContext measuringContext{CreateCompatibleDC(nullptr)};
    HWND dialog = nullptr;
};

} // namespace

int ShowMessageBoxWithButtons(const CMessageBoxRequest& request)
{
    return CButtonsBox(request).Run();
}

} // namespace Nuvrel::GUI
