/*
 * Checks a tooltip attached to a window-less widget or a native one. The fixture's target lives in
 * a light host, and since it has no window of its own, the tooltip control works with the host's
 * window and is told when the mouse is over the target. Some tests ask the native control for its
 * settings, some wait for it to appear and measure it, and others read the messages sent to it as
 * words. The cursor is moved for real in the tests that wait for the tip.
 */
#include "gui/controls/Tooltip.h"
#include "graphics/drawers/ColorDrawer.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/gdi/GdiObject.h"
#include "graphics/images/DIBBitmap.h"
#include "graphics/text/SharedFont.h"
#include "gui/controls/GraphicsLightWidget.h"
#include "gui/handles/NativeHandles.h"
#include "gui/native/IsolationWidget.h"
#include "support/graphics/Picture.h"
#include "support/gui/LightHost.h"
#include "support/gui/ToolText.h"

#include <commctrl.h>
#include <gmock/gmock.h>

namespace Nuvrel::GUI::Widgets
{
namespace
{

using namespace Testing;

// Asks the native control itself, so the answer shows what reached the window and not what
// CTooltip remembers.
LRESULT Ask(const CTooltip& tip, UINT message, WPARAM parameter = 0)
{
    return SendMessageA(tip.GetHandle(), message, parameter, 0);
}

/// A tooltip on a window-less widget, with what it tells its control written down.
class Tooltip : public testing::Test
{
protected:
    Tooltip()
    {
        target->SetSize({40, 40});
        // The target takes no mouse input of its own, and the tooltip must follow the mouse over
        // it all the same.
        target->SetMouseSensitive(false);
        host.Add(*target, {10, 10});
    }

    void Record(const INativeEvent& event)
    {
        // The parameter of TTM_ACTIVATE tells switching on from switching off; other messages are
        // left out of the record.
        if (event.GetMessage() == TTM_ACTIVATE)
            told += event.GetWParam() ? "on " : "off ";
        else if (event.GetMessage() == TTM_RELAYEVENT)
            told += "move ";
    }

    // Empties the record as it returns it, so each check sees only what came after the one before.
    std::string TakeTold() { return std::exchange(told, {}); }

