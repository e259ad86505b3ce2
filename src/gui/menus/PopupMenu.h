#pragma once

#include "foundation/geometry/2DPoint.h"
#include "gui/menus/MenuBase.h"

namespace Nuvrel::GUI
{

class IWidget;

/// A context menu: make one on the stack, fill it and track it.
class CPopupMenu : public CMenuBase
{
public:
    CPopupMenu() : CMenuBase(CreatePopupMenu(), {}) {}

    /// Shows the menu until it is closed, then runs the action of the chosen item.
    /// Gives the item's position in the menu or sub-menu that holds it, or `noMenuItem` if the menu was dismissed.
    virtual int Track(const IWidget& owner, const Core::C2DPoint& screenPoint);
};

} // namespace Nuvrel::GUI
