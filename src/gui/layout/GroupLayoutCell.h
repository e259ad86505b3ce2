#pragma once

#include "gui/layout/BaseGroupLayoutCell.h"

namespace Nuvrel::Layout
{

/// How a group lines up its children. Skins see these numbers.
enum class LayoutType
{
    Row = 0,    ///< From left to right.
    Column = 1, ///< From top to bottom.
    Stack = 2   ///< As layers on the same area.
};

/// A row, a column or a stack of cells.
///
/// Along a row or column the children follow each other, `spacing` apart, and share the spare length by their flex; a
/// child with a fixed position restarts the run after itself. Across it, and both ways in a stack, each child is placed
/// by its own alignment.
class CGroupLayoutCell : public CBaseGroupLayoutCell
{
public:
    /// The width and height are the group size, which counts once a dimension no longer fits the content.
    explicit CGroupLayoutCell(int width = 0, int height = 0, int hMargin = 0, int vMargin = 0, int initialSpacing = 0,
                              LayoutType type = LayoutType::Row);

    /// Also clears each child.
    void Clear() override;

    ILayoutOptions* AddCell(Core::TOwnership<ILayoutCell> cell, const CLayoutOptions& options = {}) override;

    /// Whatever the result, the next cell goes last.
    bool RemoveCell(ILayoutCell* cell, bool deleteIfOwned) override;

    void SetInsertPosition(ILayoutCell* after) override;
    ILayoutCell* GetInsertPosition() const override { return children.GetCellBeforeInsertionPoint(); }

    void SetSpacing(int newSpacing) { ChangeSetting(spacing, newSpacing); }
    int GetSpacing() const { return spacing; }
    void SetLayoutType(LayoutType type) { ChangeSetting(layoutType, type); }
    LayoutType GetLayoutType() const { return layoutType; }

protected:
    Children GetChildren() const override { return children.GetAll(); }
    void ComputeContentSize(bool recompute) override;
    void ArrangeChildren(const CLengths& origin) override;

private:
    /// The axis along which the children follow each other; none in a stack.
    std::optional<Axis> GetRunAxis() const;

    Children GetShownChildren() const;
    void ApplyRelativeSizes();
    void ShareSpareLength(Axis axis);
    void PlaceChildren(const CLengths& origin);
    Length GetAlignedPosition(const CChild& child, Axis axis) const;

    CChildList children;
    int spacing;
    LayoutType layoutType;
};

} // namespace Nuvrel::Layout
