/*
 * Keeps a camera as translation, rotation and scale, and loads them into the model-view matrix for
 * each rendering. The trackball turns mouse events into new camera values, with CPerspective
 * converting pixels to units or to a turn. A camera change asks for a repaint, and changes of
 * translation or rotation also fire events.
 */
#include "gui/opengl/OpenGLWidget.h"

#include "gui/opengl/DemoScene.h"
#include "gui/opengl/Perspective.h"
#include "gui/opengl/ScopedModelView.h"

#include <algorithm>
#include <utility>

namespace Nuvrel::GUI::OpenGL
{
namespace
{

constexpr float zoomStep = 0.3f;
constexpr float fineZoomStep = 0.03f;
// These limits hold for the wheel only; SetTranslationZ accepts other distances.
constexpr float farthestZoom = -10;
constexpr float nearestZoom = 0;

float ToRadians(float degrees)
{
    return static_cast<float>(degrees * radiansPerDegree);
}

void NotifyAll(T3DVector<Core::CEventProvider>& events)
{
    for (const EAxis axis : allAxes)
        events[axis].Notify();
}

} // namespace

/// Turns the mouse into moves of the camera, and passes on what it has no use for.
class COpenGLWidget::CTrackball final : public CMouseTarget
{
public:
    // A window destroyed during a drag may never report the button's release, so its destruction
    // ends the drag too.
    CTrackball(COpenGLWidget& view, IMouseTarget& next)
        : CMouseTarget(&next), view(view), destroySubscription(view.GetDestroyEvents().Subscribe([this] { EndDrag(); }))
    {
    }

    void OnLeftButtonDown(const IMouseEvent& event) override
    {
        lastPosition = event.GetPosition();
        view.capture.BeginCapture();
    }

    void OnLeftButtonUp(const IMouseEvent&) override { EndDrag(); }
    void OnRightButtonDown(const IMouseEvent&) override { view.ResetCamera(); }

    void OnMouseWheel(const IMouseWheelEvent& event) override
    {
        const float step = event.IsModifierDown(EModifier::Shift) ? fineZoomStep : zoomStep;
        // A positive step lowers z: from -5 it leads to -5.3, or to -5.03 with Shift. From -9.9 it
        // would give -10.2, which is clamped to -10.
        const float z = view.translation.z - static_cast<float>(event.GetWheelSteps()) * step;
        view.capture.BeginCapture();
        view.SetTranslationZ(std::clamp(z, farthestZoom, nearestZoom));
        view.capture.EndCapture();
    }

    void OnMouseDrag(const IMouseEvent& event) override
    {
        // Without a left press there is no point to measure from.
        if (!lastPosition)
            return;

        const C2DPoint to = event.GetPosition();
        // Stored before the size check, so that a skipped move is not added to the next one.
        const C2DPoint from = std::exchange(*lastPosition, to);
        const C2DSize size = view.GetSize();
        // RollBall divides by the width and the height less one.
        if (size.width <= 1 || size.height <= 1)
            return;

        const bool bothButtons = event.IsButtonDown(EMouseButton::Left) && event.IsButtonDown(EMouseButton::Right);
        // The new turn stands to the left of the current rotation. Rotations do not commute, so
        // the order matters. Without a turn the camera stays as it is.
        if (bothButtons || event.IsModifierDown(EModifier::Control))
            Pan(CPerspective(size), to - from);
        else if (const auto turn = CPerspective(size).RollBall(view.translation, from, to))
            view.TurnTo((*turn * CRotation::FromAngles(view.rotation)).ToAngles());
    }

private:
    /// Keeps the scene's origin at the same distance from the mouse.
    void Pan(const CPerspective& perspective, const C2DVector& pixels)
    {
        // This is 0 when z is 0, so panning then has no effect.
        const double unitsPerPixel = perspective.GetUnitsPerPixel(view.translation.z);
        view.SetTranslationX(static_cast<float>(view.translation.x + pixels.x * unitsPerPixel));
        // Pixels count downward but y runs up, hence the minus. At 0.01 units per pixel, a move of
        // 20 pixels down lowers y by 0.2.
        view.SetTranslationY(static_cast<float>(view.translation.y - pixels.y * unitsPerPixel));
    }

