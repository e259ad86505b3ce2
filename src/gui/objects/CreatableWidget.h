#pragma once

#include "gui/objects/ChildCreate.h"
#include "gui/objects/Widget.h"

namespace Nuvrel::GUI
{

/// A native widget that can be created inside a parent.
class ICreatableWidget : public virtual IWidget, public virtual IChildCreate
{
};

} // namespace Nuvrel::GUI
