#pragma once

#include "foundation/ownership/Ownership.h"
#include "gui/layout/LayoutCell.h"
#include "gui/layout/LayoutOptions.h"

#include <memory>
#include <vector>

namespace Nuvrel::Layout
{

/// What a group keeps for each of its children.
struct CChild
{
    Core::TOwnership<ILayoutCell> cell;
    CLayoutOptions options;
    Core::CCallbackHelper optionsSubscription;
    bool removed = false;

    /// Whether the child takes space in its group.
    bool IsShown() const { return !removed && cell->GetVisible(); }

    /// The size that the child counts for in its group's content. With `recompute` that is its natural size, in which
    /// a relative dimension counts as nothing, since it follows from the group's own size.
    CLengths Measure(bool recompute) const;

    /// Sizes the child, and says whether that asked for a change.
    bool Resize(const CLengths& size) const;
};

/// Layout tells listeners, and a listener may add or remove cells. So groups walk a copy of their list, which keeps the
/// records alive, and pass over those that have been removed meanwhile.
using Children = std::vector<std::shared_ptr<CChild>>;

/// The children of a group or of a table row, in order, with the place where the next one goes.
class CChildList
{
public:
    CChildList() = default;
    CChildList(const CChildList&) = delete;
    CChildList& operator=(const CChildList&) = delete;

    /// Deletes the owned cells and does not touch the others, which may be gone already.
    ~CChildList();

    /// Makes a cell the group's child, after those inserted before it. A change of the returned options updates the
    /// group.
    CLayoutOptions& Insert(IGroupLayoutCell& group, Core::TOwnership<ILayoutCell> cell, const CLayoutOptions& options);

    /// False if the cell is not in the list. Otherwise the next cell goes last.
    bool Remove(const ILayoutCell* cell, bool deleteIfOwned);

    /// Says where the next cell goes. InsertAfter returns false, and changes nothing, if the cell is not in the list.
    bool InsertAfter(const ILayoutCell* cell);
    void InsertFirst() { insertionPoint = 0; }
    void InsertLast() { insertionPoint = children.size(); }

    /// The cell that the next one will follow; null at the start.
    ILayoutCell* GetCellBeforeInsertionPoint() const;

    std::size_t GetCount() const { return children.size(); }
    Children GetAll() const { return children; }

private:
    Children::iterator Find(const ILayoutCell* cell);

    Children children;
    std::size_t insertionPoint = 0;
};

} // namespace Nuvrel::Layout
