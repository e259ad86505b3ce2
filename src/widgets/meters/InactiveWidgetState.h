#pragma once

#include "foundation/values/Update.h"
#include "gui/objects/LightWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

namespace InactiveWidget
{

/// The looks of a widget that takes no input. The values number its pictures.
enum class EStateValue
{
    Disabled = 0,
    Normal = 1
};

inline constexpr int stateCount = 2;

} // namespace InactiveWidget

/// Follows whether a widget is enabled.
class CInactiveWidgetState : public Core::TValue<InactiveWidget::EStateValue>, public virtual Core::IUpdate
{
public:
    /// The widget must outlive the state.
    explicit CInactiveWidgetState(const GUI::ILightWidget& widget);

    void Update() final;

private:
    const GUI::ILightWidget& widget;
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
