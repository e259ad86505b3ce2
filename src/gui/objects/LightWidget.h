#pragma once

#include "foundation/ownership/Ownership.h"
#include "foundation/values/Value.h"
#include "gui/events/KeyboardTarget.h"
#include "gui/events/MouseTarget.h"
#include "gui/objects/InputManager.h"
#include "gui/objects/Widget.h"

namespace Nuvrel::GUI
{

/// A widget without a window. It is part of a tree that a native widget, the host, paints and passes input to.
///
/// Its size is that of its graphics. Children are painted in their order, the last on top, and clipped to their parent.
class ILightWidget : public virtual IWidgetBase
{
public:
    /// Those of the root; null while the tree has no host.
    virtual IWidget* GetHostWidget() const = 0;
    virtual IInputManager* GetInputManager() const = 0;

    /// Leaves the present parent or host, and joins the new parent if there is one, which then owns the widget or not.
    /// If the old parent owned it and the new one does not, it is the caller's.
    virtual void SetParent(ILightWidget* parent, bool owned) = 0;

    /// Leaves the present parent as above, and becomes the root of a tree. Neither argument is owned.
    virtual void SetHost(IWidget* host, IInputManager* inputManager) = 0;
    virtual ILightWidget* GetParent() const = 0;

    /// Takes the child from its old parent and puts it on top. For one that is here already, only the ownership
    /// changes. A child that is deleted leaves by itself.
    virtual void AddChild(Core::TOwnership<ILightWidget> child) = 0;

    /// Hands the child back as it was held, so dropping the result deletes an owned one. Null if it is not a child.
    virtual Core::TOwnership<ILightWidget> RemoveChild(ILightWidget& child) = 0;

    /// Deletes the owned children, and leaves the others without a parent.
    virtual void RemoveAllChildren() = 0;

    /// Puts a child on top of the others. It keeps the focus and the mouse.
    virtual void RaiseChild(const ILightWidget& child) = 0;

    /// Walks the children from the bottom up.
    virtual std::unique_ptr<Containers::I2WaysIterator<ILightWidget>> GetChildren() = 0;

    /// What paints this widget alone.
    virtual const Graphics::I2DGraphics& GetConstGraphics() const = 0;
    virtual Graphics::I2DGraphics& GetGraphics() = 0;

    /// What paints this widget and its visible children, with their opacity.
    virtual Graphics::I2DGraphics& GetDrawer() = 0;

    /// Where the host delivers input.
    virtual IKeyboardTarget& GetKeyboardTarget() = 0;
    virtual IMouseTarget& GetMouseTarget() = 0;

    virtual const Core::TIConstValue<EWidgetState>& GetState() const = 0;

    /// Whether the picture of the widget and its children is kept, and painted again only once it has been invalidated.
    virtual void SetCacheEnabled(bool enable) = 0;
    virtual bool IsCacheEnabled() const = 0;
};

} // namespace Nuvrel::GUI
