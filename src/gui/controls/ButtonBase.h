#pragma once

#include "foundation/text/CharString.h"
#include "gui/controls/SystemControl.h"

namespace Nuvrel::GUI::Widgets
{

/// What the system's push button and check box share: a caption, a click event, and Enter as a way to click.
class CButtonBase : public CSystemControl
{
public:
    void SetText(Core::CTextView text);
    Core::CCharString GetText() const;

    /// Presses the button as the user would. It needs a window.
    void Click() { Send(BM_CLICK); }

    /// Fired on each click. A listener may delete the button.
    Core::IEventProvider& GetClickEvents() const { return clickEvents; }

protected:
    bool CreateButton(DWORD style, IWidget& parent);
    void HandleNativeEvent(INativeEvent& event) override;

    /// Whether the message is the control's notification with this BN_ code.
    static bool IsNotification(const INativeEvent& event, WORD code);

    mutable Core::CEventProvider clickEvents;

private:
    void PaintOverParent(INativeEvent& event);

    mutable Core::CCharString caption;
};

} // namespace Nuvrel::GUI::Widgets
