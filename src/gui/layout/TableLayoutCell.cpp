#include "gui/layout/TableLayoutCell.h"

#include "gui/layout/FlexShare.h"

#include <algorithm>
#include <numeric>

namespace Nuvrel::Layout
{

class CTableLayoutCell::CRow final : public ITableLayoutRow
{
public:
    CRow(CTableLayoutCell& owner, const CTableRowOptions& rowOptions) : options(rowOptions), table(owner) {}

    void Remove() override { table.RemoveRow(this); }

    /// Calls visit(child, column) for each cell that takes a column.
    template <class Visitor>
    void ForEachShown(Visitor visit) const
    {
        std::size_t column = 0;
        for (const auto& child : cells.GetAll())
        {
            if (child->IsShown() && column < table.columnWidths.size())
                visit(*child, column++);
        }
    }

    /// The cell's current size, with its height following the row's if it is relative.
    CLengths GetSizeInRow(const CChild& child) const
    {
        CLengths size(child.cell->GetSize());
        if (child.options.IsRelative(Axis::Vertical))
            size.vertical = GetFractionOf(height, child.options.GetHeight());
        return size;
    }

    const CTableRowOptions options;
    CChildList cells;
    Length height = 0;
    bool measured = false;

private:
    CTableLayoutCell& table;
};

CTableLayoutCell::CTableLayoutCell(int width, int height, int hMargin, int vMargin, int hSpacing, int vSpacing)
    : CBaseGroupLayoutCell({width, height}, hMargin, vMargin), spacing{hSpacing, vSpacing}
{
}

CTableLayoutCell::~CTableLayoutCell() = default;

void CTableLayoutCell::Clear()
{
    rows.clear();
    columnWidths.clear();
    currentRowNumber = 0;
    Update();
}

ILayoutOptions* CTableLayoutCell::AddCell(Core::TOwnership<ILayoutCell> cell, const CLayoutOptions& options)
{
    CRow* row = FindCurrentRow();
    if (!cell || !row)
        return nullptr;

    CLayoutOptions& stored = row->cells.Insert(*this, std::move(cell), options);
    Update();
    return &stored;
}

bool CTableLayoutCell::RemoveCell(ILayoutCell* cell, bool deleteIfOwned)
{
    if (std::ranges::none_of(rows, [&](const auto& row) { return row->cells.Remove(cell, deleteIfOwned); }))
        return false;

    Update();
    return true;
}

void CTableLayoutCell::SetInsertPosition(ILayoutCell* after)
{
    if (!after)
    {
        if (CRow* row = FindCurrentRow())
            row->cells.InsertFirst();
        return;
    }

    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row->cells.InsertAfter(after); });
    if (found != rows.end())
        currentRowNumber = found - rows.begin() + 1;
    else
        MoveToEndOfRow(rows.size());
}

ILayoutCell* CTableLayoutCell::GetInsertPosition() const
{
    const CRow* row = FindCurrentRow();
    return row ? row->cells.GetCellBeforeInsertionPoint() : nullptr;
}

void CTableLayoutCell::AddRow(const CTableRowOptions& options)
{
    rows.insert(rows.begin() + currentRowNumber++, std::make_shared<CRow>(*this, options));
    Update();
}

void CTableLayoutCell::RemoveRow(ITableLayoutRow* row)
{
    const bool removed = std::erase_if(rows, [&](const auto& candidate) { return candidate.get() == row; }) > 0;
    MoveToEndOfRow(rows.size());
    if (removed)
        Update();
}

void CTableLayoutCell::SetCurrentRow(ITableLayoutRow* row)
{
    if (row == GetCurrentRow())
        return;

    const auto found = std::ranges::find_if(rows, [&](const auto& candidate) { return candidate.get() == row; });
    MoveToEndOfRow(found != rows.end() ? found - rows.begin() + 1 : 0);
}

ITableLayoutRow* CTableLayoutCell::GetCurrentRow() const
{
    return FindCurrentRow();
}

int CTableLayoutCell::GetColumnCount() const
{
    std::size_t count = 0;
    for (const auto& row : rows)
        count = std::max(count, row->cells.GetCount());
    return static_cast<int>(count);
}

Children CTableLayoutCell::GetChildren() const
{
    Children all;
    for (const auto& row : rows)
        std::ranges::move(row->cells.GetAll(), std::back_inserter(all));
    return all;
}

void CTableLayoutCell::ComputeContentSize(bool recompute)
{
    const int columnCount = GetColumnCount();
    if (columnCount == 0)
        return;

    CLengths content(2 * GetMargin(Axis::Horizontal) + Length{columnCount - 1} * spacing.horizontal,
                     2 * GetMargin(Axis::Vertical) + Length{GetRowCount() - 1} * spacing.vertical);
    columnWidths.assign(columnCount, 0);
    for (const auto& row : GetRows())
    {
        MeasureRow(*row, recompute);
        if (!row->options.IsRelative() || row->options.relativeHeight != 0)
            content.vertical += row->height;
    }
    content.horizontal += std::reduce(columnWidths.begin(), columnWidths.end());
    StoreContentSize(content);
}

