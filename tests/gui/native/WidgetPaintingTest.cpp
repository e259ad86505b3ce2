/*
 * Drives native child windows through invalidation, exposure, hiding and moving, then checks what
 * they drew and what the screen shows. Most tests share a red panel of 200 by 100: they change a
 * colour or invalidate a rectangle, serve the queue or capture the window, and count the pixels of
 * one colour. The probes record the rectangles they are asked to draw, and TakeDraws hands over
 * that record and empties it, so a test calls it first to drop the draws of its own setup. The
 * parameterized tests run once for a device bitmap and once for a DIB as the panel's buffer.
 */
#include "gui/native/WidgetPainting.h"
#include "foundation/commands/FunctionCommand.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/surfaces/Region.h"
#include "graphics/surfaces/SurfaceFactory.h"
#include "gui/handles/NativeHandles.h"
#include "support/graphics/Canvas.h"
#include "support/gui/LightHost.h"
#include "support/gui/MessagePump.h"
#include "support/gui/Probes.h"
#include "support/gui/TestWindow.h"

#include <gmock/gmock.h>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The three colours share no channel, so a blend of two of them equals none of them.
constexpr ARGB red = 0xFF0000;
constexpr ARGB green = 0x00FF00;
constexpr ARGB blue = 0x0000FF;

/// What a window shows now, before its queue is served.
CPicture ShownNow(HWND window)
{
    // DCX_CACHE takes a context from the system's cache, even for a class that has its own, so
    // nothing a painter left selected can affect the copy. Getting it sends no paint message.
    const Graphics::DeviceContext context(GetDCEx(window, nullptr, DCX_CACHE));
    return CPicture::Of(context.get(), {C2DPoint(), GetWidgetHandleClientSize(window)});
}

/// What the system has been told is out of date in a window.
std::vector<C2DRectangle> GetUpdateRectangles(HWND window)
{
    Graphics::CSimple2DRegion region;
    // FALSE keeps the query passive: with TRUE the system would send WM_ERASEBKGND first. The
    // region is copied, not validated, so it can be read repeatedly.
    GetUpdateRgn(window, region.GetHandle(), FALSE);
    return region.GetRectangles();
}

/// Runs a command from the widget's window timer, as a display's refresh does.
void RunTimer(CNativeProbe& widget, Core::ICommand& command)
{
    // WM_TIMER carries the timer's identifier in wParam, which is the command's address here. The
    // message is sent, not posted, so the command has finished before the timer is removed and
    // nobody waits for the interval.
    widget.GetTimerProvider().AddTimer(1000, command);
    SendMessageA(widget.GetHandle(), WM_TIMER, reinterpret_cast<WPARAM>(&command), 0);
    widget.GetTimerProvider().RemoveTimer(command);
}

class NativePainting : public testing::Test
{
protected:
    CTestWindow window;
    // Declared after the window, so it is created in a living parent and destroyed before it.
    CNativeProbe panel{window.GetWidget(), {0, 0, 200, 100}, red};
};

TEST_F(NativePainting, ATransparentChildIsToldOfWhatATimerInvalidatesUnderIt)
{
    CNativeProbe clear(panel, {12, 22, 20, 20}, std::nullopt);
    PumpMessages();
    std::vector<C2DRectangle> toldTheChild;
    Core::CCommand change{[&] {
        panel.InvalidateRect({10, 20, 5, 6});
        // Read between the two invalidations, while the queue is still unserved, to show that the
        // child hears of the first one at once.
        toldTheChild = GetUpdateRectangles(clear.GetHandle());
        panel.InvalidateRect({40, 20, 5, 6});
    }};
    RunTimer(panel, change);
    // The first rectangle spans 10 to 15 by 20 to 26 and the child begins at (12, 22). They share
    // 3 by 4 pixels, which start at the child's own origin. The second rectangle begins at x 40,
    // past the child's right edge at 32, and adds nothing.
    EXPECT_THAT(toldTheChild, ElementsAre(C2DRectangle(0, 0, 3, 4)));
    EXPECT_THAT(GetUpdateRectangles(clear.GetHandle()), ElementsAre(C2DRectangle(0, 0, 3, 4)));
}

class OffscreenPainting : public NativePainting, public testing::WithParamInterface<EOffscreenType>
{
protected:
    OffscreenPainting()
    {
        // A change of type may itself cause a complete render. It is served and its draws dropped
        // here, so that each test begins with a filled buffer and an empty record.
        panel.SetOffscreenType(GetParam());
        PumpMessages();
        panel.graphics.TakeDraws();
    }

