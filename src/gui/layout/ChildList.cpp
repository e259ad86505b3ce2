#include "gui/layout/ChildList.h"

#include "gui/layout/BaseGroupLayoutCell.h"

#include <algorithm>

namespace Nuvrel::Layout
{

CLengths CChild::Measure(bool recompute) const
{
    if (!recompute)
        return CLengths(cell->GetSize());

    cell->UpdateSize();
    CLengths size(cell->GetSize());
    for (const Axis axis : bothAxes)
    {
        if (options.IsRelative(axis))
            size[axis] = 0;
    }
    return size;
}

bool CChild::Resize(const CLengths& size) const
{
    if (size.ToSize() == cell->GetSize())
        return false;

    cell->SetSize(size.ToSize());
    return true;
}

CChildList::~CChildList()
{
    for (const auto& child : children)
        child->removed = true;
}

CLayoutOptions& CChildList::Insert(IGroupLayoutCell& group, Core::TOwnership<ILayoutCell> cell,
                                   const CLayoutOptions& options)
{
    cell->SetParent(&group);
    const auto child = std::make_shared<CChild>(std::move(cell), options, Core::CCallbackHelper());
    child->optionsSubscription = child->options.GetChangeEvents().Subscribe([&group] { group.Update(); });
    children.insert(children.begin() + insertionPoint++, child);
    return child->options;
}

bool CChildList::Remove(const ILayoutCell* cell, bool deleteIfOwned)
{
    const auto found = Find(cell);
    if (found == children.end())
        return false;

    const auto child = *found;
    children.erase(found);
    InsertLast();

    child->removed = true;
    child->optionsSubscription.Disconnect();
    child->cell->SetParent(nullptr);
    if (!deleteIfOwned)
        child->cell.Reset(child->cell.Get(), false);
    return true;
}

bool CChildList::InsertAfter(const ILayoutCell* cell)
{
    const auto found = Find(cell);
    if (found == children.end())
        return false;

    insertionPoint = found - children.begin() + 1;
    return true;
}

ILayoutCell* CChildList::GetCellBeforeInsertionPoint() const
{
    return insertionPoint > 0 ? children[insertionPoint - 1]->cell.Get() : nullptr;
}

Children::iterator CChildList::Find(const ILayoutCell* cell)
{
    return std::ranges::find(children, cell, [](const auto& child) { return child->cell.Get(); });
}

} // namespace Nuvrel::Layout
