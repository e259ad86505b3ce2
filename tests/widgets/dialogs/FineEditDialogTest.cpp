/*
 * Opens the small edit window of a value text by double-click and checks where it appears, what it
 * writes and how it lets go of the parameter. The fixture ties a light widget in a host window to
 * a delay parameter; Open() leaves the edit box focused, and the tests then find the dialog
 * through that focus. Text typed for a parameter reaches it when the dialog closes, while a string
 * source is written during the typing. Some closings finish only once messages are pumped, so
 * those tests pump before they look at the window.
 */
#include "widgets/dialogs/FineEditDialog.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "datamodel/text/ParamValueToText.h"
#include "gui/handles/NativeHandles.h"
#include "gui/light/LightWidgetGeometry.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/gui/LightHost.h"
#include "widgets/controls/StringControl.h"
#include "widgets/knobs/GUIParamTextControl.h"
#include "widgets/system/GUISysStringEditBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>
#include <tuple>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Objects;
using namespace Testing;

/// A value text over a delay of 20 ms.
class FineEdit : public testing::Test
{
protected:
    FineEdit() { host.Add(*widget, {40, 30}); }

    /// Leaves the box with the focus.
    void Open()
    {
        // The widget lies at {40, 30}, so this point is {3, 2} inside it, the offset at which the
        // first test expects the window.
        host.GetMouse().DoubleClick({43, 32});
        PumpMessages();
    }

    // Goes by the focus, so it gives the dialog only while the box, or the dialog itself, has the
    // focus. Tests keep the handle before they close it.
    static HWND GetDialog() { return GetAncestor(::GetFocus(), GA_ROOT); }

    CCaptureParam delay{CParamInfo(EParamType::Real, 0, 300, 20, "Delay")};
    CCaptureParam other{RealInfo(0, 300)};
    CLightHost host;
    // Held by pointer so that a test can delete it in the middle of an edit; declared last, it is
    // otherwise destroyed before the host and the parameters.
    std::unique_ptr<CGUIParamTextControl> widget = std::make_unique<CGUIParamTextControl>(delay, false);
};

TEST_F(FineEdit, OpensAtThePointerAndHoldsItsControl)
{
    Open();
    const HWND dialog = GetDialog();
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), host.GetWindow().GetHandle());
    EXPECT_STREQ(GUI::ReadWindowText(dialog).GetCString(), "Delay");
    EXPECT_EQ(GUI::GetWindowHandlePosition(dialog), GUI::AddLightWidgetPosition(*widget, {3, 2}));
    EXPECT_EQ(GUI::GetWindowHandleClientSize(dialog).height, 23);
    EXPECT_TRUE(widget->GetControl().IsCaptured());

    // A second double-click replaces the dialog instead of adding one: the first window is gone,
    // and the capture now belongs to the new one.
    Open();
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_TRUE(widget->GetControl().IsCaptured() && delay.IsCaptured());
}

TEST_F(FineEdit, EveryWayOfClosingReleasesTheParameter)
{
    const struct
    {
        const char* name;
        std::function<void()> close;
        double value;
    } cases[] = {
        {"enter", [] { TypeText(::GetFocus(), "\r"); }, 150},
        {"focus away", [&] { ::SetFocus(host.GetHandle()); }, 150},
        {"focus to the frame", [] { ::SetFocus(GetDialog()); }, 150},
        {"close box", [] { SendMessageA(GetDialog(), WM_CLOSE, 0, 0); }, 150},
        {"escape", [] { KeyDown(::GetFocus(), VK_ESCAPE); }, 20},
        {"widget deleted", [&] { widget.reset(); }, 20},
    };
    // The case that deletes the widget has to stay last, as Open() needs the widget. Escape and
    // the deletion abandon the edit and leave 20; the other closings write 150.
    for (const auto& [name, close, value] : cases)
    {
        delay.SetValue(20);
        Open();
        const HWND dialog = GetDialog();
        TypeText(::GetFocus(), "150");
        EXPECT_EQ(delay.GetValue(), 20) << name;

        close();
        PumpMessages();
        EXPECT_FALSE(IsWindow(dialog)) << name;
        EXPECT_EQ(delay.GetValue(), value) << name;
        EXPECT_FALSE(delay.IsCaptured() || (widget && widget->GetControl().IsCaptured())) << name;
    }
}

TEST_F(FineEdit, AClosingThatWaitsForTheFocusToSettleMayFindTheDialogDeleted)
{
    Open();
    // The message is sent without the focus really moving, and the closing it asks for can still
    // be pending when the second dialog opens. That late closing must not hit the new dialog.
    SendMessageA(GetDialog(), WM_KILLFOCUS, 0, 0);
    Open();
    const HWND second = GetDialog();
    PumpMessages();
    EXPECT_TRUE(IsWindow(second) && delay.IsCaptured());

    SendMessageA(second, WM_KILLFOCUS, 0, 0);
    // Here the dialog goes before the pump, so the pending closing runs with nothing left to
    // close.
    widget.reset();
    PumpMessages();
    EXPECT_FALSE(IsWindow(second) || delay.IsCaptured());
}