void CTableLayoutCell::ArrangeChildren(const CLengths& origin)
{
    if (GetColumnCount() == 0)
        return;

    if (std::ssize(columnWidths) != GetColumnCount() || !std::ranges::all_of(rows, &CRow::measured))
        ComputeContentSize(true);
    if (ApplyRelativeSizes())
        ComputeContentSize(false);

    const bool heightsChanged = ShareSpareHeight();
    if (ShareSpareWidth() || heightsChanged)
        ComputeContentSize(false);

    Length top = origin.vertical + GetContentStart(Axis::Vertical);
    for (const auto& row : GetRows())
    {
        PlaceRow(*row, origin, top);
        top += row->height + spacing.vertical;
    }
}

CTableLayoutCell::CRow* CTableLayoutCell::FindCurrentRow() const
{
    return currentRowNumber > 0 ? rows[currentRowNumber - 1].get() : nullptr;
}

void CTableLayoutCell::MoveToEndOfRow(std::size_t rowNumber)
{
    currentRowNumber = rowNumber;
    if (CRow* row = FindCurrentRow())
        row->cells.InsertLast();
}

void CTableLayoutCell::MeasureRow(CRow& row, bool recompute)
{
    Length tallest = 0;
    row.ForEachShown([&](const CChild& child, std::size_t column) {
        const CLengths childSize = child.Measure(recompute);
        if (column < columnWidths.size()) // A listener of the cell's size may have taken columns away.
            columnWidths[column] = std::max(columnWidths[column], childSize.horizontal);
        tallest = std::max(tallest, childSize.vertical);
    });

    if (row.options.IsFixed())
        row.height = row.options.height;
    else if (row.options.IsAutomatic())
        row.height = tallest;
    else if (recompute)
        row.height = 0;
    row.measured = true;
}

bool CTableLayoutCell::ApplyRelativeSizes()
{
    bool changed = false;
    for (const auto& row : GetRows())
    {
        if (row->options.IsRelative())
        {
            const Length height = GetFractionOf(GetInnerLength(Axis::Vertical), row->options.relativeHeight);
            changed |= std::exchange(row->height, height) != height;
        }
        row->ForEachShown([&](const CChild& child, std::size_t) {
            CLengths childSize = row->GetSizeInRow(child);
            if (child.options.IsRelative(Axis::Horizontal))
                childSize.horizontal = GetFractionOf(GetInnerLength(Axis::Horizontal), child.options.GetWidth());
            changed |= child.Resize(childSize);
        });
    }
    return changed;
}

bool CTableLayoutCell::ShareSpareHeight()
{
    float totalFlex = 0;
    for (const auto& row : rows)
        totalFlex += row->options.flex;

    CFlexShare spare(GetSpareLength(Axis::Vertical), totalFlex);
    bool changed = false;
    for (const auto& row : rows)
    {
        const int share = spare.Take(row->options.flex);
        row->height += share;
        changed |= share != 0;
    }
    return changed;
}

bool CTableLayoutCell::ShareSpareWidth()
{
    const std::vector<float> columnFlexes = GetColumnFlexes();
    const float totalFlex = std::accumulate(columnFlexes.begin(), columnFlexes.end(), 0.0f);

    bool changed = false;
    for (const auto& row : GetRows())
    {
        CFlexShare spare(GetSpareLength(Axis::Horizontal), totalFlex);
        row->ForEachShown([&](const CChild& child, std::size_t column) {
            CLengths childSize = row->GetSizeInRow(child);
            const float flex = child.options.GetFlex();
            if (flex != 0 && columnFlexes[column] != 0)
            {
                // The most flexible cell of a column fills it, and the others take their proportion of it.
                const float partOfColumn = static_cast<float>(columnWidths[column]) / columnFlexes[column] * flex;
                childSize.horizontal = Length{Core::RoundToInt(partOfColumn)} + spare.Take(flex);
            }
            changed |= child.Resize(childSize);
        });
    }
    return changed;
}

std::vector<float> CTableLayoutCell::GetColumnFlexes() const
{
    std::vector<float> flexes(columnWidths.size());
    for (const auto& row : rows)
    {
        row->ForEachShown([&](const CChild& child, std::size_t column) {
            flexes[column] = std::max(flexes[column], child.options.GetFlex());
        });
    }
    return flexes;
}

void CTableLayoutCell::PlaceRow(const CRow& row, const CLengths& origin, Length top)
{
    for (const auto& child : row.cells.GetAll())
    {
        if (!child->removed && !child->IsShown())
            child->cell->Arrange({}, {}); // It has no place, but must still hide its widgets.
    }

    Length left = GetContentStart(Axis::Horizontal);
    row.ForEachShown([&](const CChild& child, std::size_t column) {
        const C2DSize childSize = child.cell->GetSize();
        const Length x = left + GetLeadingSpace(child.options.GetHAlign(), columnWidths[column] - childSize.width);
        const Length y = GetLeadingSpace(child.options.GetVAlign(), row.height - childSize.height);
        left += columnWidths[column] + spacing.horizontal;
        child.cell->Arrange(CLengths(origin.horizontal + x, top + y).ToPoint(),
                            CLengths(x - GetMargin(Axis::Horizontal), y).ToPoint());
    });
}

} // namespace Nuvrel::Layout