    CLightHost host;
    Graphics::CColorDrawer color{{}};
    // Held by pointer so that a test can delete it while the tooltip lives on.
    std::unique_ptr<ILightWidget> target = std::make_unique<LightWidgets::CGraphicsLightWidget>(color);
    std::string told;
    CTooltip tip;
    // Declared last because it needs the tooltip and writes to the record; it is released first,
    // before either goes.
    Core::CCallbackHelper subscription =
        tip.GetEvents().Subscribe([this](const IEvent& event) { Record(event.GetNativeEvent()); });
};

TEST_F(Tooltip, FollowsItsTextAndKeepsSettingsMadeBeforeItsWindow)
{
    tip.SetText("first");
    tip.SetBackgroundColor(ToColor(0x102030));
    tip.SetDelay(450);
    tip.SetShowTime(-1);
    ASSERT_TRUE(tip.CreateInLightWidget(*target));

    EXPECT_EQ(tip.GetToolWidget(), &host.GetAdapter());
    EXPECT_EQ(GetToolText(tip), "first");
    // RGB puts red in the lowest byte, so 0x102030 comes back from the control as 0x302010.
    EXPECT_EQ(Ask(tip, TTM_GETTIPBKCOLOR), RGB(0x10, 0x20, 0x30));
    EXPECT_EQ(Ask(tip, TTM_GETDELAYTIME, TTDT_INITIAL), 450);
    EXPECT_EQ(Ask(tip, TTM_GETDELAYTIME, TTDT_RESHOW), 450);
    // A show time of -1 leaves the control's default, ten times the double-click time: 5000 ms if
    // that is 500.
    EXPECT_EQ(Ask(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP), 10 * GetDoubleClickTime());

    tip.SetText("second");
    tip.SetTextColor(ToColor(0x0000FF));
    tip.SetShowTime(1234);
    EXPECT_EQ(GetToolText(tip), "second");
    EXPECT_EQ(Ask(tip, TTM_GETTIPTEXTCOLOR), RGB(0, 0, 0xFF));
    EXPECT_EQ(Ask(tip, TTM_GETDELAYTIME, TTDT_AUTOPOP), 1234);
}

TEST_F(Tooltip, ShowsUnderTheRestingMouseWithALineForEachLineOfItsText)
{
    ASSERT_TRUE(tip.CreateInLightWidget(*target));
    tip.SetDelay(1);
    // The real cursor is put over the same point that the simulated mouse moves to.
    const C2DPoint onScreen = WidgetHandleClientToScreen(host.GetHandle(), {20, 20});
    SetCursorPos(onScreen.x, onScreen.y);

    const auto showAndMeasure = [this](const char* text) {
        tip.SetText(text);
        // The first move enters the target and the second moves within it. The target spans 10 to
        // 50 both ways, so (100, 100) below is outside it but still on the host.
        host.GetMouse().MoveTo({20, 20});
        host.GetMouse().MoveTo({21, 20});
        EXPECT_TRUE(PumpUntil([this] { return tip.IsVisible(); }));
        const int height = tip.GetSize().height;
        host.GetMouse().MoveTo({100, 100});
        EXPECT_FALSE(tip.IsVisible()) << "the mouse has left the widget, though not its host";
        return height;
    };
    const int oneLine = showAndMeasure("one");
    EXPECT_GT(showAndMeasure("one\r\ntwo"), oneLine);
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
}

/// How wide the ink of a text is in a font, drawn where nothing cuts it off.
int MeasureInkWidth(const char* text, const Graphics::IFont& font)
{
    // Starts black, with white text drawn 20 pixels in from the edges and no clipping, so an
    // overhanging letter is measured in full.
    Graphics::CDIBBitmap bitmap({400, 100});
    const Graphics::DeviceContext context = Graphics::CreateMemoryContext(bitmap.GetHandle());
    // Locals go in reverse order: the font is deselected before the context is deleted, and the
    // bitmap goes last.
    const Graphics::CScopedSelection selection(context.get(), font.GetHandle());
    SetBkMode(context.get(), TRANSPARENT);
    SetTextColor(context.get(), RGB(255, 255, 255));
    RECT area{20, 20, 380, 80};
    DrawTextA(context.get(), text, -1, &area, DT_NOCLIP | DT_NOPREFIX);
    // GDI may queue its drawing, so it has to be flushed before the bitmap's pixels are read
    // directly.
    GdiFlush();
    return CPicture::Of(bitmap).WithoutAlpha().FindOtherThan(0).width;
}

TEST_F(Tooltip, ShowsTheWholeInkOfItsLastLetter)
{
    const struct
    {
        // Slanted letters and some upright ones reach past their nominal width, which a window
        // sized by that width would cut off.
        const char* text;
        bool italic;
    } cases[] = {{"Span 35.5 ms", false}, {"Half", false}, {"Gain", false}, {"Half", true}, {"Why", true}};
    ASSERT_TRUE(tip.CreateInLightWidget(*target));
    tip.SetDelay(1);
    const C2DPoint onScreen = WidgetHandleClientToScreen(host.GetHandle(), {20, 20});
    SetCursorPos(onScreen.x, onScreen.y);
    for (const auto& [text, italic] : cases)
    {
        Graphics::CSharedFont font(Graphics::GetFontManager(), Graphics::GetDefaultGUIFontDescription());
        font.SetHeight(13);
        font.SetItalic(italic);
        tip.SetFont(font);
        tip.SetText(text);
        host.GetMouse().MoveTo({20, 20});
        host.GetMouse().MoveTo({21, 20});
        ASSERT_TRUE(PumpUntil([this] { return tip.IsVisible(); }));
        // Lets the visible window finish painting before its picture is taken.
        PumpMessages();

        const CPicture shown = CPicture::Of(tip.GetHandle());
        // The corner pixel gives the background color; whatever differs from it counts as ink.
        const C2DRectangle ink = shown.FindOtherThan(shown.ColorAt(0, 0));
        const std::string where = std::string(text) + (italic ? ", italic" : "");
        EXPECT_EQ(ink.width, MeasureInkWidth(text, font)) << where;
        EXPECT_LT(ink.GetRight(), shown.GetSize().width) << where << ": a column of the margin stays free";
        // Hides the tip again, or the next case would find it visible at once and measure it too
        // early.
        host.GetMouse().MoveTo({100, 100});
    }
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2);
}

TEST_F(Tooltip, APressHidesItUnlessItShowsOnClick)
{
    ASSERT_TRUE(tip.CreateInLightWidget(*target));
    CMouse& mouse = host.GetMouse();
    mouse.MoveTo({20, 20});
    // Throws away what entering the widget told the control, so the next check sees one plain
    // move.
    TakeTold();
    mouse.MoveTo({21, 20});
    EXPECT_EQ(TakeTold(), "move ");

    mouse.Press();
    EXPECT_EQ(TakeTold(), "off ");
    mouse.Release();
    // Only the start is fixed, as more may follow the switching on.
    EXPECT_THAT(TakeTold(), testing::StartsWith("on "));

    tip.SetShowOnClick(true);
    mouse.Press(EMouseButton::Right);
    // With showing on click, the press switches the tip on and passes a move to it, where before
    // it switched it off.
    EXPECT_EQ(TakeTold(), "on move ");
}

TEST_F(Tooltip, ServesOnlyItsLatestTargetAndMayOutliveIt)
{
    CIsolationWidget native;
    ASSERT_TRUE(native.CreateInWidget(host.GetWindow().GetWidget()));
    ASSERT_TRUE(tip.CreateInLightWidget(*target));
    // Attaching to the native widget replaces the first target, so the click and the leave on the
    // host below must tell the control nothing.
    ASSERT_TRUE(tip.CreateInWidget(native));
    EXPECT_EQ(tip.GetToolWidget(), &native);

    host.GetMouse().Click({20, 20});
    host.GetMouse().Leave();
    EXPECT_EQ(TakeTold(), "");
    CMouse(native.GetHandle()).Leave();
    EXPECT_EQ(TakeTold(), "off on ");

    ASSERT_TRUE(tip.CreateInLightWidget(*target));
    // The target goes while the tooltip is attached to it; the tooltip's window must survive and
    // still take new text.
    target.reset();
    tip.SetText("alone");
    EXPECT_EQ(GetToolText(tip), "alone");
}

TEST_F(Tooltip, NeedsAHostAndLeavesNoWindowBehind)
{
    const int windowsBefore = CountThreadWindows();
    {
        CTooltip balloon(ETooltipStyle::Balloon);
        ASSERT_TRUE(balloon.CreateInLightWidget(*target));
        EXPECT_TRUE(HasWindowStyleBits(balloon.GetHandle(), TTS_BALLOON));
    }
    EXPECT_EQ(CountThreadWindows(), windowsBefore);
    // The balloon is gone but its former target is still there, so this click must not reach the
    // deleted tooltip.
    host.GetMouse().Click({20, 20});

    // Not added to any host, so there is no window to attach to: creation fails and no tool widget
    // is set.
    LightWidgets::CGraphicsLightWidget unhosted(color);
    EXPECT_FALSE(tip.CreateInLightWidget(unhosted));
    EXPECT_EQ(tip.GetToolWidget(), nullptr);
}

} // namespace
} // namespace Nuvrel::GUI::Widgets
