/*
 * Checks when a tab widget creates, shows and deletes its pages. A page gets its window when its
 * tab is first selected, and from then on it is hidden rather than destroyed while another tab is
 * current. The fixture sums up the state of its three pages in a short string, such as "hS-" after
 * moving from the first tab to the second.
 */
#include "gui/controls/TabWidget.h"
#include "gui/native/IsolationWidget.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/MessagePump.h"
#include "support/gui/Mouse.h"
#include "support/gui/TestWindow.h"

#include <gtest/gtest.h>

namespace Nuvrel::GUI::Widgets
{
namespace
{

using namespace Testing;

class TabWidget : public testing::Test
{
protected:
    void AddPages()
    {
        for (CIsolationWidget& page : pages)
            tabs.AddTab(page, "Page");
    }

    /// A letter for each page: shown, hidden, or a dash without a window.
    std::string DescribePages() const
    {
        // Handles messages still in the queue first, so that the letters describe the settled
        // state.
        PumpMessages();
        std::string states;
        for (const CIsolationWidget& page : pages)
            states += !page.IsCreated() ? '-' : page.IsVisible() ? 'S' : 'h';
        return states;
    }

    CTestWindow window;
    // The tabs borrow these, so they are declared first and outlive the tab widget.
    CIsolationWidget pages[3];
    CTabWidget tabs;
};

TEST_F(TabWidget, CreatesAPageWhenItIsFirstSelectedAndShowsOneAtATime)
{
    ASSERT_TRUE(tabs.CreateInWidget(window.GetWidget()));
    EXPECT_EQ(tabs.GetCurrentTab(), CTabWidget::noTab);
    AddPages();
    EXPECT_EQ(DescribePages(), "S--");
    EXPECT_EQ(pages[0].GetParent(), &tabs);

    // The control is asked where its second tab lies, as that depends on font and text; the click
    // lands 8 pixels inside it.
    RECT second{};
    SendMessageA(tabs.GetHandle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    CMouse(tabs.GetHandle()).Click({second.left + 8, second.top + 8});
    EXPECT_EQ(DescribePages(), "hS-");

    tabs.SetCurrentTab(2);
    EXPECT_EQ(DescribePages(), "hhS");

    // The current tab, the index just past the last, and a negative one must all change nothing.
    for (const int ignored : {2, 3, -1})
    {
        tabs.SetCurrentTab(ignored);
        EXPECT_EQ(tabs.GetCurrentTab(), 2);
        EXPECT_EQ(DescribePages(), "hhS");
    }
}

TEST_F(TabWidget, MayBeSetUpBeforeItsWindowExists)
{
    // No tab exists yet, so the index has to be remembered until the window is created. The first
    // page then gets no window at all.
    tabs.SetCurrentTab(1);
    tabs.SetMultiLine(true);
    AddPages();
    EXPECT_EQ(DescribePages(), "---");

    ASSERT_TRUE(tabs.CreateInWidget(window.GetWidget()));
    EXPECT_EQ(DescribePages(), "-S-");
    EXPECT_TRUE(tabs.IsMultiLine());
}

TEST_F(TabWidget, ShowsATabsImageAndDeletesOnlyOwnedPages)
{
    ASSERT_TRUE(tabs.CreateInWidget(window.GetWidget()));
    auto owned = std::make_unique<CIsolationWidget>();
    CEventCounter deletions(owned->GetDeletionEvents());
    tabs.AddTab(pages[0], "Plain");
    tabs.AddTab(std::move(owned), "Red", CPicture({16, 16}, 0xFFFF0000).CreateImage().get());
    EXPECT_EQ(window.Capture().FindColor(0xFF0000).width, 16);

    tabs.RemoveAllTabs();
    // Only the page handed over as a unique_ptr is deleted; the one passed by reference even keeps
    // its window.
    EXPECT_EQ(deletions.GetCount(), 1);
    EXPECT_EQ(tabs.GetCurrentTab(), CTabWidget::noTab);
    EXPECT_TRUE(pages[0].IsCreated());
}

} // namespace
} // namespace Nuvrel::GUI::Widgets
