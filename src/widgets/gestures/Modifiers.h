#pragma once

#include "gui/events/InputEvents.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Whether the user asks for fine adjustment, which is by holding Shift.
inline bool IsFineInput(const GUI::IInputEvent& event)
{
    return event.IsModifierDown(GUI::EModifier::Shift);
}

/// The setting of a mouse control that says which key turns a left click into a reset. It starts as Alt.
class CResetModifier
{
public:
    void SetResetModifier(GUI::EModifier modifier) { resetModifier = modifier; }
    GUI::EModifier GetResetModifier() const { return resetModifier; }

protected:
    bool IsResetClick(const GUI::IInputEvent& event) const { return event.IsModifierDown(resetModifier); }

private:
    GUI::EModifier resetModifier = GUI::EModifier::Alt;
};

} // namespace Nuvrel::DataModel::GUIWidgets
