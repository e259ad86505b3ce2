#pragma once

#include "graphics/drawers/2DSize.h"
#include "gui/layout/Axis.h"

namespace Nuvrel::Layout
{

class IGroupLayoutCell;

/// A rectangle in a tree of rectangles that size and place each other. GUI thread only.
///
/// Layout has two passes: UpdateSize finds the natural sizes from the bottom up, then Arrange places and stretches the
/// cells from the top down. With automatic layout on, a change climbs to the first ancestor whose size it leaves alone,
/// and that one arranges its subtree again. Listeners hear of each moved or resized cell once, after the layout.
///
/// SetSize is how a parent sizes its child: it spares the explicit dimensions and never starts a layout.
class ILayoutCell : public virtual Graphics::I2DSize
{
public:
    /// Removes every child and deletes those that are owned.
    virtual void Clear() = 0;

    /// Runs both passes, where the cell is now or at a new position.
    virtual void Relayout() = 0;
    virtual void LayoutAt(const C2DPoint& position) = 0;

    /// Takes the natural size, if the cell has changed since it last did.
    virtual void UpdateSize() = 0;

    /// Places the cell, in the coordinates of the surface that hosts the layout, and lays out its children.
    virtual void Arrange(const C2DPoint& position, const C2DPoint& relativePosition) = 0;

    virtual bool HasParent() const = 0;

    /// For groups. The parent is not owned.
    virtual void SetParent(IGroupLayoutCell* parent) = 0;

    /// Leaves the parent. If the parent owned the cell, the caller now does.
    virtual void DetachFromParent() = 0;

    /// The cell's own flag. A hidden cell takes no space in its group.
    virtual void SetVisible(bool visible) = 0;
    virtual bool GetVisible() const = 0;

    /// Whether the cell and all its ancestors are visible.
    virtual bool IsVisible() const = 0;

    /// Off at first, so that a tree is built without layouts; switching it on at the root lays the tree out.
    virtual void SetAutoLayout(bool enabled) = 0;
    virtual bool GetAutoLayout() const = 0;

    /// Marks the cell as changed and, with automatic layout, lays out again.
    virtual void Update() = 0;

    /// Holds back the events of the subtree, or releases those whose values have changed. Returns the previous state.
    virtual bool SetNotificationsEnabled(bool enabled) = 0;

    /// The position within the parent's margins, as last arranged.
    virtual C2DPoint GetRelativePosition() const = 0;
    virtual Core::IEventProvider& GetRelativePositionEvents() const = 0;

    /// Fixes dimensions for good, against both the content and the parent.
    virtual void SetExplicitSize(const C2DSize& size) = 0;
    virtual void SetExplicitHeight(int height) = 0;
    virtual void SetExplicitWidth(int width) = 0;

    /// Shifts the content without moving the cell.
    virtual C2DVector GetOffset() const = 0;
    virtual void SetOffset(const C2DVector& offset) = 0;
};

/// A cell without content, and the base of all others.
class CLayoutCell : public virtual ILayoutCell
{
public:
    C2DSize GetSize() const override { return size; }
    Core::IEventProvider& GetSizeEvents() const override { return sizeChanged; }
    void SetSize(const C2DSize& requested) override;

    void Clear() override {}
    void Relayout() override;
    void LayoutAt(const C2DPoint& newPosition) override;
    void UpdateSize() override { dirty = false; }
    void Arrange(const C2DPoint& newPosition, const C2DPoint& newRelativePosition) override;
    bool HasParent() const override { return parent != nullptr; }
    void SetParent(IGroupLayoutCell* newParent) override { parent = newParent; }
    void DetachFromParent() override;
    void SetVisible(bool show) override;
    bool GetVisible() const override { return visible; }
    bool IsVisible() const override;
    void SetAutoLayout(bool enabled) override;
    bool GetAutoLayout() const override { return autoLayout; }
    void Update() override;
    bool SetNotificationsEnabled(bool enabled) override;
    C2DPoint GetRelativePosition() const override { return relativePosition; }
    Core::IEventProvider& GetRelativePositionEvents() const override { return relativePositionChanged; }
    void SetExplicitSize(const C2DSize& newSize) override;
    void SetExplicitHeight(int height) override;
    void SetExplicitWidth(int width) override;
    C2DVector GetOffset() const override { return offset; }
    void SetOffset(const C2DVector& newOffset) override;

    /// The top-left corner on the surface that hosts the layout, as last arranged.
    C2DPoint GetPosition() const { return position; }

protected:
    /// An explicit dimension has changed.
    virtual void OnSizeChanged();

    bool IsDirty() const { return dirty; }
    bool AreNotificationsEnabled() const { return sizeChanged.IsEnabled(); }
    void StorePosition(const C2DPoint& newPosition) { position = newPosition; }
    void StoreRelativePosition(const C2DPoint& newRelativePosition);

    /// Stores a setting and, if it differs, lays out again.
    template <class T>
    void ChangeSetting(T& setting, const T& value)
    {
        if (setting == value)
            return;

        setting = value;
        Update();
    }

private:
    void ChangeExplicitSize(const C2DSize& newSize);
    void ArrangeInPlace();

    bool dirty = true;
    IGroupLayoutCell* parent = nullptr;
    C2DVector offset;
    C2DPoint position;
    C2DPoint relativePosition;
    C2DSize size;
    TPerAxis<bool> isExplicit;
    bool autoLayout = false;
    bool visible = true;
    bool needsArranging = false;

    // What the listeners last heard, while notifications are held back.
    C2DPoint announcedRelativePosition;
    C2DSize announcedSize;

    mutable Core::CEventProvider sizeChanged;
    mutable Core::CEventProvider relativePositionChanged;
};

} // namespace Nuvrel::Layout
