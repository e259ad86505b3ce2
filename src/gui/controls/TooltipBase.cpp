#include "gui/controls/TooltipBase.h"

#include "graphics/gdi/Conversions.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/images/DIBBitmap.h"
#include "gui/native/WidgetAdapter.h"
#include "gui/objects/LightWidget.h"

#include <commctrl.h>

#include <cstddef>
#include <cstdint>

namespace Nuvrel::GUI::Widgets
{
namespace
{

// The control honours line breaks only once it has a width to wrap at.
constexpr int widestTip = 4096;

/// How many columns the ink of a text reaches past the width that the control makes room for, in its font.
///
/// The control measures the advance of the text and cuts off whatever is drawn beyond it: the right side of an italic
/// letter, or of an upright one that the font places between two columns. So the text is drawn here to see its ink.
int MeasureOverhang(HFONT font, const char* text)
{
    constexpr UINT layout = DT_EXTERNALLEADING | DT_WORDBREAK | DT_NOPREFIX; // As the control lays its text out.
    if (!text || !*text)
        return 0;
    const Graphics::DeviceContext measuring{CreateCompatibleDC(nullptr)};
    const Graphics::CScopedSelection measuringFont(measuring.get(), font);
    RECT advance{0, 0, widestTip, 0};
    DrawTextA(measuring.get(), text, -1, &advance, layout | DT_CALCRECT);
    TEXTMETRICA metrics{};
    GetTextMetricsA(measuring.get(), &metrics);

    // Room for a whole letter more than the advance, which no ink reaches past.
    const int width = advance.right + metrics.tmMaxCharWidth;
    Graphics::CDIBBitmap bitmap({width, advance.bottom});
    const Graphics::DeviceContext drawing = Graphics::CreateMemoryContext(bitmap.GetHandle());
    if (!drawing)
        return 0;
    const Graphics::CScopedSelection drawingFont(drawing.get(), font);
    SetBkMode(drawing.get(), TRANSPARENT);
    SetTextColor(drawing.get(), RGB(255, 255, 255));
    RECT area{0, 0, widestTip, advance.bottom};
    DrawTextA(drawing.get(), text, -1, &area, layout | DT_NOCLIP);
    GdiFlush();

    // The bitmap started black, so every lit pixel is ink.
    const auto* const pixels = static_cast<const std::uint32_t*>(bitmap.GetBits());
    for (int x = width - 1; x >= advance.right; --x)
    {
        for (int y = 0; y < advance.bottom; ++y)
        {
            if (pixels[static_cast<std::size_t>(y) * width + x] & 0xFFFFFF)
                return x + 1 - advance.right;
        }
    }
    return 0;
}

} // namespace

CTooltipBase::CTooltipBase(const Core::TIConstValue<const char*>& text, ETooltipStyle style)
    : text(text), style(style),
      textSubscription(text.GetValueChangedEventProvider().Subscribe([this] { UpdateText(); }))
{
}

bool CTooltipBase::CreateInLightWidget(ILightWidget& target)
{
    Destroy();
    IWidget* host = target.GetHostWidget();
    if (!host || !CreateFor(target, *host))
        return false;

    // The control sees the mouse still over the host, and would keep the tip open.
    mouseOverSubscription = target.GetMouseOverEvents().Subscribe([this, &target] {
        if (!target.IsMouseOver())
            CloseTip();
    });
    return true;
}

void CTooltipBase::SetBackgroundColor(const Graphics::CRGBColor& color)
{
    backgroundColor = color;
    ApplySettings();
}

void CTooltipBase::SetTextColor(const Graphics::CRGBColor& color)
{
    textColor = color;
    ApplySettings();
}

void CTooltipBase::SetDelay(int milliseconds)
{
    delay = milliseconds;
    ApplySettings();
}

void CTooltipBase::SetShowTime(int milliseconds)
{
    showTime = milliseconds;
    ApplySettings();
}

IWidget* CTooltipBase::GetToolWidget() const
{
    return Send(TTM_GETTOOLCOUNT) != 0 ? GetOrCreateWidgetByHandle(toolWindow) : nullptr;
}

bool CTooltipBase::CreateNativeWindow(IWidget& target)
{
    Destroy();
    return CreateFor(target, target);
}

void CTooltipBase::HandleNativeEvent(INativeEvent& event)
{
    if (event.GetMessage() == WM_DESTROY)
    {
        inputSubscription.Disconnect();
        mouseOverSubscription.Disconnect();
    }
    // Only the control sizes its window, to fit the text that it is about to show. A balloon's outline is cut to the
    // size that the control chose, so a balloon keeps that size.
    if (event.GetMessage() == WM_WINDOWPOSCHANGING && style != ETooltipStyle::Balloon)
    {
        if (auto& position = *reinterpret_cast<WINDOWPOS*>(event.GetLParam()); !(position.flags & SWP_NOSIZE))
            position.cx += MeasureOverhang(reinterpret_cast<HFONT>(Send(WM_GETFONT)), text.GetValue());
    }
    CSystemControl::HandleNativeEvent(event);
}

bool CTooltipBase::CreateFor(IWidgetBase& target, IWidget& toolWidget)
{
    SetVisible(false);
    const DWORD shape = style == ETooltipStyle::Balloon ? TTS_BALLOON : 0;
    // The control makes every tip a pop-up whatever it is asked for. Asked for one at once, the system does not first
    // build an overlapped window, with a caption and a default size, for the control to undo; under Wine that would
    // take about two milliseconds more for each tip.
    if (!CreateControl(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX | shape, toolWidget))
        return false;

    toolWindow = toolWidget.GetHandle();
    SendTool(TTM_ADDTOOLA, "No text");
    UpdateText();
    Send(TTM_SETMAXTIPWIDTH, 0, widestTip);
    ApplySettings();

    inputSubscription = target.GetEvents().Subscribe([this](const IEvent& event) { OnTargetEvent(event); });
    target.SetMouseSensitive(true);
    return true;
}

void CTooltipBase::SendTool(UINT message, const char* toolText)
{
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE; // The older common controls refuse the full size.
    tool.uFlags = TTF_IDISHWND | TTF_TRANSPARENT;
    tool.hwnd = toolWindow;
    tool.uId = reinterpret_cast<UINT_PTR>(toolWindow);
    tool.lpszText = const_cast<char*>(toolText ? toolText : "");
    SendPointer(message, 0, &tool);
}

void CTooltipBase::UpdateText()
{
    if (IsCreated())
        SendTool(TTM_UPDATETIPTEXTA, text.GetValue());
}

void CTooltipBase::ApplySettings()
{
    if (backgroundColor)
        Send(TTM_SETTIPBKCOLOR, Graphics::ToColorRef(*backgroundColor));
    if (textColor)
        Send(TTM_SETTIPTEXTCOLOR, Graphics::ToColorRef(*textColor));

    Send(TTM_SETDELAYTIME, TTDT_AUTOMATIC, GetDoubleClickTime()); // From which the system derives its own times.
    if (delay >= 0)
    {
        Send(TTM_SETDELAYTIME, TTDT_INITIAL, LOWORD(delay));
        Send(TTM_SETDELAYTIME, TTDT_RESHOW, LOWORD(delay));
    }
    if (showTime >= 0)
        Send(TTM_SETDELAYTIME, TTDT_AUTOPOP, LOWORD(showTime));
}

void CTooltipBase::OnTargetEvent(const IEvent& event)
{
    switch (event.GetNativeEvent().GetMessage())
    {
    case WM_MOUSEMOVE:
        RelayMouseMove();
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        Activate(showOnClick);
        if (showOnClick)
            RelayMouseMove();
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        Activate(true);
        break;
    case WM_MOUSELEAVE:
        CloseTip();
        break;
    }
}

void CTooltipBase::RelayMouseMove()
{
    MSG move{};
    move.hwnd = toolWindow;
    move.message = WM_MOUSEMOVE;
    SendPointer(TTM_RELAYEVENT, 0, &move);
}

void CTooltipBase::Activate(bool active)
{
    Send(TTM_ACTIVATE, active);
}

void CTooltipBase::CloseTip()
{
    Activate(false);
    Activate(true);
}

} // namespace Nuvrel::GUI::Widgets
