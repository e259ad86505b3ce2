#pragma once

#include "foundation/values/Value.h"
#include "graphics/RGBColor.h"
#include "gui/controls/SystemControl.h"

#include <optional>

namespace Nuvrel::GUI::Widgets
{

enum class ETooltipStyle
{
    Standard = 0,
    Balloon = 1
};

/// The system's tooltip for one widget, showing a text that it watches. An empty text shows no tip.
///
/// Creating it in a widget, native or window-less, attaches it to that widget and makes the widget mouse sensitive.
/// Its window is a pop-up that shows and hides itself, and goes with the top-level window that the widget was then in.
/// Either the tooltip or the widget may be deleted first. All settings may be made before the window exists.
class CTooltipBase : public CSystemControl
{
public:
    /// The text must outlive the tooltip, and change only on the GUI thread.
    CTooltipBase(const Core::TIConstValue<const char*>& text, ETooltipStyle style);

    bool CreateInLightWidget(ILightWidget& target) override;

    void SetBackgroundColor(const Graphics::CRGBColor& color);
    void SetTextColor(const Graphics::CRGBColor& color);

    /// How long the mouse must rest before the tip shows, and how long the tip then stays. A negative number of
    /// milliseconds stands for the system's own time.
    void SetDelay(int milliseconds);
    void SetShowTime(int milliseconds);

    /// Whether the tip shows while a mouse button is held. At first a press hides it.
    void SetShowOnClick(bool show) { showOnClick = show; }

    /// The native widget that the tip belongs to, which is the host of a window-less one; null until it is attached.
    IWidget* GetToolWidget() const;

protected:
    bool CreateNativeWindow(IWidget& target) override;
    void HandleNativeEvent(INativeEvent& event) override;

private:
    bool CreateFor(IWidgetBase& target, IWidget& toolWidget);
    void SendTool(UINT message, const char* toolText);
    void UpdateText();
    void ApplySettings();
    void OnTargetEvent(const IEvent& event);
    void RelayMouseMove();
    void Activate(bool active);
    void CloseTip();

    const Core::TIConstValue<const char*>& text;
    ETooltipStyle style;
    HWND toolWindow = nullptr;
    bool showOnClick = false;
    std::optional<Graphics::CRGBColor> backgroundColor;
    std::optional<Graphics::CRGBColor> textColor;
    int delay = -1;
    int showTime = -1;
    Core::CCallbackHelper inputSubscription;
    Core::CCallbackHelper mouseOverSubscription;
    Core::CCallbackHelper textSubscription;
};

} // namespace Nuvrel::GUI::Widgets
