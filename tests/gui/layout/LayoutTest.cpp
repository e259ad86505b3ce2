#include "gui/layout/GroupLayoutCell.h"
#include "gui/layout/TableLayoutCell.h"
#include "support/foundation/EventCounter.h"

#include <gmock/gmock.h>

#include <climits>

namespace Nuvrel::Layout
{
namespace
{

using testing::ElementsAre;

/// Adds an owned cell whose natural size is given, and which its group may stretch.
CGroupLayoutCell& AddBox(IGroupLayoutCell& group, int width, int height, const CLayoutOptions& options = {})
{
    auto box = std::make_unique<CGroupLayoutCell>(width, height);
    box->SetFitToContent(false);
    CGroupLayoutCell& added = *box;
    group.AddCell(std::move(box), options);
    return added;
}

template <class Value>
CLayoutOptions With(void (CLayoutOptions::*set)(Value), std::type_identity_t<Value> value)
{
    CLayoutOptions options;
    (options.*set)(value);
    return options;
}

TEST(GroupLayout, SizesAndPlacesEachArrangement)
{
    const struct
    {
        LayoutType type;
        C2DSize empty, filled;
        C2DPoint second;
    } cases[] = {{LayoutType::Row, {4, 0}, {74, 36}, {17, 8}},
                 {LayoutType::Column, {0, 6}, {34, 76}, {7, 18}},
                 {LayoutType::Stack, {0, 0}, {34, 36}, {7, 8}}};
    for (const auto& [type, empty, filled, second] : cases)
    {
        CGroupLayoutCell group(0, 0, 2, 3, 5, type);
        group.Relayout();
        EXPECT_EQ(group.GetSize(), empty);

        AddBox(group, 10, 10);
        const auto& box = AddBox(group, 20, 20);
        AddBox(group, 30, 30);
        group.LayoutAt({100, 200});
        EXPECT_EQ(group.GetSize(), filled);
        EXPECT_EQ(box.GetPosition(), second + C2DVector(100, 200));
        EXPECT_EQ(box.GetRelativePosition(), second - C2DVector(2, 3));
    }
}

TEST(GroupLayout, FlexSharesAddUpToTheSpareLength)
{
    const auto widths = [](int rowWidth, std::initializer_list<float> flexes) {
        CGroupLayoutCell row(rowWidth, 10);
        row.SetFitToContent(false);
        std::vector<const CLayoutCell*> boxes;
        for (const float flex : flexes)
            boxes.push_back(&AddBox(row, 20, 10, With(&CLayoutOptions::SetFlex, flex)));
        row.Relayout();

        std::vector<int> result;
        for (const CLayoutCell* box : boxes)
            result.push_back(box->GetSize().width);
        return result;
    };
    EXPECT_THAT(widths(70, {1, 1, 1}), ElementsAre(23, 24, 23));
    EXPECT_THAT(widths(90, {1, 0, 2}), ElementsAre(30, 20, 40));
    EXPECT_THAT(widths(30, {1, 1}), ElementsAre(15, 15));
}

TEST(GroupLayout, RelativeSizesFollowTheGroupButSpareExplicitOnes)
{
    CGroupLayoutCell row(120, 50, 10, 0);
    row.SetFitToContent(false);
    CLayoutOptions options = With(&CLayoutOptions::SetWidth, 0.7f);
    options.SetHeight(0.5f);
    const auto& free = AddBox(row, 5, 5, options);
    auto& pinned = AddBox(row, 5, 5, options);
    pinned.SetExplicitWidth(8);
    row.Relayout();
    EXPECT_EQ(free.GetSize(), C2DSize(70, 25));
    EXPECT_EQ(pinned.GetSize(), C2DSize(8, 25));
}

TEST(GroupLayout, AlignmentOffsetAndFixedPositionsMoveTheContent)
{
    CGroupLayoutCell row(31, 30, 2, 3);
    row.SetFitToContent(false);
    row.SetInternalHAlign(Alignment::Center);
    const auto& top = AddBox(row, 10, 10, With(&CLayoutOptions::SetVAlign, Alignment::Start));
    const auto& bottom = AddBox(row, 10, 10, With(&CLayoutOptions::SetVAlign, Alignment::End));
    row.SetAutoLayout(true);
    EXPECT_EQ(top.GetPosition(), C2DPoint(5, 3));
    EXPECT_EQ(bottom.GetPosition(), C2DPoint(15, 17));

    row.SetOffset({1, 2});
    EXPECT_EQ(top.GetPosition(), C2DPoint(6, 5));

    const auto& fixed = AddBox(row, 10, 10, With(&CLayoutOptions::SetHPosition, 50));
    const auto& follower = AddBox(row, 10, 10);
    EXPECT_EQ(fixed.GetPosition().x, 51);
    EXPECT_EQ(follower.GetPosition().x, 61);
}

TEST(GroupLayout, HidingANestedCellLaysOutTheTreeAndAnnouncesEachMoveOnce)
{
    CGroupLayoutCell root;
    CGroupLayoutCell inner;
    root.AddCell(inner);
    auto& hidden = AddBox(inner, 10, 10);
    const auto& still = AddBox(inner, 20, 10, With(&CLayoutOptions::SetHPosition, 0));
    AddBox(inner, 5, 10);
    auto& tail = AddBox(inner, 7, 10);
    const auto& neighbour = AddBox(root, 10, 10);
    root.SetAutoLayout(true);

    int moves = 0;
    const auto first = neighbour.GetRelativePositionEvents().Subscribe([&] { ++moves; });
    const auto second = still.GetRelativePositionEvents().Subscribe([] { ADD_FAILURE(); });
    hidden.SetVisible(false);
    tail.SetVisible(false);
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(neighbour.GetPosition().x, 25);
    EXPECT_EQ(root.GetSize().width, 35);

    inner.SetVisible(false);
    EXPECT_TRUE(still.GetVisible());
    EXPECT_FALSE(still.IsVisible());
}

TEST(GroupLayout, InsertsRemovesAndFollowsTheStoredOptions)
{
    CGroupLayoutCell row;
    row.SetAutoLayout(true);
    auto& first = AddBox(row, 1, 1);
    const auto& last = AddBox(row, 2, 1);
    row.SetInsertPosition(&first);
    AddBox(row, 4, 1);
    auto& second = AddBox(row, 8, 1);
    EXPECT_EQ(row.GetInsertPosition(), &second);
    EXPECT_EQ(second.GetPosition().x, 5);
    EXPECT_EQ(last.GetPosition().x, 13);

    EXPECT_TRUE(row.RemoveCell(&second, true));
    EXPECT_EQ(row.GetInsertPosition(), &last);
    EXPECT_EQ(row.AddCell(nullptr), nullptr);

    CLayoutCell borrowed;
    row.AddCell(borrowed)->SetHPosition(40);
    EXPECT_EQ(row.GetSize().width, 40);
    borrowed.DetachFromParent();
    EXPECT_FALSE(row.RemoveCell(&borrowed, true));
    EXPECT_EQ(row.GetSize().width, 7);

    row.Clear();
    EXPECT_EQ(row.GetSize(), C2DSize());
}

TEST(GroupLayout, AListenerMayRemoveCellsAndHugeSizesDoNotWrap)
{
    CGroupLayoutCell row;
    auto& first = AddBox(row, 10, 10);
    auto& watched = AddBox(row, 10, 10);
    auto& doomed = AddBox(row, 10, 10);
    row.SetAutoLayout(true);
    auto subscription = watched.GetRelativePositionEvents().Subscribe([&] { row.RemoveCell(&doomed, true); });
    first.SetGroupSize({15, 10});
    EXPECT_EQ(row.GetSize().width, 25);

    subscription.Disconnect();
    row.SetHMargin(INT_MAX);
    EXPECT_EQ(row.GetSize().width, INT_MAX);
}

TEST(GroupLayout, FlexibleChildrenShrinkAndHiddenOnesArePlacedOnlyInAStack)
{
    CGroupLayoutCell row(40, 10, 0, 0, 0, LayoutType::Row);
    row.SetFitToContent(false);
    const auto& rigid = AddBox(row, 20, 10);
    const auto& flexible = AddBox(row, 30, 10, With(&CLayoutOptions::SetFlex, 1.0f));
    auto& hidden = AddBox(row, 5, 5);
    hidden.SetVisible(false);
    row.LayoutAt({3, 4});
    EXPECT_EQ(rigid.GetSize().width, 20);
    EXPECT_EQ(flexible.GetSize().width, 20);
    EXPECT_EQ(hidden.GetPosition(), C2DPoint(0, 0));

    CGroupLayoutCell stack(40, 10, 0, 0, 0, LayoutType::Stack);
    stack.SetFitToContent(false);
    auto& layer = AddBox(stack, 10, 10, With(&CLayoutOptions::SetHAlign, Alignment::End));
    stack.Relayout();
    layer.SetVisible(false);
    stack.LayoutAt({3, 4});
    EXPECT_EQ(layer.GetPosition(), C2DPoint(33, 4));
}

TEST(LayoutCell, HeldBackEventsFireOnceAndOnlyForRealChanges)
{
    CLayoutCell cell;
    const Testing::CEventCounter moves(cell.GetRelativePositionEvents());
    const Testing::CEventCounter resizes(cell.GetSizeEvents());
    EXPECT_TRUE(cell.SetNotificationsEnabled(false));
    EXPECT_FALSE(cell.SetNotificationsEnabled(false));
    cell.Arrange({}, {5, 5});
    cell.Arrange({}, {0, 0});
    cell.SetSize({3, 3});
    cell.SetSize({4, 4});
    EXPECT_FALSE(cell.SetNotificationsEnabled(true));
    EXPECT_EQ(moves.GetCount(), 0);
    EXPECT_EQ(resizes.GetCount(), 1);

    cell.SetExplicitWidth(4);
    cell.SetSize({9, 9});
    EXPECT_EQ(cell.GetSize(), C2DSize(4, 9));
}

TEST(LayoutCell, SwitchingAutomaticLayoutOnLaysADirtyTreeOutOnce)
{
    CGroupLayoutCell root;
    CGroupLayoutCell inner;
    root.AddCell(inner);
    AddBox(inner, 10, 10);
    const auto& last = AddBox(root, 10, 10);
    int arranged = 0;
    const auto subscription = last.GetRelativePositionEvents().Subscribe([&] { ++arranged; });
    root.SetAutoLayout(true);
    EXPECT_EQ(arranged, 1);
    EXPECT_EQ(last.GetPosition().x, 10);
    EXPECT_EQ(root.GetSize(), C2DSize(20, 10));
}

TEST(LayoutOptions, ChangesAreAnnouncedOnceAndCopiesHaveNoListeners)
{
    CLayoutOptions options;
    int changes = 0;
    const auto subscription = options.GetChangeEvents().Subscribe([&] { ++changes; });
    options.SetHPosition(0);
    options.SetHPosition(0);
    options.SetFlex(2);
    options.SetFlex(2);
    options.SetHAlign(Alignment::Center);
    EXPECT_EQ(changes, 2);

    CLayoutOptions copy(options);
    EXPECT_EQ(copy.GetFixedPosition(Axis::Horizontal), 0);
    EXPECT_EQ(copy.GetFlex(), 2);
    copy.SetFlex(3);
    EXPECT_EQ(changes, 2);
}

TEST(TableLayout, ColumnsFollowTheirWidestVisibleCell)
{
    CTableLayoutCell table(0, 0, 1, 1, 2, 2);
    table.AddRow();
    auto& a = AddBox(table, 10, 5);
    const auto& b = AddBox(table, 20, 8);
    table.AddRow();
    const auto& c = AddBox(table, 30, 4);
    table.SetAutoLayout(true);
    EXPECT_EQ(table.GetSize(), C2DSize(54, 16));
    EXPECT_EQ(a.GetPosition(), C2DPoint(11, 2));
    EXPECT_EQ(b.GetPosition(), C2DPoint(33, 1));
    EXPECT_EQ(c.GetPosition(), C2DPoint(1, 11));
    EXPECT_EQ(c.GetRelativePosition(), C2DPoint(0, 0));

    a.SetVisible(false);
    EXPECT_EQ(b.GetPosition(), C2DPoint(6, 1));
    table.RemoveCell(&a, true);
    EXPECT_EQ(table.GetColumnCount(), 1);
    EXPECT_EQ(table.GetSize().width, 32);
}

TEST(TableLayout, RowsAreFixedRelativeOrAutomaticAndOnlyRelativeOnesKeepTheirFlex)
{
    CTableLayoutCell table(100, 200, 10, 0);
    table.SetFitToContent(false);
    table.AddRow({.height = 50});
    const auto& centred = AddBox(table, 10, 10, With(&CLayoutOptions::SetWidth, 0.5f));
    table.AddRow({.flex = 1});
    AddBox(table, 10, 10);
    table.AddRow({.relativeHeight = 0.5f, .flex = 1});
    CLayoutOptions filling = With(&CLayoutOptions::SetHeight, 1.0f);
    filling.SetFlex(1);
    const auto& stretched = AddBox(table, 10, 10, filling);
    AddBox(table, 10, 10, With(&CLayoutOptions::SetFlex, -1.0f));
    table.Relayout();

    EXPECT_EQ(centred.GetSize().width, 40);
    EXPECT_EQ(centred.GetPosition().y, 20);
    EXPECT_EQ(stretched.GetPosition().y, 60);
    EXPECT_EQ(stretched.GetSize(), C2DSize(70, 120));
}

TEST(TableLayout, CellsGoToTheCurrentRow)
{
    CTableLayoutCell table;
    table.SetAutoLayout(true);
    table.AddRow();
    ITableLayoutRow* oldRow = table.GetCurrentRow();
    auto& old = AddBox(table, 10, 10);

    table.SetCurrentRow(nullptr);
    EXPECT_EQ(table.AddCell(std::make_unique<CLayoutCell>()), nullptr);
    table.AddRow();
    const auto& above = AddBox(table, 10, 7);
    EXPECT_EQ(old.GetPosition().y, 7);

    table.SetInsertPosition(&old);
    EXPECT_EQ(table.GetCurrentRow(), oldRow);
    table.SetInsertPosition(nullptr);
    AddBox(table, 10, 10);
    EXPECT_EQ(old.GetPosition().x, 10);

    oldRow->Remove();
    EXPECT_EQ(table.GetInsertPosition(), &above);
    EXPECT_EQ(table.GetSize(), C2DSize(10, 7));
}

} // namespace
} // namespace Nuvrel::Layout
