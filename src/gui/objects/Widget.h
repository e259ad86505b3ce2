#pragma once

#include "foundation/containers/Iterator.h"
#include "graphics/drawers/2DGraphics.h"
#include "gui/objects/SystemObject.h"
#include "gui/objects/WidgetBase.h"

#include <memory>

namespace Nuvrel::GUI
{

/// Where a native widget keeps its picture between paints.
enum class EOffscreenType
{
    None = 0,
    DeviceBitmap = 1, ///< In the format of the screen.
    DIB = 2           ///< In 32 bits, which allows anti-aliased drawing.
};

/// A widget with a native window, usually a child window.
class IWidget : public virtual IWidgetBase, public virtual ISystemObject
{
public:
    /// Invalidates this window and the children that let it show through; with `allChildren`, the opaque ones too.
    virtual void InvalidateNativeRect(const C2DRectangle& area, bool allChildren) = 0;

    /// Null unless the window is a child. A parent that is not ours is given an adapter.
    virtual IWidget* GetParent() const = 0;
    virtual void SetParent(IWidget& parent) = 0;

    /// Walks the child windows from the top of the z-order down.
    virtual std::unique_ptr<Containers::I2WaysIterator<IWidget>> GetChildren() const = 0;

    /// Puts the window directly above a sibling.
    virtual void PlaceAbove(const IWidget& sibling) = 0;

    virtual bool IsTabStop() const = 0;
    virtual void SetTabStop(bool tabStop) = 0;

    /// In the parent's client area, as SetPosition takes it. GetPosition counts from the parent's outer corner, which
    /// differs if the parent has a frame.
    virtual C2DPoint GetPositionInParent() const = 0;
    virtual C2DPoint GetScreenPosition() const = 0;

    /// Paints the window, without its children, into any surface.
    virtual const Graphics::I2DDrawer& GetConstDrawer() const = 0;
    virtual Graphics::I2DDrawer& GetDrawer() = 0;

    /// Whether the widget also paints when asked to erase its background, as themed controls ask of their parent.
    virtual void SetEraseBackground(bool erase) = 0;
    virtual void SetOffscreenType(EOffscreenType type) = 0;

    /// Whether an invalidation queues the repaint, in place of waiting until the thread has nothing else to do.
    virtual void SetAutoUpdate(bool enable) = 0;
};

} // namespace Nuvrel::GUI