    void EndDrag()
    {
        lastPosition.reset();
        view.capture.EndCapture();
    }

    COpenGLWidget& view;
    std::optional<C2DPoint> lastPosition; // Only while the left button is held.
    Core::CCallbackHelper destroySubscription;
};

// The qualified call is needed: the override would dereference the trackball that is still being
// made.
COpenGLWidget::COpenGLWidget() : trackball(std::make_unique<CTrackball>(*this, CWidget::GetMouseTarget())) {}

// Defined here because CTrackball is incomplete in the header.
COpenGLWidget::~COpenGLWidget() = default;

void COpenGLWidget::SetTranslation(EAxis axis, float distance)
{
    if (Change(translation[axis], distance))
        translationEvents[axis].Notify();
}

void COpenGLWidget::SetRotation(EAxis axis, float degrees)
{
    // Compared after conversion to radians, so GetRotation can differ from the degrees given by a
    // rounding error.
    if (Change(rotation[axis], ToRadians(degrees)))
        rotationEvents[axis].Notify();
}

float COpenGLWidget::GetRotation(EAxis axis) const
{
    return static_cast<float>(rotation[axis] / radiansPerDegree);
}

void COpenGLWidget::SetDefaultRotation(EAxis axis, float degrees)
{
    defaultRotation[axis] = ToRadians(degrees);
}

void COpenGLWidget::ResetCamera()
{
    capture.BeginCapture();
    // Everything is stored before the first event, so listeners see the whole new camera. The
    // events fire even if nothing differs.
    translation = defaultTranslation;
    rotation = defaultRotation;
    Invalidate();
    NotifyAll(translationEvents);
    NotifyAll(rotationEvents);
    capture.EndCapture();
}

IMouseTarget& COpenGLWidget::GetMouseTarget()
{
    return *trackball;
}

void COpenGLWidget::Resize()
{
    CPerspective(GetSize()).Apply();
    // Apply leaves the projection matrix selected, and loading the identity there would undo it.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    // These settings belong to the context, so a new window's context needs them again.
    glClearColor(0, 0, 0, 0);
    glClearDepth(1);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_SMOOTH);
    for (const GLenum feature :
         {GL_DEPTH_TEST, GL_BLEND, GL_LINE_SMOOTH, GL_POINT_SMOOTH, GL_POLYGON_SMOOTH, GL_MULTISAMPLE_ARB})
        glEnable(feature);
    for (const GLenum quality :
         {GL_PERSPECTIVE_CORRECTION_HINT, GL_LINE_SMOOTH_HINT, GL_POINT_SMOOTH_HINT, GL_POLYGON_SMOOTH_HINT})
        glHint(quality, GL_NICEST);
}

void COpenGLWidget::Render()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const CScopedModelView eyeCoordinates;
    glLoadIdentity();
    // OpenGL applies the last of these calls to a vertex first. With no rotation, a scale of 2 and
    // a translation of -5, a point at z 1 lands at -3.
    glTranslatef(translation.x, translation.y, translation.z);
    glMultMatrixd(CRotation::FromAngles(rotation).GetMatrix().data());
    glScalef(scale.x, scale.y, scale.z);
    DrawScene();
}

void COpenGLWidget::DrawScene()
{
    DrawDemoScene();
}

bool COpenGLWidget::Change(float& setting, float value)
{
    if (value == setting)
        return false;

    setting = value;
    Invalidate();
    return true;
}

void COpenGLWidget::TurnTo(const C3DVector& radians)
{
    // One roll can change several angles, so all are stored before any event fires.
    rotation = radians;
    Invalidate();
    NotifyAll(rotationEvents);
}

} // namespace Nuvrel::GUI::OpenGL
