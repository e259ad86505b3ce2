/*
 * Checks a view that draws a tree of objects with OpenGL and turns, pans and zooms its camera with
 * the mouse. Tests put red squares into the tree, change the camera or send mouse input, then read
 * pixels from a rendered picture, or compare camera values and the recorded order of events. At
 * the default distance of 2 in a view 100 high, one unit of the scene is 60 pixels, from which the
 * expected positions follow. The last tests take away the view's context and look at the built-in
 * scene.
 */
#include "gui/handles/NativeHandles.h"
#include "gui/opengl/GL.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/Keyboard.h"
#include "support/gui/MessagePump.h"
#include "support/gui/Mouse.h"
#include "support/gui/SceneView.h"
#include "support/gui/TestWindow.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Nuvrel::GUI::OpenGL
{
namespace
{

using namespace Testing;

// Pictures are compared without alpha. Black is what a view shows where no object is drawn.
constexpr ARGB red = 0xFF0000;
constexpr ARGB black = 0;

/// A red square of side 0.2 around its origin: 12 pixels in a view 100 high, from 2 away.
class CSquare final : public C3DObjectBase
{
public:
    int drawCount = 0;

private:
    void DrawContent() override
    {
        ++drawCount;
        glColor4f(1, 0, 0, GetOpacity());
        glRectf(-0.1f, -0.1f, 0.1f, 0.1f);
    }
};

template <class Object>
Object& AddTo(I3DObject& parent)
{
    // The reference is taken before the move, since the pointer is empty afterwards. The parent
    // owns the object, so the reference is good only as long as the parent keeps it.
    auto object = std::make_unique<Object>();
    Object& added = *object;
    parent.AddChild(std::move(object));
    return added;
}

/// Wine shows what OpenGL draws only in top-level windows, so a view must become one for the screen to be read.
void MakeTopLevel(const IWidget& view)
{
    // SetParent leaves the styles as they are, so the child and popup bits have to be exchanged by
    // hand.
    SetWindowStyleBits(view.GetHandle(), WS_CHILD, false);
    SetWindowStyleBits(view.GetHandle(), WS_POPUP, true);
    SetParent(view.GetHandle(), nullptr);
    MoveWindowHandleTo(view.GetHandle(), {400, 50});
}

TEST(SceneTree, ChangesClimbOnlyThroughVisibleObjects)
{
    C3DCompositeObject root;
    CEventCounter changes(root.GetChangeEvents());
    auto& group = AddTo<C3DCompositeObject>(root);
    auto& square = AddTo<CSquare>(group);
    // One change for each object added, the square's having climbed through the group.
    EXPECT_EQ(changes.TakeCount(), 2);

    square.SetOpacity(0.5f);
    square.SetOpacity(0.5f);
    square.SetPosition(0, 0, 0);
    EXPECT_EQ(changes.TakeCount(), 2);

    group.SetVisible(false);
    group.SetVisible(false);
    // Hiding is itself a change, the last one to get out. Hiding again adds nothing, and
    // afterwards neither the group's own changes nor those of the square in it reach the root.
    EXPECT_EQ(changes.TakeCount(), 1);

    group.SetOpacity(0.5f);
    square.SetPosition(1, 0, 0);
    EXPECT_EQ(changes.TakeCount(), 0);
}

class Viewer : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a window
    // being there.
    void SetUp() override { ASSERT_TRUE(view.CreateInWidget(window.GetWidget())); }

    /// Whether a square is centred there. Its diagonal is a seam, so this looks to either side of the centre.
    bool ShowsSquareAt(int x, int y)
    {
        const CPicture picture = view.RenderPicture();
        // Three pixels to either side are well within the square's half width of 6.
        return picture.ColorAt(x - 3, y) == red && picture.ColorAt(x + 3, y) == red;
    }

    CTestWindow window;
    CSceneView view;
};

TEST_F(Viewer, DrawsObjectsInTheirParentsCoordinatesUnlessOneIsHidden)
{
    auto& group = AddTo<C3DCompositeObject>(view.GetRoot());
    AddTo<CSquare>(group).SetPosition(0, 0.5f, 0);
    group.SetPosition(0.5f, 0, 0);
    AddTo<CSquare>(view.GetRoot());
    // The group's 0.5 in x and the square's 0.5 in y are 30 pixels each. The scene's y points up
    // and the picture's down, so the centre lands at (50 + 30, 50 - 30).
    EXPECT_TRUE(ShowsSquareAt(80, 20));
    EXPECT_TRUE(ShowsSquareAt(50, 50));

    group.SetVisible(false);
    EXPECT_FALSE(ShowsSquareAt(80, 20));
    view.GetRoot().SetVisible(false);
    EXPECT_EQ(view.RenderPicture().CountColor(black), 100 * 100);
}

TEST_F(Viewer, ScalesThenRotatesThenTranslates)
{
    AddTo<CSquare>(view.GetRoot()).SetPosition(0.25f, 0, 0);
    view.SetScaleX(2);
    view.SetRotationZ(90);
    view.SetTranslationX(-0.5f);

    EXPECT_EQ(view.GetRotationZ(), 90);
    // Scaling takes x from 0.25 to 0.5, the clockwise quarter turn takes that to y = -0.5, and the
    // translation sets x to -0.5. That is 30 pixels left of the centre and 30 below it. Another
    // order of the steps would end elsewhere.
    EXPECT_TRUE(ShowsSquareAt(20, 80));
}

TEST_F(Viewer, PaintsItsWindowAfterAChangeAndNotOtherwise)
{
    auto& square = AddTo<CSquare>(view.GetRoot());
    MakeTopLevel(view);
    EXPECT_TRUE(PumpUntil([&] { return CaptureWindow(view.GetHandle()).ColorAt(47, 50) == red; }));

    square.drawCount = 0;
    // The scale is 1 already, so this must not cause a paint.
    view.SetScaleX(1);
    PumpMessages();
    EXPECT_EQ(square.drawCount, 0);

    square.SetOpacity(0.5f);
    PumpMessages();
    EXPECT_EQ(square.drawCount, 1);
    // Half of 255 over black is about 128 in the red channel, which the shift brings down to the
    // lowest byte.
    EXPECT_NEAR(view.RenderPicture().ColorAt(47, 50) >> 16, 128, 2);
}

TEST_F(Viewer, TakesAMultisampledFormatAndNamesItsDriver)
{
    GLint samples = 0;
    // OpenGL answers only while a context is current on the thread, so the query runs inside the
    // view's own.
    ASSERT_TRUE(view.RunInContext([&] { glGetIntegerv(GL_SAMPLES, &samples); }));

    EXPECT_EQ(samples, 4);
    for (const char* text : {view.GetVendor(), view.GetRenderer(), view.GetVersion()})
        EXPECT_STRNE(text, "");
}

TEST_F(Viewer, LeavesTheThreadTheContextThatItHad)
{
    CSceneView hostsOwn;
    ASSERT_TRUE(hostsOwn.CreateInWidget(window.GetWidget()));
    hostsOwn.RunInContext([&] {
        const HGLRC before = wglGetCurrentContext();
        // Resizing needs the context of the resized view, while the other view's is current. It
        // has to be put back before SetSize returns.
        view.SetSize({60, 60});
        EXPECT_EQ(wglGetCurrentContext(), before);
    });
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
}

TEST_F(Viewer, SurvivesNoHeightAnotherParentAndANewWindow)
{
    AddTo<CSquare>(view.GetRoot());
    view.SetTranslationX(0.5f);

    view.SetSize({100, 0});
    GLfloat projection[16]{};
    view.RunInContext([&] { glGetFloatv(GL_PROJECTION_MATRIX, projection); });
    // The ratio of these two elements is the aspect of the view. At a height of 0 it is 100, as if
    // the height were 1, so there is no division by zero.
    EXPECT_NEAR(projection[5] / projection[0], 100, 1e-3);

    view.SetSize({200, 100});
    const CTestWindow other;
    view.SetParent(other.GetWidget());
    // The view is 200 wide now, so its centre is at x = 100, and the translation of 0.5 adds 30.
    EXPECT_TRUE(ShowsSquareAt(130, 50));

    // The new window must show the same objects and camera, which belong to the view and not to
    // its window.
    ASSERT_TRUE(view.CreateInWidget(window.GetWidget()));
    EXPECT_TRUE(ShowsSquareAt(130, 50));
}

TEST_F(Viewer, TheWheelZoomsWithinBounds)
{
    CMouse mouse(view.GetHandle());
    CCaptureRecorder events;
    events.WatchCapture(view.GetCaptureState());
    events.Watch(view.GetTranslationEvents(EAxis::Z), "z");

    mouse.Wheel(1);
    EXPECT_FLOAT_EQ(view.GetTranslationZ(), -2.3f);
    EXPECT_EQ(events.Take(), "begin z end");
    {
        const CHeldKeys fine{EModifier::Shift};
        mouse.Wheel(-1);
        // With Shift a notch moves a tenth as far, 0.03 instead of 0.3.
        EXPECT_FLOAT_EQ(view.GetTranslationZ(), -2.27f);
    }
    mouse.Wheel(40);
    // Forty notches would be 12 units, which leads past the limit in either direction, so the
    // distance stops at -10 and then at 0.
    EXPECT_EQ(view.GetTranslationZ(), -10);
    mouse.Wheel(-40);
    EXPECT_EQ(view.GetTranslationZ(), 0);

    events.Take();
    mouse.Wheel(-1);
    // At the limit the gesture still begins and ends, but no change of z is announced.
    EXPECT_EQ(events.Take(), "begin end");

    mouse.Drag({50, 50}, {70, 50});
    EXPECT_TRUE(std::isfinite(view.GetRotationY()) && view.GetRotationY() != 0) << "with the scene at the eye";
}

TEST_F(Viewer, ADragRollsTheSceneAboutTheScreensAxesWithinOneCapture)
{
    CMouse mouse(view.GetHandle());
    CCaptureRecorder events;
    events.WatchCapture(view.GetCaptureState());
    events.Watch(view.GetRotationEvents(EAxis::Y), "y");
    // The ball's radius is about 50 pixels here, so a drag of 25 is half of it, and the arcsine of
    // 0.5 is 30 degrees. The tolerance of 1 covers the half pixel.
    view.SetSize({101, 101});
    view.SetRotationZ(40);

    // Half of the ball's radius is 30 degrees; the pixels lie half a pixel beside its centre.
    mouse.Drag({50, 50}, {75, 50});
    EXPECT_NEAR(view.GetRotationX(), 0, 1);
    EXPECT_NEAR(view.GetRotationY(), -30, 1);
    EXPECT_NEAR(view.GetRotationZ(), 40, 1);
    EXPECT_EQ(events.Take(), "begin y end");

    view.ResetCamera();
    // Moves the origin up by about 30 pixels, to y = 20, where the drag below begins.
    view.SetTranslationY(0.5f);
    mouse.Drag({50, 20}, {50, 45});
    EXPECT_NEAR(view.GetRotationX(), -30, 1) << "the ball is centred on the scene's origin";

    view.ResetCamera();
    // One pixel of height leaves no ball to turn, so a drag has no effect.
    view.SetSize({101, 1});
    mouse.Drag({50, 0}, {75, 0});
    EXPECT_EQ(view.GetRotationY(), 0);
}

TEST_F(Viewer, APanKeepsTheSceneUnderTheMouse)
{
    AddTo<CSquare>(view.GetRoot());
    CMouse mouse(view.GetHandle());
    {
        const CHeldKeys pan{EModifier::Control};
        mouse.Drag({50, 50}, {80, 30});
    }
    EXPECT_TRUE(ShowsSquareAt(80, 30));

    mouse.Press();
    mouse.Press(EMouseButton::Right);
    mouse.MoveTo({50, 50});
    // The reset puts the square back at (50, 50). The mouse then goes from (80, 30) to (50, 50),
    // which is 30 left and 20 down, and the square follows to (20, 70). With both buttons down a
    // move pans and does not turn.
    EXPECT_TRUE(ShowsSquareAt(20, 70)) << "the right press first resets the camera";
    EXPECT_EQ(view.GetRotationY(), 0);
}

TEST_F(Viewer, ARightPressRestoresTheDefaultCamera)
{
    view.SetDefaultRotationX(20);
    view.SetTranslationX(1);
    view.SetRotationY(45);
    view.SetScaleY(3);
    CCaptureRecorder events;
    events.WatchCapture(view.GetCaptureState());
    for (const EAxis axis : allAxes)
    {
        events.Watch(view.GetTranslationEvents(axis), "move");
        events.Watch(view.GetRotationEvents(axis), "turn");
    }

    CMouse(view.GetHandle()).Press(EMouseButton::Right);

    // All six values are announced within one capture, including the y translation, which the test
    // has not touched.
    EXPECT_EQ(events.Take(), "begin move move move turn turn turn end");
    EXPECT_EQ(view.GetTranslationX(), 0);
    EXPECT_EQ(view.GetTranslationZ(), -2);
    EXPECT_FLOAT_EQ(view.GetRotationX(), 20);
    EXPECT_EQ(view.GetRotationY(), 0);
    // The scale is not part of what a reset restores.
    EXPECT_EQ(view.GetScaleY(), 3);
}

TEST_F(Viewer, APressLostToAnotherWindowEndsTheDragOnce)
{
    CMouse mouse(view.GetHandle());
    CCaptureRecorder events;
    events.WatchCapture(view.GetCaptureState());
    events.Watch(view.GetRotationEvents(EAxis::Y), "y");
    view.SetSize({101, 101});
    mouse.MoveTo({50, 50});
    mouse.Press();

    mouse.LoseToAnotherWindow();
    mouse.MoveTo({75, 50});
    // The move after the loss must neither turn the scene nor open or close another capture.
    EXPECT_EQ(events.Take(), "begin end");
    EXPECT_EQ(view.GetRotationY(), 0);
}

TEST_F(Viewer, LosingTheWindowEndsADrag)
{
    CMouse(view.GetHandle()).Press();
    ASSERT_TRUE(view.GetCaptureState().IsCaptured());
    // No release will reach a window that is gone, so its destruction has to end the capture.
    view.Destroy();
    EXPECT_FALSE(view.GetCaptureState().IsCaptured());
}

/// Gives its window a pixel format first, so that the system refuses the one that the view asks for.
class CViewWithoutContext final : public CSceneView, public CWidgetEventsTarget
{
public:
    CViewWithoutContext() : CWidgetEventsTarget(CSceneView::GetEventsTarget()) {}

    IWidgetEventsTarget& GetEventsTarget() override { return *this; }

    bool OnCreate(const IWindowCreateEvent&) override
    {
        const Graphics::DeviceContext device(GetDC(GetHandle()));
        // Without a descriptor to fill, the call just returns the highest format index.
        const int lastFormat = DescribePixelFormat(device.get(), 1, 0, nullptr);
        PIXELFORMATDESCRIPTOR format{};
        for (int index = 1; index <= lastFormat; ++index)
        {
            DescribePixelFormat(device.get(), index, sizeof format, &format);
            // A window's pixel format can be set only once. This one can draw to a window but has
            // no double buffer, and it stays in place when the view asks for its own.
            if ((format.dwFlags & PFD_DRAW_TO_WINDOW) && !(format.dwFlags & PFD_DOUBLEBUFFER))
                return SetPixelFormat(device.get(), index, &format);
        }
        // Without such a format the creation is refused, and the test stops at its assertion.
        return false;
    }
};

TEST(ViewerWithoutContext, ExistsAndDrawsNothing)
{
    const CTestWindow window;
    CViewWithoutContext view;
    auto& square = AddTo<CSquare>(view.GetRoot());
    ASSERT_TRUE(view.CreateInWidget(window.GetWidget()));

    view.SetSize({120, 80});
    // Size, mouse and paint handling all run without a context here and must get by without
    // drawing.
    CMouse(view.GetHandle()).Drag({50, 50}, {70, 30});
    PumpMessages();

    EXPECT_EQ(square.drawCount, 0);
    EXPECT_STREQ(view.GetVendor(), "");
    EXPECT_STREQ(view.GetVersion(), "");
}

TEST(OpenGLWidget, ShowsTwoSolidsUntilItIsGivenAScene)
{
    const CTestWindow window;
    COpenGLWidget view;
    view.SetSize({200, 100});
    view.SetTranslationZ(-6);
    ASSERT_TRUE(view.CreateInWidget(window.GetWidget()));
    MakeTopLevel(view);

    CPicture picture;
    // The condition stores the picture that it examines, so the checks below look at the very
    // frame that met it.
    ASSERT_TRUE(PumpUntil([&] { return (picture = CaptureWindow(view.GetHandle())).ColorAt(66, 55) != black; }));
    // The solids stand 34 pixels to either side of the centre, with background between them.
    EXPECT_EQ(picture.ColorAt(100, 50), black);
    EXPECT_NE(picture.ColorAt(134, 40), black);
}

} // namespace
} // namespace Nuvrel::GUI::OpenGL
