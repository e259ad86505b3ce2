#pragma once

#include "gui/layout/BaseGroupLayoutCell.h"

namespace Nuvrel::Layout
{

/// A row of a table, which owns it.
class ITableLayoutRow
{
public:
    virtual ~ITableLayoutRow() = default;

    /// Takes the row out of its table and deletes it, with the cells that it owns.
    virtual void Remove() = 0;
};

/// How high a table row is. With neither height it is as high as its tallest cell.
struct CTableRowOptions
{
    static constexpr int noHeight = -1;

    float relativeHeight = notRelative; ///< A fraction of the table within its margins.
    int height = noHeight;              ///< In pixels; holds over the relative height.
    float flex = 0;                     ///< Its weight in the spare height, which only a relative row keeps.

    bool IsFixed() const { return height >= 0; }
    bool IsRelative() const { return !IsFixed() && relativeHeight >= 0; }
    bool IsAutomatic() const { return !IsFixed() && !IsRelative(); }
};

/// Cells in rows and columns. The k-th visible cell of each row is in column k, which is as wide as its widest cell.
///
/// A cell's relative width is a fraction of the table, and its relative height one of its row.
class CTableLayoutCell : public CBaseGroupLayoutCell
{
public:
    /// The width and height are the group size, which counts once a dimension no longer fits the content.
    explicit CTableLayoutCell(int width = 0, int height = 0, int hMargin = 0, int vMargin = 0, int hSpacing = 0,
                              int vSpacing = 0);
    ~CTableLayoutCell() override;

    /// Deletes every row.
    void Clear() override;

    /// Adds to the current row, and refuses the cell when there is none.
    ILayoutOptions* AddCell(Core::TOwnership<ILayoutCell> cell, const CLayoutOptions& options = {}) override;
    bool RemoveCell(ILayoutCell* cell, bool deleteIfOwned) override;

    /// A cell makes its row the current one. Null means first in the current row, a stranger last in the last row.
    void SetInsertPosition(ILayoutCell* after) override;
    ILayoutCell* GetInsertPosition() const override;

    /// Inserts a row after the current one and makes it current.
    void AddRow(const CTableRowOptions& options = {});

    /// Deletes the row if it is in the table. Either way the last row becomes the current one.
    virtual void RemoveRow(ITableLayoutRow* row);

    /// With null or a stranger there is no current row, and the next row goes first.
    virtual void SetCurrentRow(ITableLayoutRow* row);
    virtual ITableLayoutRow* GetCurrentRow() const;

    void SetHSpacing(int gap) { ChangeSetting(spacing.horizontal, gap); }
    int GetHSpacing() const { return spacing.horizontal; }
    void SetVSpacing(int gap) { ChangeSetting(spacing.vertical, gap); }
    int GetVSpacing() const { return spacing.vertical; }

    /// The most cells that any row has, hidden ones included.
    int GetColumnCount() const;
    int GetRowCount() const { return static_cast<int>(rows.size()); }

protected:
    Children GetChildren() const override;
    void ComputeContentSize(bool recompute) override;
    void ArrangeChildren(const CLengths& origin) override;

private:
    class CRow;
    using Rows = std::vector<std::shared_ptr<CRow>>;

    Rows GetRows() const { return rows; } // A copy to walk, as with Children.
    CRow* FindCurrentRow() const;
    void MoveToEndOfRow(std::size_t rowNumber);

    void MeasureRow(CRow& row, bool recompute);
    bool ApplyRelativeSizes();
    bool ShareSpareHeight();
    bool ShareSpareWidth();
    std::vector<float> GetColumnFlexes() const;
    void PlaceRow(const CRow& row, const CLengths& origin, Length top);

    TPerAxis<int> spacing;
    Rows rows;
    std::size_t currentRowNumber = 0; // Counted from 1; 0 when there is no current row.
    std::vector<Length> columnWidths;
};

} // namespace Nuvrel::Layout
