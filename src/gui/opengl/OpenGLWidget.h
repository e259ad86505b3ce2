#pragma once

#include "foundation/values/Capture.h"
#include "gui/opengl/3DVector.h"
#include "gui/opengl/OpenGLWidgetBase.h"

namespace Nuvrel::GUI::OpenGL
{

/// An OpenGL view whose camera the user moves with the mouse. The scene is scaled, then rotated, then translated; the
/// eye is at the origin and looks down the negative z axis.
///
/// A left drag rolls the scene like a ball, or pans it while Control or the right button is held too. The wheel moves
/// it along z, finely with Shift. A right press resets the camera. The camera outlasts the window.
class COpenGLWidget : public COpenGLWidgetBase
{
public:
    COpenGLWidget();
    ~COpenGLWidget() override;

    /// Each setter repaints and fires the value's event if it changes something.
    void SetTranslation(EAxis axis, float distance);
    float GetTranslation(EAxis axis) const { return translation[axis]; }
    Core::IEventProvider& GetTranslationEvents(EAxis axis) const { return translationEvents[axis]; }

    void SetRotation(EAxis axis, float degrees);
    float GetRotation(EAxis axis) const;
    Core::IEventProvider& GetRotationEvents(EAxis axis) const { return rotationEvents[axis]; }

    /// The scale starts at 1, and has no event.
    void SetScale(EAxis axis, float factor) { Change(scale[axis], factor); }
    float GetScale(EAxis axis) const { return scale[axis]; }

    /// Where ResetCamera goes; all 0 at first.
    void SetDefaultTranslation(EAxis axis, float distance) { defaultTranslation[axis] = distance; }
    void SetDefaultRotation(EAxis axis, float degrees);

    /// Takes the default translation and rotation, and fires all six events within one capture.
    void ResetCamera();

    /// Captured while the user moves the camera.
    const Core::IConstCapture& GetCaptureState() const { return capture; }

    // The same for each axis by name.
    void SetTranslationX(float distance) { SetTranslation(EAxis::X, distance); }
    void SetTranslationY(float distance) { SetTranslation(EAxis::Y, distance); }
    void SetTranslationZ(float distance) { SetTranslation(EAxis::Z, distance); }
    float GetTranslationX() const { return GetTranslation(EAxis::X); }
    float GetTranslationY() const { return GetTranslation(EAxis::Y); }
    float GetTranslationZ() const { return GetTranslation(EAxis::Z); }
    void SetRotationX(float degrees) { SetRotation(EAxis::X, degrees); }
    void SetRotationY(float degrees) { SetRotation(EAxis::Y, degrees); }
    void SetRotationZ(float degrees) { SetRotation(EAxis::Z, degrees); }
    float GetRotationX() const { return GetRotation(EAxis::X); }
    float GetRotationY() const { return GetRotation(EAxis::Y); }
    float GetRotationZ() const { return GetRotation(EAxis::Z); }
    void SetScaleX(float factor) { SetScale(EAxis::X, factor); }
    void SetScaleY(float factor) { SetScale(EAxis::Y, factor); }
    void SetScaleZ(float factor) { SetScale(EAxis::Z, factor); }
    float GetScaleX() const { return GetScale(EAxis::X); }
    float GetScaleY() const { return GetScale(EAxis::Y); }
    float GetScaleZ() const { return GetScale(EAxis::Z); }
    void SetDefaultTranslationX(float distance) { SetDefaultTranslation(EAxis::X, distance); }
    void SetDefaultTranslationY(float distance) { SetDefaultTranslation(EAxis::Y, distance); }
    void SetDefaultTranslationZ(float distance) { SetDefaultTranslation(EAxis::Z, distance); }
    void SetDefaultRotationX(float degrees) { SetDefaultRotation(EAxis::X, degrees); }
    void SetDefaultRotationY(float degrees) { SetDefaultRotation(EAxis::Y, degrees); }
    void SetDefaultRotationZ(float degrees) { SetDefaultRotation(EAxis::Z, degrees); }

    IMouseTarget& GetMouseTarget() override;

protected:
    void Resize() override;
    void Render() override;

    /// Draws the scene in its own coordinates. This one is a demonstration.
    virtual void DrawScene();

private:
    class CTrackball;

    /// If the value differs, stores it, repaints and answers true.
    bool Change(float& setting, float value);
    void TurnTo(const C3DVector& radians);

    C3DVector translation;
    C3DVector defaultTranslation;
    C3DVector rotation; // In radians, as is its default.
    C3DVector defaultRotation;
    C3DVector scale{1, 1, 1};
    mutable T3DVector<Core::CEventProvider> translationEvents;
    mutable T3DVector<Core::CEventProvider> rotationEvents;
    Core::CCapture capture;
    const std::unique_ptr<CTrackball> trackball;
};

} // namespace Nuvrel::GUI::OpenGL
