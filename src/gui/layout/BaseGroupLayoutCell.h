#pragma once

#include "gui/layout/ChildList.h"

namespace Nuvrel::Layout
{

/// A cell that places other cells. Every setter lays out again when it changes something.
class IGroupLayoutCell : public virtual ILayoutCell
{
public:
    /// Inserts a child at the insert position. Returns the group's own copy of the options, which lives as long as the
    /// child stays; null if nothing was added. A borrowed cell must not be used after its group has gone.
    virtual ILayoutOptions* AddCell(Core::TOwnership<ILayoutCell> cell, const CLayoutOptions& options = {}) = 0;

    /// False if the cell is not a child. An owned cell that is not deleted becomes the caller's.
    virtual bool RemoveCell(ILayoutCell* cell, bool deleteIfOwned) = 0;

    /// The child that the next one will follow. Null means first; a cell that is not a child means last.
    virtual void SetInsertPosition(ILayoutCell* after) = 0;
    virtual ILayoutCell* GetInsertPosition() const = 0;

    /// Whether the natural size is that of the content, as at first, or the group size.
    virtual void SetFitWidthToContent(bool fit) = 0;
    virtual void SetFitHeightToContent(bool fit) = 0;
    virtual void SetGroupSize(const C2DSize& size) = 0;

    /// Where the content lies as a whole when the group is larger or smaller than it.
    virtual void SetInternalAlignment(Alignment horizontal, Alignment vertical) = 0;
    virtual void SetInternalHAlign(Alignment alignment) = 0;
    virtual Alignment GetInternalHAlign() const = 0;
    virtual void SetInternalVAlign(Alignment alignment) = 0;
    virtual Alignment GetInternalVAlign() const = 0;

    /// The space on each side of the content.
    virtual void SetHMargin(int margin) = 0;
    virtual int GetHMargin() const = 0;
    virtual void SetVMargin(int margin) = 0;
    virtual int GetVMargin() const = 0;
};

/// What rows, columns, stacks and tables share: their settings, and the frame of both layout passes.
class CBaseGroupLayoutCell : public CLayoutCell, public virtual IGroupLayoutCell
{
public:
    void UpdateSize() override;
    void Arrange(const C2DPoint& newPosition, const C2DPoint& newRelativePosition) override;
    void SetAutoLayout(bool enabled) override;
    bool SetNotificationsEnabled(bool enabled) override;

    void SetFitWidthToContent(bool fit) override { ChangeSetting(fitToContent.horizontal, fit); }
    void SetFitHeightToContent(bool fit) override { ChangeSetting(fitToContent.vertical, fit); }
    void SetGroupSize(const C2DSize& newSize) override { ChangeSetting(groupSize, newSize); }
    void SetInternalAlignment(Alignment horizontal, Alignment vertical) override;
    void SetInternalHAlign(Alignment alignment) override { ChangeSetting(internalAlignment.horizontal, alignment); }
    Alignment GetInternalHAlign() const override { return internalAlignment.horizontal; }
    void SetInternalVAlign(Alignment alignment) override { ChangeSetting(internalAlignment.vertical, alignment); }
    Alignment GetInternalVAlign() const override { return internalAlignment.vertical; }
    void SetHMargin(int margin) override { ChangeSetting(margins.horizontal, margin); }
    int GetHMargin() const override { return margins.horizontal; }
    void SetVMargin(int margin) override { ChangeSetting(margins.vertical, margin); }
    int GetVMargin() const override { return margins.vertical; }

    virtual void SetFitToContent(bool fit) { ChangeSetting(fitToContent, {fit, fit}); }
    bool FitsContent(Axis axis) const { return fitToContent[axis]; }

    /// The size of the children with their spacing and the margins, as last computed.
    C2DSize GetContentSize() const { return contentSize; }

protected:
    CBaseGroupLayoutCell(const C2DSize& initialGroupSize, int hMargin, int vMargin);

    virtual Children GetChildren() const = 0;

    /// Stores the size of the content: from the children's natural sizes with `recompute`, else from their current
    /// ones.
    virtual void ComputeContentSize(bool recompute) = 0;

    /// Sizes and places the children, whose notifications are held back meanwhile.
    virtual void ArrangeChildren(const CLengths& origin) = 0;

    /// How much of the cell's size, both sides together, lies outside the area of the margins and the children.
    virtual CLengths GetFrameLengths() const { return {}; }

    void StoreContentSize(const CLengths& newSize) { contentSize = newSize.ToSize(); }

    /// Sets the group size without starting a layout, for use in the middle of one.
    void StoreGroupSize(const C2DSize& newSize) { groupSize = newSize; }

    Length GetMargin(Axis axis) const { return margins[axis]; }

    /// The group's length within its frame.
    Length GetAreaLength(Axis axis) const;

    /// The group's length within its margins.
    Length GetInnerLength(Axis axis) const;

    /// The group's length less that of its content; negative when the content does not fit.
    Length GetSpareLength(Axis axis) const;

    /// How far from the origin the content starts, by the margin and the internal alignment.
    Length GetContentStart(Axis axis) const;

private:
    TPerAxis<int> margins;
    C2DSize groupSize;
    C2DSize contentSize;
    TPerAxis<Alignment> internalAlignment{Alignment::Start, Alignment::Start};
    TPerAxis<bool> fitToContent{true, true};
};

} // namespace Nuvrel::Layout
