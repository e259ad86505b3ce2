#pragma once

#include "gui/native/SystemObjectBase.h"
#include "gui/objects/Widget.h"
#include "gui/objects/WidgetMouseState.h"

#include <optional>

namespace Nuvrel::GUI
{

/// The geometry and the family of a native widget: those of its window while it has one, and else the stored ones.
///
/// The size of a child window is its outer size, and that of any other window the size of its client area.
class CWidgetRoot : public CSystemObjectBase, public CWidgetMouseState, public virtual IWidget
{
public:
    C2DSize GetSize() const override;
    void SetSize(const C2DSize& size) override;
    C2DSize GetClientSize() const override;
    C2DRectangle GetClientRect() const override;

    void SetPosition(const C2DPoint& position) override;
    void MoveBy(const C2DVector& offset) override;
    C2DPoint GetPosition() const override;
    C2DPoint GetPositionInParent() const override;
    C2DPoint GetAbsolutePosition() const override { return GetPositionInParent(); }
    C2DPoint GetScreenPosition() const override;

    HWND GetOwnerHandle() const override;
    IWidget* GetParent() const override;
    void SetParent(IWidget& parent) override;
    std::unique_ptr<Containers::I2WaysIterator<IWidget>> GetChildren() const override;
    void PlaceAbove(const IWidget& sibling) override;

    bool IsTabStop() const override;
    void SetTabStop(bool tabStop) override;
    bool HitTest(const C2DPoint& screenPoint) override;
    bool IsTransparent() const override { return false; }

    /// Clamps to the range from 0 to 1.
    void SetOpacity(float opacity) override;

protected:
    /// Whether there is a window, and it is a child.
    bool IsChildWindow() const;

    /// The size to create a window with: the system's default until one has been set.
    C2DSize GetCreationSize() const;

    /// Remembers where the window is, for the time when there is none.
    void StoreGeometry();

private:
    C2DPoint storedPosition;
    std::optional<C2DSize> storedSize;
};

} // namespace Nuvrel::GUI
