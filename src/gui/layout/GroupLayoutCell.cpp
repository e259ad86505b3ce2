#include "gui/layout/GroupLayoutCell.h"

#include "gui/layout/FlexShare.h"

#include <algorithm>

namespace Nuvrel::Layout
{

CGroupLayoutCell::CGroupLayoutCell(int width, int height, int hMargin, int vMargin, int initialSpacing, LayoutType type)
    : CBaseGroupLayoutCell({width, height}, hMargin, vMargin), spacing(initialSpacing), layoutType(type)
{
}

void CGroupLayoutCell::Clear()
{
    // Each child leaves first, so that clearing it does not lay out its siblings.
    for (const auto& child : GetChildren())
    {
        if (children.Remove(child->cell.Get(), true))
            child->cell->Clear();
    }
    Update();
}

ILayoutOptions* CGroupLayoutCell::AddCell(Core::TOwnership<ILayoutCell> cell, const CLayoutOptions& options)
{
    if (!cell)
        return nullptr;

    CLayoutOptions& stored = children.Insert(*this, std::move(cell), options);
    Update();
    return &stored;
}

bool CGroupLayoutCell::RemoveCell(ILayoutCell* cell, bool deleteIfOwned)
{
    children.InsertLast();
    if (!children.Remove(cell, deleteIfOwned))
        return false;

    Update();
    return true;
}

void CGroupLayoutCell::SetInsertPosition(ILayoutCell* after)
{
    if (!after)
        children.InsertFirst();
    else if (!children.InsertAfter(after))
        children.InsertLast();
}

void CGroupLayoutCell::ComputeContentSize(bool recompute)
{
    const std::optional<Axis> run = GetRunAxis();
    CLengths content;
    if (run)
        content[*run] = 2 * GetMargin(*run);

    Length next = run ? GetMargin(*run) : 0;
    for (const auto& child : GetShownChildren())
    {
        const CLengths childSize = child->Measure(recompute);
        for (const Axis axis : bothAxes)
        {
            const Length margin = GetMargin(axis);
            const std::optional<Length> fixed = child->options.GetFixedPosition(axis);
            if (axis == run)
            {
                const Length end = fixed.value_or(next) + childSize[axis];
                content[axis] = end + margin;
                next = end + spacing;
            }
            else
            {
                content[axis] = std::max(content[axis], fixed.value_or(margin) + childSize[axis] + margin);
            }
        }
    }
    StoreContentSize(content);
}

void CGroupLayoutCell::ArrangeChildren(const CLengths& origin)
{
    ApplyRelativeSizes();
    if (const std::optional<Axis> run = GetRunAxis())
        ShareSpareLength(*run);
    PlaceChildren(origin);
}

std::optional<Axis> CGroupLayoutCell::GetRunAxis() const
{
    switch (layoutType)
    {
    case LayoutType::Row:
        return Axis::Horizontal;
    case LayoutType::Column:
        return Axis::Vertical;
    default:
        return std::nullopt;
    }
}

Children CGroupLayoutCell::GetShownChildren() const
{
    Children shown = GetChildren();
    std::erase_if(shown, [](const auto& child) { return !child->IsShown(); });
    return shown;
}

void CGroupLayoutCell::ApplyRelativeSizes()
{
    bool changed = false;
    for (const auto& child : GetShownChildren())
    {
        CLengths childSize(child->cell->GetSize());
        for (const Axis axis : bothAxes)
        {
            if (child->options.IsRelative(axis))
                childSize[axis] = GetFractionOf(GetInnerLength(axis), child->options.GetRelativeLength(axis));
        }
        changed |= child->Resize(childSize);
    }
    if (changed)
        ComputeContentSize(false);
}

void CGroupLayoutCell::ShareSpareLength(Axis axis)
{
    const Children shown = GetShownChildren();
    float totalFlex = 0;
    for (const auto& child : shown)
        totalFlex += child->options.GetFlex();

    CFlexShare spare(GetSpareLength(axis), totalFlex);
    bool changed = false;
    for (const auto& child : shown)
    {
        CLengths childSize(child->cell->GetSize());
        childSize[axis] += spare.Take(child->options.GetFlex());
        changed |= child->Resize(childSize);
    }
    if (changed)
        ComputeContentSize(false);
}

void CGroupLayoutCell::PlaceChildren(const CLengths& origin)
{
    const std::optional<Axis> run = GetRunAxis();
    Length next = run ? GetContentStart(*run) : 0;
    for (const auto& child : GetChildren())
    {
        if (child->removed)
            continue;
        if (run && !child->IsShown())
        {
            child->cell->Arrange({}, {}); // It has no place, but must still hide its widgets.
            continue;
        }

        CLengths absolute;
        CLengths relative;
        for (const Axis axis : bothAxes)
        {
            const std::optional<Length> fixed = child->options.GetFixedPosition(axis);
            const Length start = fixed.value_or(axis == run ? next : GetAlignedPosition(*child, axis));
            absolute[axis] = origin[axis] + start;
            relative[axis] = start - GetMargin(axis);
            if (axis == run)
                next = start + CLengths(child->cell->GetSize())[axis] + spacing;
        }
        child->cell->Arrange(absolute.ToPoint(), relative.ToPoint());
    }
}

Length CGroupLayoutCell::GetAlignedPosition(const CChild& child, Axis axis) const
{
    const Length spare = GetAreaLength(axis) - CLengths(child.cell->GetSize())[axis];
    const Alignment alignment = child.options.GetAlignment(axis);
    if (alignment == Alignment::Center)
        return GetLeadingSpace(alignment, spare);
    return GetMargin(axis) + GetLeadingSpace(alignment, spare - 2 * GetMargin(axis));
}

} // namespace Nuvrel::Layout
