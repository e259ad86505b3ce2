#include "gui/events/NativeTargets.h"
#include "gui/events/Win32Events.h"
#include "support/gui/Keyboard.h"

#include <gmock/gmock.h>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;

TEST(Win32Events, DecodeSignedPositionsAndButtons)
{
    CWin32NativeEvent message(nullptr, WM_MOUSEMOVE, MK_RBUTTON | MK_XBUTTON2, MAKELPARAM(-5, -300));
    const CWin32MouseEvent mouse(message, {1, 2});
    EXPECT_EQ(mouse.GetPosition(), C2DPoint(-4, -298));
    EXPECT_FALSE(mouse.IsButtonDown(EMouseButton::Left));
    EXPECT_TRUE(mouse.IsButtonDown(EMouseButton::Right));
    EXPECT_TRUE(mouse.IsButtonDown(EMouseButton::Extra));
    EXPECT_TRUE(mouse.IsAnyButtonDown());

    CWin32NativeEvent onlyKeys(nullptr, WM_MOUSEMOVE, MK_SHIFT | MK_CONTROL, 0);
    EXPECT_FALSE(CWin32MouseEvent(onlyKeys).IsAnyButtonDown());
}

TEST(Win32Events, CountOnlyWholeNotchesOfTheWheel)
{
    for (const auto& [delta, steps] : {std::pair{60, 0}, {-119, 0}, {120, 1}, {-240, -2}})
    {
        CWin32NativeEvent message(nullptr, WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, delta), 0);
        EXPECT_EQ(CWin32MouseWheelEvent(message).GetWheelSteps(), steps) << delta;
    }
}

TEST(Win32Events, TellKeysFromCharactersAndReadTheModifiersFromTheKeyboard)
{
    CWin32NativeEvent down(nullptr, WM_KEYDOWN, VK_NEXT, MAKELPARAM(3, KF_REPEAT));
    const CWin32KeyEvent key(down);
    EXPECT_EQ(key.GetKeyCode(), EKeyCode::PageDown);
    EXPECT_EQ(key.GetChar(), IKeyEvent::noCharacter);
    EXPECT_EQ(key.GetRepeatCount(), 3);

    CWin32NativeEvent typed(nullptr, WM_CHAR, '\r', 1);
    EXPECT_EQ(CWin32KeyEvent(typed).GetKeyCode(), EKeyCode::Character);
    EXPECT_EQ(CWin32KeyEvent(typed).GetChar(), '\r');
    EXPECT_EQ(VirtualKeyToKeyCode(VK_CONTROL), EKeyCode::Other);
    EXPECT_EQ(KeyCodeToVirtualKey(EKeyCode::Other), 0u);

    const CHeldKeys held{EModifier::Control};
    EXPECT_TRUE(key.IsModifierDown(EModifier::Control));
    EXPECT_FALSE(key.IsModifierDown(EModifier::Shift));
}

TEST(Win32Events, ACopyIsAnsweredOnItsOwn)
{
    CWin32NativeEvent original(nullptr, WM_USER, 1, 2);
    original.SetResult(7);
    const CWin32NativeEvent copy(original);
    EXPECT_EQ(copy.GetResult(), 0);
    copy.GetNativeEvent().SetResult(9);
    EXPECT_EQ(copy.GetResult(), 9);
    EXPECT_EQ(original.GetResult(), 7);
}

TEST(NativeKeyboardTarget, WantsWhatTheControlAsksFor)
{
    struct CControl final : IWindowProc
    {
        void CallDefaultProc(INativeEvent& event) override
        {
            event.SetResult(event.GetMessage() == WM_GETDLGCODE ? codes : 0);
        }

        LRESULT codes = 0;
    };
    struct CCase
    {
        LRESULT codes;
        UINT key;
        bool wanted;
    };
    constexpr LRESULT edit = DLGC_HASSETSEL | DLGC_WANTCHARS | DLGC_WANTARROWS;
    constexpr LRESULT button = DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    const CCase cases[] = {
        {edit, VK_RETURN, false},       {edit, VK_ESCAPE, false},
        {edit, VK_TAB, false},          {edit | DLGC_WANTTAB, VK_TAB, true},
        {edit, VK_DELETE, true},        {edit | DLGC_WANTALLKEYS, VK_RETURN, true},
        {button, VK_SPACE, true},       {button, VK_RETURN, false},
        {button, VK_LEFT, false},       {DLGC_DEFPUSHBUTTON, VK_RETURN, true},
        {DLGC_WANTARROWS, VK_UP, true}, {DLGC_WANTARROWS | DLGC_WANTCHARS, VK_PRIOR, false},
    };

    CControl control;
    CNativeKeyboardTarget target(control);
    for (const CCase& row : cases)
    {
        control.codes = row.codes;
        CWin32NativeEvent message(nullptr, WM_KEYDOWN, row.key, 1);
        EXPECT_EQ(target.WantsKey(CWin32KeyEvent(message)), row.wanted) << row.codes << ' ' << row.key;
    }
}

} // namespace

} // namespace Nuvrel::GUI