    /// As when another window is moved away.
    void Expose() { InvalidateRect(panel.GetHandle(), nullptr, TRUE); }
};

INSTANTIATE_TEST_SUITE_P(Types, OffscreenPainting, testing::Values(EOffscreenType::DeviceBitmap, EOffscreenType::DIB));

TEST_P(OffscreenPainting, RendersOnlyWhatWasInvalidatedAndCopiesWhatWasExposed)
{
    // A mirrored window counts from its right edge, and the screen from the left.
    const struct
    {
        bool mirrored;
        // The two blue strips span x 10 to 45, so the box around them is 35 wide. Mirrored in a
        // width of 200, its left edge is 200 - 45 = 155.
        C2DRectangle onScreen;
    } layouts[] = {{false, {10, 20, 35, 6}}, {true, {155, 20, 35, 6}}};
    for (const auto& [mirrored, onScreen] : layouts)
    {
        SCOPED_TRACE(mirrored ? "right to left" : "left to right");
        SetWindowExStyleBits(panel.GetHandle(), WS_EX_LAYOUTRTL, mirrored);
        panel.graphics.color = red;
        // Paints over the blue of the round before and fills the buffer anew in the current
        // direction.
        panel.Invalidate();
        PumpMessages();
        panel.graphics.TakeDraws();

        panel.graphics.color = blue;
        panel.InvalidateRect({10, 20, 5, 6});
        PumpMessages();
        EXPECT_THAT(panel.graphics.TakeDraws(), ElementsAre(C2DRectangle(10, 20, 5, 6)));
        panel.InvalidateRect({40, 20, 5, 6});
        // Now the whole window is out of date for the system, but just one strip for the panel.
        // The single draw expected below shows that the rest was copied from the buffer.
        Expose();
        const CPicture picture = window.Capture();
        EXPECT_THAT(panel.graphics.TakeDraws(), ElementsAre(C2DRectangle(40, 20, 5, 6)));
        EXPECT_EQ(picture.FindColor(blue), onScreen);
        // Both strips are blue by now, the first one from the buffer: 20000 - 60 = 19940 pixels
        // stay red.
        EXPECT_EQ(picture.CountColor(red), 200 * 100 - 2 * 5 * 6);

        Expose();
        EXPECT_EQ(window.Capture(), picture);
        EXPECT_THAT(panel.graphics.TakeDraws(), IsEmpty());
    }
}

TEST_P(OffscreenPainting, WhatATimerInvalidatesIsPaintedByThePaintMessage)
{
    std::vector<C2DRectangle> toldAtOnce;
    Core::CCommand change{[&] {
        panel.graphics.color = blue;
        panel.InvalidateRect({10, 20, 5, 6});
        toldAtOnce = GetUpdateRectangles(panel.GetHandle());
        panel.InvalidateRect({40, 20, 5, 6});
        // Reaches 10 pixels past the panel's right and lower edges, so the system keeps 10 by 10
        // of it.
        panel.InvalidateRect({190, 90, 20, 20});
    }};
    RunTimer(panel, change);
    // Each invalidation reaches the system as it is made, and the tick draws nothing itself.
    EXPECT_THAT(toldAtOnce, ElementsAre(C2DRectangle(10, 20, 5, 6)));
    EXPECT_THAT(panel.graphics.TakeDraws(), IsEmpty());
    EXPECT_THAT(GetUpdateRectangles(panel.GetHandle()),
                ElementsAre(C2DRectangle(10, 20, 5, 6), C2DRectangle(40, 20, 5, 6), C2DRectangle(190, 90, 10, 10)));

    PumpMessages();
    EXPECT_THAT(GetUpdateRectangles(panel.GetHandle()), IsEmpty());
    // How the three rectangles are grouped into draws is left open; the pixels below decide
    // whether all of them were painted.
    EXPECT_THAT(panel.graphics.TakeDraws(), testing::Not(IsEmpty()));
    // Taken before CaptureWindow, so that a repaint during a capture could not hide something that
    // the paint message left out.
    const CPicture picture = ShownNow(panel.GetHandle());
    EXPECT_EQ(picture.CountColor(blue), 2 * 5 * 6 + 10 * 10);
    // The box runs from (10, 20) to the panel's corner at (200, 100), hence 190 by 80.
    EXPECT_EQ(picture.FindColor(blue), C2DRectangle(10, 20, 190, 80));
    EXPECT_EQ(CaptureWindow(panel.GetHandle()), picture);
}

