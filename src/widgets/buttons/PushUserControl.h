#pragma once

#include "gui/light/LightWidget.h"
#include "widgets/buttons/PushableWidgetState.h"
#include "widgets/gestures/GestureInterruption.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// What the user controls of all buttons share: when a push begins, and how it ends. GUI thread only.
///
/// The left button and the push keys push. Leaving the widget lets go, and coming back with the button or key still
/// held pushes again. A push is committed by releasing the button over the widget, or the key anywhere; losing the
/// focus, being disabled and missing the release all abandon it. A disabled widget cannot be pushed.
///
/// Each event is passed on to the next target, unless what it set off has deleted the widget.
class CPushUserControl : public GUI::CMouseTarget, public GUI::CKeyboardTarget
{
public:
    void OnLeftButtonDown(const GUI::IMouseEvent& event) override;
    void OnLeftButtonUp(const GUI::IMouseEvent& event) override;

    /// Stands for the second press of the two, and so is a whole click.
    void OnLeftDoubleClick(const GUI::IMouseEvent& event) override;
    void OnMouseEnter(const GUI::IMouseEvent& event) override;
    void OnMouseLeave(const GUI::IEvent& event) override;

    void OnKeyDown(const GUI::IKeyEvent& event) override;
    void OnKeyUp(const GUI::IKeyEvent& event) override;
    bool WantsKey(const GUI::IKeyEvent& event) override;

protected:
    enum class EOutcome
    {
        Committed,
        Abandoned
    };

    /// All must outlive the control. The next targets may be null.
    CPushUserControl(GUI::IMouseTarget* nextMouse, GUI::IKeyboardTarget* nextKeyboard, const GUI::CLightWidget& widget,
                     CPushableWidgetState& state);

    /// Enter, the arrows and the page keys.
    virtual bool IsPushKey(GUI::EKeyCode code) const;

    /// These come in pairs, each before the widget changes its look.
    virtual void BeginPush() {}
    virtual void EndPush(EOutcome) {}

    /// After a committed push, when the widget no longer looks pushed.
    virtual void OnPushCommitted() {}

    const GUI::CLightWidget& GetWidget() const { return widget; }
    bool IsPushing() const { return pushing; }
    GUI::CLifetime::CWitness WatchLifetime() const { return widget.WatchLifetime(); }

private:
    using EInput = CGestureInterruption::EInput;

    // These two tell whether the control still exists.
    bool Push(EInput input);
    bool Release(EOutcome outcome);

    /// Releases for good: coming back to the widget does not push again.
    bool Finish(EOutcome outcome);
    void OnMouseInterrupted();

    const GUI::CLightWidget& widget;
    CPushableWidgetState& state;
    bool pushing = false;
    bool pushedAtLeave = false;
    EInput pushedBy = EInput::Mouse;
    CGestureInterruption keyboardInterruption;
    CGestureInterruption mouseInterruption;
};

} // namespace Nuvrel::DataModel::GUIWidgets
