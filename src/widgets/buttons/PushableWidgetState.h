#pragma once

#include "foundation/values/Update.h"
#include "foundation/values/Value.h"
#include "gui/objects/LightWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

namespace PushableWidget
{

/// The look of a widget that can be pushed. The numbers are the frames of its pictures.
enum class EStateValue
{
    Disabled = 0,
    Normal = 1,
    Focused = 2,
    MouseOver = 3,
    Pushed = 4
};

inline constexpr int stateCount = 5;

constexpr int ToIndex(EStateValue state)
{
    return static_cast<int>(state);
}

} // namespace PushableWidget

/// The state of a window-less widget, combined with the pushed flag that its user control sets. GUI thread only.
///
/// Disabled wins over pushed, that over mouse over, and that over focused. The event fires when the outcome changes.
class CPushableWidgetState : public Core::TValue<PushableWidget::EStateValue>, public virtual Core::IUpdate
{
public:
    /// The widget must outlive its state.
    explicit CPushableWidgetState(const GUI::ILightWidget& widget);

    void Update() final;

    void SetPushed(bool push);

    /// What SetPushed was last told.
    bool GetPushed() const { return pushed; }

    /// Whether the widget looks pushed, which a disabled one never does.
    bool IsPushed() const { return GetValue() == PushableWidget::EStateValue::Pushed; }

private:
    PushableWidget::EStateValue ComputeState() const;

    const GUI::ILightWidget& widget;
    bool pushed = false;
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
