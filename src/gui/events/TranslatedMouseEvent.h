#pragma once

#include "gui/events/InputEvents.h"

namespace Nuvrel::GUI::Private
{

/// A mouse event in other coordinates. The original must outlive it.
class CTranslatedMouseEvent final : public virtual IMouseEvent
{
public:
    CTranslatedMouseEvent(const IMouseEvent& original, const C2DVector& offset) : original(original), offset(offset) {}

    C2DPoint GetPosition() const override { return original.GetPosition() + offset; }
    INativeEvent& GetNativeEvent() const override { return original.GetNativeEvent(); }
    bool IsModifierDown(EModifier modifier) const override { return original.IsModifierDown(modifier); }
    bool IsButtonDown(EMouseButton button) const override { return original.IsButtonDown(button); }
    bool IsAnyButtonDown() const override { return original.IsAnyButtonDown(); }

private:
    const IMouseEvent& original;
    C2DVector offset;
};

} // namespace Nuvrel::GUI::Private
