/*
 * Sends key messages to a real frame window and checks who receives them: the keyboard target, the
 * default button, the listeners or the tab order. CTypingWindow is its own target and writes down
 * what reaches it, while CFakeButton counts clicks and remembers whether it is the default. Each
 * test begins with a created window; the controls are created only in the tests that move the
 * focus with Tab.
 */
#include "gui/handles/NativeHandles.h"
#include "gui/native/CustomWidget.h"
#include "gui/toplevel/FrameWindow.h"
#include "support/gui/Keyboard.h"

#include <gmock/gmock.h>

namespace Nuvrel::GUI
{
namespace
{

using testing::ElementsAre;

/// Wants every key but Delete, and writes down what it is given.
class CTypingWindow final : public CFrameWindow, public CKeyboardTarget
{
public:
    using CFrameWindow::AddHotKey;

    IKeyboardTarget& GetKeyboardTarget() override { return *this; }

    // Delete is refused so that tests can tell a key that was offered but not wanted from one that
    // was delivered.
    bool WantsKey(const IKeyEvent& event) override { return event.GetKeyCode() != EKeyCode::Delete; }
    void OnKeyDown(const IKeyEvent& event) override { down.push_back(event.GetKeyCode()); }
    void OnKeyUp(const IKeyEvent& event) override { up.push_back(event.GetKeyCode()); }
    void OnHotKey(const IHotKeyEvent& event) override { hotKey = event.GetKey(); }

    std::vector<EKeyCode> down;
    std::vector<EKeyCode> up;
    UINT hotKey = 0;
};

class CFakeButton final : public CCustomWidget, public virtual IButton
{
public:
    CFakeButton() : CCustomWidget(false) {}

    void SetDefault(bool value) override { isDefault = value; }
    void Click() override { ++clicks; }

    bool isDefault = false;
    int clicks = 0;
};

class WindowKeyboardTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(window.Create(nullptr)); }

    // Goes straight to the window procedure, past any message loop. No WM_KEYDOWN is translated
    // into a WM_CHAR on the way, so tests send the characters themselves.
    LRESULT Send(UINT message, WPARAM key) { return SendMessageA(window.GetHandle(), message, key, 0); }

    /// Creates the controls in their order, as tab stops.
    void CreateControls()
    {
        for (CFakeButton& control : controls)
        {
            ASSERT_TRUE(control.CreateInWidget(*window.GetContentWidget()));
            control.SetTabStop(true);
        }
    }

    /// Presses Tab on the focused window, as often as asked, and lists the controls that it leads to.
    std::vector<int> Tab(int times)
    {
        std::vector<int> visited;
        while (std::ssize(visited) < times)
        {
            // The key goes to whatever has the focus now, so each round starts from the control
            // that the last one reached.
            Testing::KeyDown(GetFocus(), VK_TAB);
            // Gives 4, the end of the array, if no control has the focus; no expected list
            // contains that.
            visited.push_back(static_cast<int>(std::ranges::find_if(controls, &IObject::HasFocus) - controls));
        }
        return visited;
    }

    CTypingWindow window;
    // Declared after the window and so destroyed before it.
    CFakeButton controls[4];
};

TEST_F(WindowKeyboardTest, TargetGetsTheKeysThatItWantsExceptTab)
{
    for (const WPARAM key : {VK_RETURN, VK_ESCAPE, VK_TAB, VK_DELETE})
    {
        Send(WM_KEYDOWN, key);
    }
    Send(WM_CHAR, '\t');
    Send(WM_KEYUP, VK_SPACE);
    Send(WM_KEYUP, VK_DELETE);
    // The low word holds the modifiers and the high word the key.
    SendMessageA(window.GetHandle(), WM_HOTKEY, 1, MAKELPARAM(MOD_ALT, 'K'));

    // The Tab key itself is missing, and so is Delete, but the tab character sent as WM_CHAR
    // arrives as Character.
    EXPECT_THAT(window.down, ElementsAre(EKeyCode::Enter, EKeyCode::Escape, EKeyCode::Character));
    EXPECT_THAT(window.up, ElementsAre(EKeyCode::Space));
    EXPECT_EQ(window.hotKey, UINT{'K'});
    // Tells a dialog's keyboard handling to leave all keys to this window.
    EXPECT_EQ(Send(WM_GETDLGCODE, 0), DLGC_WANTALLKEYS);
}

