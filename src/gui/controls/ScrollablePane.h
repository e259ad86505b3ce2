#pragma once

#include "foundation/ownership/Ownership.h"
#include "graphics/drawers/ColorDrawer.h"
#include "gui/native/Widget.h"

namespace Nuvrel::GUI::Widgets
{

/// A window onto a content widget that may be larger than it, on the system's window colour.
///
/// The scroll bars, the wheel, the arrow keys and the page keys move the content's window; nothing is laid out again.
/// The last position lies one pixel past the content.
class CScrollablePane : public CWidget
{
public:
    CScrollablePane();
    ~CScrollablePane() override;

    /// Shows a widget from its top left corner, or nothing for null. Its window, if it has one, is moved into this one.
    void SetContent(Core::TOwnership<IWidget> newContent);

    /// Fits the scroll bars to the content if its size has changed. The content's size event does this by itself.
    void UpdateScrollRanges();

    /// The pixels in a line, 1 at first.
    void SetHorizontalLineStep(int pixels) { horizontal.lineStep = pixels; }
    void SetVerticalLineStep(int pixels) { vertical.lineStep = pixels; }

    /// These need a window. The system also shows and hides a bar by itself when the range or the pane's size changes.
    void SetHorizontalScrollBar(bool show) { SwitchBar(horizontal, show); }
    void SetVerticalScrollBar(bool show) { SwitchBar(vertical, show); }
    bool HasHorizontalScrollBar() const;
    bool HasVerticalScrollBar() const;

    /// Positive is toward the right and the bottom of the content.
    void ScrollHorizontally(int lines) { ScrollLines(horizontal, lines); }
    void ScrollVertically(int lines) { ScrollLines(vertical, lines); }
    void ScrollPage(bool down) { OnScrollRequest(vertical, down ? SB_PAGEDOWN : SB_PAGEUP); }

    Graphics::I2DGraphics* GetGraphics() override { return &background; }
    IMouseTarget& GetMouseTarget() override { return wheelTarget; }
    IKeyboardTarget& GetKeyboardTarget() override { return keysTarget; }

protected:
    bool CreateNativeWindow(IWidget& parent) override;
    void HandleNativeEvent(INativeEvent& event) override;

private:
    class CWheelTarget final : public CMouseTarget
    {
    public:
        CWheelTarget(CScrollablePane& pane, IMouseTarget& next) : CMouseTarget(&next), pane(pane) {}

        void OnMouseWheel(const IMouseWheelEvent& event) override;

    private:
        CScrollablePane& pane;
    };

    class CKeysTarget final : public CKeyboardTarget
    {
    public:
        CKeysTarget(CScrollablePane& pane, IKeyboardTarget& next) : CKeyboardTarget(&next), pane(pane) {}

        bool WantsKey(const IKeyEvent& event) override;
        void OnKeyDown(const IKeyEvent& event) override;

    private:
        CScrollablePane& pane;
    };

    struct CBar
    {
        int id; // SB_HORZ or SB_VERT.
        int lineStep = 1;
        int scrolled = 0; // How far the pixels and the child windows have been moved.
        bool switching = false;
    };

    void SwitchBar(CBar& bar, bool show);
    SCROLLINFO ReadBar(const CBar& bar) const;
    void SetRanges();
    void SetRange(CBar& bar, int contentLength, int visibleLength);
    void OnScrollRequest(CBar& bar, WORD request);
    void ScrollLines(CBar& bar, int lines);
    void ScrollTo(CBar& bar, std::int64_t position);
    void FollowBar(CBar& bar);

    CWheelTarget wheelTarget{*this, CWidget::GetMouseTarget()};
    CKeysTarget keysTarget{*this, CWidget::GetKeyboardTarget()};
    Graphics::CColorDrawer background;
    CBar horizontal{SB_HORZ};
    CBar vertical{SB_VERT};
    C2DSize contentSize;
    Core::TOwnership<IWidget> content;
    Core::CCallbackHelper contentSubscription;
};

} // namespace Nuvrel::GUI::Widgets
