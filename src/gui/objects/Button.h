#pragma once

#include "gui/objects/Widget.h"

namespace Nuvrel::GUI
{

/// A push button, as the window around it sees it.
class IButton : public virtual IWidget
{
public:
    /// Whether it looks like the button that Enter presses.
    virtual void SetDefault(bool isDefault) = 0;

    /// Presses the button as the user would.
    virtual void Click() = 0;
};

} // namespace Nuvrel::GUI