TEST_P(OffscreenPainting, ANewBufferIsRenderedCompletely)
{
    // Picks the type that the fixture did not set, so the two runs cover the switch in both
    // directions.
    panel.SetOffscreenType(GetParam() == EOffscreenType::DIB ? EOffscreenType::DeviceBitmap : EOffscreenType::DIB);
    Expose();
    EXPECT_EQ(window.Capture().CountColor(red), 200 * 100);

    panel.SetSize({220, 110});
    EXPECT_EQ(window.Capture().CountColor(red), 220 * 110);
}

TEST_P(OffscreenPainting, AChangeMadeWhileTheWindowWasHiddenAppearsWithIt)
{
    CNativeProbe clear(panel, {10, 10, 20, 20}, std::nullopt);
    clear.SetOffscreenType(GetParam());
    PumpMessages();

    ShowWindow(window.GetHandle(), SW_HIDE);
    panel.graphics.color = blue;
    panel.Invalidate();
    ShowWindow(window.GetHandle(), SW_SHOW);
    // The count includes the 20 by 20 under the transparent child. A backdrop that the child kept
    // from before the change would leave 400 pixels missing.
    EXPECT_EQ(window.Capture().CountColor(blue), 200 * 100);
}

TEST_P(OffscreenPainting, AChangeBeneathAChildAppearsOnceItHides)
{
    CNativeProbe cover(panel, {100, 0, 100, 100}, green);
    PumpMessages();

    panel.graphics.color = blue;
    panel.Invalidate();
    PumpMessages();
    EXPECT_EQ(window.Capture().FindColor(blue), C2DRectangle(0, 0, 100, 100));

    // The test invalidates nothing after this: hiding the cover must by itself bring out the blue
    // of the right half, where the cover was on top when the panel changed.
    cover.SetVisible(false);
    PumpMessages();
    EXPECT_EQ(window.Capture().CountColor(blue), 200 * 100);
}

TEST_F(NativePainting, ATransparentChildShowsItsParentAndTheSiblingsBelowIt)
{
    CNativeProbe below(panel, {100, 50, 20, 20}, green);
    CNativeProbe clear(panel, {110, 60, 30, 30}, std::nullopt);
    // With a buffer of its own the child could keep an old backdrop. Each change to the sibling
    // below must therefore reach it too, as the two overlap in 10 by 10 pixels.
    clear.SetOffscreenType(EOffscreenType::DIB);
    CPicture picture = window.Capture();
    EXPECT_EQ(picture.CountColor(green), 20 * 20);
    EXPECT_EQ(picture.CountColor(red), 200 * 100 - 20 * 20);

    below.graphics.color = blue;
    below.Invalidate();
    EXPECT_EQ(window.Capture().CountColor(blue), 20 * 20);

    below.SetPosition({125, 55});
    picture = window.Capture();
    EXPECT_EQ(picture.FindColor(blue), C2DRectangle(125, 55, 20, 20));
    // At its new place the sibling still lies partly under the child. Exactly 400 blue pixels mean
    // that no trace stayed at the old place and none is missing at the new one.
    EXPECT_EQ(picture.CountColor(blue), 20 * 20);

    below.SetVisible(false);
    EXPECT_EQ(window.Capture().CountColor(red), 200 * 100);
}

