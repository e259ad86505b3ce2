/*
 * Checks the text widgets drawn without a window of their own, inside a host that captures
 * pictures and plays the mouse. The labels are judged by the area where the picture differs from
 * the host's background, the editable field by its string and by the number of windows on the
 * thread. A click on the field opens a dialog that captures the string until it closes.
 */
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "gui/light/LightWidgetGeometry.h"
#include "gui/resources/SystemColors.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/gui/LightHost.h"
#include "widgets/text/GUIParamTextWidget.h"
#include "widgets/text/GUIStringEditableViewer.h"
#include "widgets/text/GUIStringViewer.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Objects;
using namespace Testing;

TEST(TextWidgets, AStringLabelFollowsItsStringAndTakesTheMouse)
{
    CCaptureString placeholder;
    CCaptureString name;
    name.SetValue("Lead");
    CLightHost host({200, 150}, 0xFFFFFF);
    CGUIStringViewer label(placeholder, true);
    host.Add(label);
    EXPECT_TRUE(host.Capture().FindOtherThan(0xFFFFFF).IsEmpty());

    label.GetViewer().Connect(name);
    // On a white host only the ink differs, so this is the width of the text.
    const int inkWidth = host.Capture().FindOtherThan(0xFFFFFF).width;
    EXPECT_GT(inkWidth, 0);
    name.SetValue("Lead vocals, take two");
    EXPECT_GT(host.Capture().FindOtherThan(0xFFFFFF).width, 2 * inkWidth);
    // Built with true, the label is what the mouse finds; the parameter label in the next test is
    // built with false and is passed over.
    EXPECT_EQ(GUI::FindWidgetAt(host.GetRoot(), {2, 2}), &label);
}

TEST(TextWidgets, AParameterLabelFollowsItsValueAndLetsTheMouseThrough)
{
    CCaptureParam mode(EnumInfo("Up;All the way down"));
    // The host's colour must differ from the label's own background, so that the area found is the
    // whole label and not just its text.
    CLightHost host({200, 150}, 0x123456);
    CGUIParamTextWidget label(mode, false);
    host.Add(label);
    const int width = label.GetSize().width;

    mode.SetValue(1);
    const CPicture picture = host.Capture();
    EXPECT_GT(label.GetSize().width, width);
    EXPECT_EQ(picture.FindOtherThan(0x123456).GetSize(), label.GetSize());
    EXPECT_EQ(ToColor(picture.ColorAt(0, 0)), GetSystemColor(GUI::ESystemColor::WindowBackground));
    EXPECT_NE(GUI::FindWidgetAt(host.GetRoot(), {2, 2}), &label);
}

class TextField : public testing::Test
{
protected:
    // The field is added at (10, 10), so this lies just within its corner.
    static constexpr Core::C2DPoint inside{12, 12};

    TextField()
    {
        name.GetInfo().SetDefault("Untitled");
        name.SetValue("Lead");
        host.Add(*field, {10, 10});
    }

    CCaptureString name;
    CLightHost host;
    // Held by pointer so that a test can destroy the field early. Declared last, it otherwise goes
    // first, while the string and the host that it uses still exist.
    std::unique_ptr<CGUIStringEditableViewer> field = std::make_unique<CGUIStringEditableViewer>(name, true);
};

TEST_F(TextField, ARightPressWritesTheDefault)
{
    CCaptureRecorder events(name);
    host.GetMouse().Click(inside, GUI::EMouseButton::Right);
    EXPECT_STREQ(name.GetValue(), "Untitled");
    EXPECT_EQ(events.Take(), "begin value end");
}

TEST_F(TextField, ClicksKeepOneDialogInWhichTheStringIsTyped)
{
    host.GetMouse().Click(inside);
    // Counted with the dialog already open, so a second dialog would raise the number.
    const int windowsWithDialog = CountThreadWindows();
    host.GetMouse().Click(inside);
    EXPECT_EQ(CountThreadWindows(), windowsWithDialog);
    EXPECT_TRUE(name.IsCaptured());

    // The keys go to whatever has the focus, which shows that the dialog's edit box took it. Enter
    // writes the string, ends the capture and closes the dialog.
    TypeText(GetFocus(), "Bass\r");
    EXPECT_STREQ(name.GetValue(), "Bass");
    EXPECT_FALSE(name.IsCaptured());
    EXPECT_LT(CountThreadWindows(), windowsWithDialog);
}

TEST_F(TextField, TakesItsOpenDialogWithIt)
{
    host.GetMouse().Click(inside);
    const HWND box = GetFocus();
    // Destroying the field must close the dialog and end the capture, or the string would stay
    // captured with nobody left to release it.
    field.reset();
    EXPECT_FALSE(IsWindow(box));
    EXPECT_FALSE(name.IsCaptured());
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