TEST_F(FineEdit, FollowsItsControlToAnotherParameter)
{
    Open();
    widget->GetControl().Connect(other);
    EXPECT_TRUE(other.IsCaptured());
    // Selects the whole text, so that 150 replaces whatever the box shows after the change of
    // parameter.
    SendMessageA(::GetFocus(), EM_SETSEL, 0, -1);
    TypeText(::GetFocus(), "150\r");
    EXPECT_EQ(delay.GetValue(), 20);
    EXPECT_EQ(other.GetValue(), 150);
    EXPECT_FALSE(delay.IsCaptured() || other.IsCaptured());
}

TEST_F(FineEdit, TheWidgetMayBeDeletedByTheValueThatIsEntered)
{
    // Enter writes 150, which raises this event and deletes the widget while the dialog is still
    // handling the key. Nothing may use the widget once the value is written.
    const auto subscription = delay.GetValueChangedEventProvider().Subscribe([&] { widget.reset(); });
    Open();
    const HWND dialog = GetDialog();
    TypeText(::GetFocus(), "150\r");
    EXPECT_FALSE(widget || IsWindow(dialog) || delay.IsCaptured());
}

TEST_F(FineEdit, TakesBackTheTextThatItShowsButNoOtherUnit)
{
    const auto describe = [](const char* name, double value, const char* textTemplate) {
        return CParamInfo(EParamType::Real, 0, 300, value, name, "", "",
                          std::make_unique<CParamValueToText>("%.1f", false, textTemplate));
    };
    CCaptureParam gain{describe("Gain", 4, "x{value}")};
    CCaptureParam time{describe("Time", 10, "{value} ms")};
    // The rows build on one another: the third leaves time at 20, which the fourth expects to see
    // as 20.0 ms. A unit other than the template's is refused, so 0.5 s leaves 10, while a bare
    // 0.5 is taken.
    const std::tuple<CCaptureParam*, const char*, const char*, double> cases[] = {
        {&gain, "x4.0", "x2.0\r", 2},
        {&time, "10.0 ms", "0.5 s\r", 10},
        {&time, "10.0 ms", "20 ms\r", 20},
        {&time, "20.0 ms", "0.5\r", 0.5},
    };
    for (const auto& [param, shown, typed, value] : cases)
    {
        widget->GetControl().Connect(*param);
        Open();
        const HWND dialog = GetDialog();
        // Compares only as many characters as the case names, so the box may show more after them.
        EXPECT_EQ(std::string_view(GUI::ReadWindowText(::GetFocus())).substr(0, std::strlen(shown)), shown);
        TypeText(::GetFocus(), typed);
        PumpMessages();
        EXPECT_FALSE(IsWindow(dialog)) << typed;
        EXPECT_EQ(param->GetValue(), value) << typed;
    }
}

/// A window that never gets the content in which the box would go.
class CDialogWithoutContent final : public CFineEditDialog
{
public:
    explicit CDialogWithoutContent(Objects::ICaptureString& source)
        : CFineEditDialog(source, std::make_unique<CGUISysStringEditBox>(source))
    {
    }

    // With no content widget Create returns false, which is the refusal that the next test needs.
    GUI::IWidget* GetContentWidget() const override { return nullptr; }

private:
    const char* GetEditedName() const override { return "Label"; }
};

TEST_F(FineEdit, ARefusedWindowNeverCapturesItsSource)
{
    CCaptureString label;
    CCaptureRecorder events(label);
    {
        // The inner scope destroys the dialog before the events are read, so a capture or release
        // from its destructor would show too.
        CDialogWithoutContent dialog(label);
        EXPECT_FALSE(dialog.Create(host.GetWindow().GetHandle()));
        EXPECT_FALSE(dialog.IsCreated());
    }
    EXPECT_EQ(events.Take(), "");
}

TEST_F(FineEdit, AStringIsWrittenAsItIsTyped)
{
    CCaptureString label("old");
    label.GetInfo() = CStringInfo("Label");
    Controls::CStringControl control(label);
    // Drives the editor directly, with no double-click. Declared after the control and its string,
    // it is destroyed before both.
    CFineEditor editor(*widget);
    editor.Open(control, {});
    PumpMessages();
    const HWND dialog = GetDialog();
    EXPECT_STREQ(GUI::ReadWindowText(dialog).GetCString(), "Label");

    TypeText(::GetFocus(), "new");
    // Unlike a parameter, the string holds the new text before Enter. Typing has replaced "old"
    // rather than added to it.
    EXPECT_STREQ(label.GetValue(), "new");
    EXPECT_TRUE(label.IsCaptured());
    TypeText(::GetFocus(), "\r");
    EXPECT_FALSE(IsWindow(dialog) || label.IsCaptured());
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