TEST_F(WindowKeyboardTest, EnterAndEscapeAreTakenFromTheTargetButNotFromTheListeners)
{
    window.GetDefaultButtonManager().SetDefaultButton(&controls[0]);
    window.SetDestroyOnEscape(true);
    int heard = 0;
    // Adds one for each WM_KEYDOWN. Both keys must be heard although the target, which wants them,
    // gets neither.
    const auto subscription = window.GetEvents().Subscribe(
        [&](const IEvent& event) { heard += event.GetNativeEvent().GetMessage() == WM_KEYDOWN; });

    Send(WM_KEYDOWN, VK_RETURN);
    Send(WM_KEYDOWN, VK_ESCAPE);

    EXPECT_EQ(controls[0].clicks, 1);
    // Escape has destroyed the window, so it has to be sent after Enter.
    EXPECT_FALSE(window.IsCreated());
    EXPECT_TRUE(window.down.empty());
    EXPECT_EQ(heard, 2);
}

TEST_F(WindowKeyboardTest, DefaultButtonIsToldAgainAtCreation)
{
    window.GetDefaultButtonManager().SetDefaultButton(&controls[0]);
    // Cleared by hand, so that only the creation below can set it again.
    controls[0].isDefault = false;

    ASSERT_TRUE(window.Create(nullptr));

    EXPECT_TRUE(controls[0].isDefault);
}

TEST_F(WindowKeyboardTest, TabFollowsTheOrderOfCreationAndShiftTurnsItRound)
{
    CreateControls();
    window.SetFocus(true);
    // From the window itself the first Tab leads to the last control, then round from 0. It ends
    // on 3, which is why the way back starts with 2 and comes to 3 again after 0.
    EXPECT_THAT(Tab(5), ElementsAre(3, 0, 1, 2, 3));

    const Testing::CHeldKeys shift{EModifier::Shift};
    EXPECT_THAT(Tab(4), ElementsAre(2, 1, 0, 3));
}

TEST_F(WindowKeyboardTest, TabSkipsWhatCannotTakeItUnlessNothingCan)
{
    CreateControls();
    controls[1].SetEnabled(false);
    controls[2].SetTabStop(false);
    controls[0].SetFocus(true);
    // With 1 disabled and 2 no tab stop, only 0 and 3 are left to take turns.
    EXPECT_THAT(Tab(3), ElementsAre(3, 0, 3));

    controls[0].SetTabStop(false);
    controls[3].SetTabStop(false);
    // Now no control qualifies. The focus stands on 3 and still moves on, to 0, though that is no
    // tab stop any more.
    EXPECT_THAT(Tab(1), ElementsAre(0));
}

TEST_F(WindowKeyboardTest, HotKeyIsGivenUpWithTheNativeWindow)
{
    constexpr UINT modifiers = MOD_CONTROL | MOD_ALT;
    CTypingWindow rival;
    ASSERT_TRUE(rival.Create(nullptr));

    EXPECT_TRUE(window.AddHotKey(modifiers, VK_F9));
    // A hot key belongs to one window in the whole system. This refusal shows that the first
    // window really holds it.
    EXPECT_FALSE(rival.AddHotKey(modifiers, VK_F9));

    // Kept because Detach parts the object from its native window without destroying it. The rival
    // gets the key while that window still exists, so it is Detach that gives the key up; the test
    // then destroys the window itself.
    const HWND handle = window.GetHandle();
    window.Detach();
    EXPECT_TRUE(rival.AddHotKey(modifiers, VK_F9));
    DestroyWindowHandle(handle);
}

} // namespace
} // namespace Nuvrel::GUI
