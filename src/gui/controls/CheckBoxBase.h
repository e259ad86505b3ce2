#pragma once

#include "gui/controls/ButtonBase.h"

namespace Nuvrel::GUI
{

/// Acts on the clicks of a check box.
class IButtonEventsHandler
{
public:
    virtual ~IButtonEventsHandler() = default;

    /// The mark has already changed, and the box's click event is still to come.
    virtual void OnClick() = 0;
};

namespace Widgets
{

/// The system's check box, 13 by 13 at first, which toggles its own mark. A subclass says what a click does.
class CCheckBoxBase : public CButtonBase
{
public:
    CCheckBoxBase();

    /// The mark is kept by the window, and is clear without one. Setting it is not a click.
    bool IsChecked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
    void SetChecked(bool checked) { Send(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED); }

    /// Whether it looks like a button that stays down.
    void SetPushLike(bool pushLike) { SetStyle(BS_PUSHLIKE, pushLike); }

protected:
    virtual IButtonEventsHandler& GetEventsHandler() = 0;

    /// Ends with Invalidate, in which a subclass can give the new window its mark.
    bool CreateNativeWindow(IWidget& parent) override;
    void HandleNativeEvent(INativeEvent& event) override;
};

} // namespace Widgets
} // namespace Nuvrel::GUI