TEST(PaintingOverWindowlessWidgets, ATransparentChildLeavesTheStateThatItsPainterHoldsAndItsSiblingsInPlace)
{
    // The root of the window-less widgets saves the state of every context that it is lent, here the context that
    // the transparent child paints its backdrop on.
    CLightHost host({200, 100}, red);
    CNativeProbe below(host.GetAdapter(), {100, 50, 20, 20}, green);
    CNativeProbe clear(host.GetAdapter(), {110, 60, 30, 30}, std::nullopt);
    for (const EOffscreenType type : {EOffscreenType::None, EOffscreenType::DIB})
    {
        SCOPED_TRACE(static_cast<int>(type));
        clear.SetOffscreenType(type);
        clear.Invalidate();
        const CPicture picture = host.Capture();
        EXPECT_EQ(picture.FindColor(green), C2DRectangle(100, 50, 20, 20));
        EXPECT_EQ(picture.CountColor(green), 20 * 20);
    }

    // A painter that holds a state of its own, saved, moved and clipped, lends its context for the child.
    CCanvas canvas({60, 50});
    const HDC context = canvas->GetHDC();
    const int lendersLevel = SaveDC(context);
    SetViewportOrgEx(context, 10, 5, nullptr);
    // The limits are relative to the moved origin, so in the canvas the clip runs from (0, 0) to
    // (50, 40).
    IntersectClipRect(context, -10, -5, 40, 35);
    {
        // The surface ends with this scope, so whatever it puts back into the context has been put
        // back before the state is compared.
        const auto lent = Graphics::CreateDrawSurfaceFromDC(context, Graphics::EHandleOwnership::Borrowed);
        PaintWithBackdrop(clear, *lent, Graphics::CSimple2DRegion(C2DRectangle(0, 0, 30, 30)));
    }
    POINT origin{};
    GetViewportOrgEx(context, &origin);
    EXPECT_EQ(C2DPoint(origin.x, origin.y), C2DPoint(10, 5));
    EXPECT_EQ(Graphics::GetLogicalClipBox(context), C2DRectangle(-10, -5, 50, 40));
    // This succeeds only while the saved level is still on the context's stack, so the child has
    // not popped a state of the lender's.
    EXPECT_TRUE(RestoreDC(context, lendersLevel));

    // The sibling below covers the child's corner of 10 by 10, and the parent the rest of it.
    const CPicture painted = canvas.GetPicture();
    // The sibling reaches to (120, 70) and the child starts at (110, 60), so they share 10 by 10
    // at the child's origin, which the lender's offset puts at (10, 5).
    EXPECT_EQ(painted.FindColor(green), C2DRectangle(10, 5, 10, 10));
    EXPECT_EQ(painted.CountColor(red), 30 * 30 - 10 * 10);
    EXPECT_EQ(painted.FindColor(red), C2DRectangle(10, 5, 30, 30));
}

TEST_F(NativePainting, OpacityScalesWhatAChildAddsToItsParent)
{
    CNativeProbe child(panel, {50, 50, 20, 20}, blue);
    child.SetOpacity(0.5f);
    // The blue comes in at half, 255 * 0.5 = 127.5 or 0x80, while the red stays whole. An ordinary
    // mix would halve the red as well.
    EXPECT_EQ(window.Capture().FindColor(0xFF0080), C2DRectangle(50, 50, 20, 20));

    child.SetOpacity(1.0f);
    EXPECT_EQ(window.Capture().FindColor(blue), C2DRectangle(50, 50, 20, 20));
}

TEST_F(NativePainting, ErasingPaintsOnlyOnRequest)
{
    CCanvas canvas({10, 10});
    const auto erase = [&] {
        return SendMessageA(panel.GetHandle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas->GetHDC()), 0);
    };
    // TRUE tells the system that the erasing is done, whether or not anything was painted, so only
    // the canvas can show the difference.
    EXPECT_EQ(erase(), TRUE);
    EXPECT_EQ(canvas.GetPicture().CountColor(red), 0);

    panel.SetEraseBackground(true);
    EXPECT_EQ(erase(), TRUE);
    EXPECT_EQ(canvas.GetPicture().CountColor(red), 10 * 10);
}

TEST_F(NativePainting, AutomaticUpdateQueuesOneRepaintForManyRequests)
{
    PumpMessages();
    panel.graphics.TakeDraws();
    panel.SetAutoUpdate(true);
    panel.InvalidateRect({0, 0, 5, 5});
    panel.InvalidateRect({5, 0, 5, 5});

    int commands = 0;
    constexpr UINT number = CWin32ThreadInvokerBase::invokeMessage;
    // The filter admits just the invoker's message for this panel. A waiting WM_PAINT stays in the
    // queue, so the draw checked below comes from the command itself.
    for (MSG message{}; PeekMessageA(&message, panel.GetHandle(), number, number, PM_REMOVE); ++commands)
    {
        DispatchMessageA(&message);
    }
    EXPECT_EQ(commands, 1);
    // The two squares of 5 by 5 lie side by side and are drawn as one rectangle of 10 by 5.
    EXPECT_THAT(panel.graphics.TakeDraws(), ElementsAre(C2DRectangle(0, 0, 10, 5)));
}

} // namespace

} // namespace Nuvrel::GUI
