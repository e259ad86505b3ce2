/*
 * Scrolls a tall content widget inside a smaller pane and reads the result from the content's
 * position or the native scroll bar. Requests arrive as scroll bar messages, wheel turns, keys or
 * direct calls, and all of them are held to the same range. That range ends at the content's
 * height minus the pane's height plus one, here 400 - 100 + 1 = 301.
 */
#include "gui/controls/ScrollablePane.h"
#include "gui/native/IsolationWidget.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/Keyboard.h"
#include "support/gui/Mouse.h"
#include "support/gui/TestWindow.h"

#include <gtest/gtest.h>

namespace Nuvrel::GUI::Widgets
{
namespace
{

using namespace Testing;

/// A content 400 high in a pane 100 high, with lines of 20.
class ScrollablePane : public testing::Test
{
protected:
    void SetUp() override
    {
        pane.SetSize({150, 100});
        pane.SetVerticalLineStep(20);
        pane.SetHorizontalLineStep(7);
        content.SetSize({50, 400});
        // Away from the origin on purpose: the tests count from zero, so SetContent has to move
        // the content there.
        content.SetPosition({9, 9});
        ASSERT_TRUE(pane.CreateInWidget(window.GetWidget()));
        ASSERT_TRUE(content.CreateInWidget(window.GetWidget()));
        pane.SetContent(content);
    }

    // Scrolling down moves the content up, so its negated position is the distance scrolled.
    C2DVector GetScrolled() const { return C2DPoint() - content.GetPositionInParent(); }

    CTestWindow window;
    // Declared before the pane, which only borrows it, and so destroyed after it.
    CIsolationWidget content;
    CScrollablePane pane;
};

TEST_F(ScrollablePane, FollowsTheRequestsOfItsBarsWithoutResizingTheContent)
{
    const CEventCounter resizes(content.GetSizeEvents());
    // Each step starts where the last one ended: a line is 20 and a page 100, so 20 + 100 - 20
    // gives 100. A line down at the bottom stays at 301, and the end of scrolling moves nothing.
    const std::pair<WORD, int> steps[] = {{SB_LINEDOWN, 20},  {SB_PAGEDOWN, 120}, {SB_LINEUP, 100},    {SB_BOTTOM, 301},
                                          {SB_LINEDOWN, 301}, {SB_PAGEUP, 201},   {SB_ENDSCROLL, 201}, {SB_TOP, 0}};
    for (const auto& [request, expected] : steps)
    {
        SendMessageA(pane.GetHandle(), WM_VSCROLL, request, 0);
        EXPECT_EQ(GetScrolled(), C2DVector(0, expected)) << "request " << request;
    }
    EXPECT_EQ(resizes.GetCount(), 0);

    // Now wider than the pane's 150, so there is something to scroll sideways, in steps of 7.
    content.SetSize({500, 400});
    SendMessageA(pane.GetHandle(), WM_HSCROLL, SB_LINERIGHT, 0);
    SendMessageA(pane.GetHandle(), WM_HSCROLL, SB_LEFT, 0);
    EXPECT_EQ(GetScrolled(), C2DVector(7, 0));
}

TEST_F(ScrollablePane, TheWheelAndTheKeysWorkAlongTheBarsThatItHas)
{
    EXPECT_TRUE(pane.HasVerticalScrollBar());
    EXPECT_FALSE(pane.HasHorizontalScrollBar());

    // Three notches are three lines, 60; two keys up leave 20, and a page down makes 120.
    CMouse(pane.GetHandle()).Wheel(-3);
    EXPECT_EQ(GetScrolled().y, 60);
    KeyDown(pane.GetHandle(), VK_UP, 2);
    EXPECT_EQ(GetScrolled().y, 20);
    KeyDown(pane.GetHandle(), VK_NEXT);
    EXPECT_EQ(GetScrolled().y, 120);

    content.SetSize({500, 400});
    KeyDown(pane.GetHandle(), VK_RIGHT, 3);
    EXPECT_EQ(GetScrolled(), C2DVector(21, 120));

    // Without the bar neither wheel nor key may move the content, which keeps the position it had.
    pane.SetVerticalScrollBar(false);
    ASSERT_FALSE(pane.HasVerticalScrollBar());
    CMouse(pane.GetHandle()).Wheel(-1);
    KeyDown(pane.GetHandle(), VK_DOWN);
    EXPECT_EQ(GetScrolled().y, 120);
}

TEST_F(ScrollablePane, KeysThatItHasNoUseForGoToItsParent)
{
    std::vector<WPARAM> passedOn;
    const auto subscription = window.GetWidget().GetEvents().Subscribe([&](const IEvent& event) {
        if (event.GetNativeEvent().GetMessage() == WM_KEYDOWN)
            passedOn.push_back(event.GetNativeEvent().GetWParam());
    });

    for (const UINT key : {VK_DOWN, VK_RIGHT, VK_TAB})
        KeyDown(pane.GetHandle(), key);
    // Down is used up by the vertical bar. Right is passed on because the content is narrower than
    // the pane.
    EXPECT_EQ(passedOn, (std::vector<WPARAM>{VK_RIGHT, VK_TAB}));
}

TEST_F(ScrollablePane, TheContentComesBackWhenThereIsLessToScroll)
{
    // Fifteen lines are 300. At a height of 200 the limit falls to 400 - 200 + 1 = 201 and pulls
    // the content back.
    pane.ScrollVertically(15);
    pane.SetSize({150, 200});
    EXPECT_EQ(GetScrolled().y, 201);

    content.SetSize({50, 80});
    EXPECT_EQ(GetScrolled().y, 0);
    EXPECT_FALSE(pane.HasVerticalScrollBar());
}

TEST_F(ScrollablePane, ANewContentStartsAtTheTopAndTheOldOneIsForgotten)
{
    pane.ScrollPage(true);
    auto owned = std::make_unique<CIsolationWidget>();
    const CEventCounter deletions(owned->GetDeletionEvents());
    owned->SetSize({50, 250});
    pane.SetContent(std::move(owned));
    EXPECT_EQ(GetScrollPos(pane.GetHandle(), SB_VERT), 0);

    // The old content's height must no longer count: the limit is 250 - 100 + 1 = 151, from the
    // new one.
    content.SetSize({50, 900});
    pane.ScrollVertically(100);
    EXPECT_EQ(GetScrollPos(pane.GetHandle(), SB_VERT), 151);

    // Dropping the content deletes it, because the pane was given ownership.
    pane.SetContent(nullptr);
    EXPECT_EQ(deletions.GetCount(), 1);
}

} // namespace
} // namespace Nuvrel::GUI::Widgets
