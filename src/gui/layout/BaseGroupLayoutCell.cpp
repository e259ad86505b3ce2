#include "gui/layout/BaseGroupLayoutCell.h"

namespace Nuvrel::Layout
{

CBaseGroupLayoutCell::CBaseGroupLayoutCell(const C2DSize& initialGroupSize, int hMargin, int vMargin)
    : margins{hMargin, vMargin}, groupSize(initialGroupSize)
{
}

void CBaseGroupLayoutCell::UpdateSize()
{
    if (!IsDirty())
        return;

    ComputeContentSize(true);
    CLengths natural(groupSize);
    for (const Axis axis : bothAxes)
    {
        if (fitToContent[axis])
            natural[axis] = CLengths(contentSize)[axis] + GetFrameLengths()[axis];
    }
    SetSize(natural.ToSize());
    CLayoutCell::UpdateSize();
}

void CBaseGroupLayoutCell::Arrange(const C2DPoint& newPosition, const C2DPoint& newRelativePosition)
{
    CLayoutCell::Arrange(newPosition, newRelativePosition);

    Children silenced;
    for (const auto& child : GetChildren())
    {
        if (child->cell->SetNotificationsEnabled(false))
            silenced.push_back(child);
    }

    ArrangeChildren(CLengths(newPosition + GetOffset()));

    for (const auto& child : silenced)
    {
        if (!child->removed)
            child->cell->SetNotificationsEnabled(true);
    }
}

void CBaseGroupLayoutCell::SetAutoLayout(bool enabled)
{
    for (const auto& child : GetChildren())
    {
        if (!child->removed)
            child->cell->SetAutoLayout(enabled);
    }
    CLayoutCell::SetAutoLayout(enabled);
}

bool CBaseGroupLayoutCell::SetNotificationsEnabled(bool enabled)
{
    if (enabled == AreNotificationsEnabled())
        return enabled;

    for (const auto& child : GetChildren())
    {
        if (!child->removed)
            child->cell->SetNotificationsEnabled(enabled);
    }
    return CLayoutCell::SetNotificationsEnabled(enabled);
}

void CBaseGroupLayoutCell::SetInternalAlignment(Alignment horizontal, Alignment vertical)
{
    ChangeSetting(internalAlignment, {horizontal, vertical});
}

Length CBaseGroupLayoutCell::GetAreaLength(Axis axis) const
{
    return CLengths(GetSize())[axis] - GetFrameLengths()[axis];
}

Length CBaseGroupLayoutCell::GetInnerLength(Axis axis) const
{
    return GetAreaLength(axis) - 2 * GetMargin(axis);
}

Length CBaseGroupLayoutCell::GetSpareLength(Axis axis) const
{
    return GetAreaLength(axis) - CLengths(contentSize)[axis];
}

Length CBaseGroupLayoutCell::GetContentStart(Axis axis) const
{
    return GetMargin(axis) + GetLeadingSpace(internalAlignment[axis], GetSpareLength(axis));
}

} // namespace Nuvrel::Layout
