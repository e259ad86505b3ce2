/*
 * Checks how the data of a loaded skin tracks captures and lets go of what it was given, and how a
 * list of opening commands drops those closed in time. The fixture registers two captures with one
 * data object and counts its begin and end events, so a test drives the captures and reads the
 * counts. The last test stands apart and works on the open list alone.
 */
#include "graphics/drawers/ColorDrawer.h"
#include "gui/controls/GraphicsLightWidget.h"
#include "gui/layout/GroupLayoutCell.h"
#include "gui/native/CustomWidget.h"
#include "skinui/factory/SkinWidgetOpenList.h"
#include "skinui/window/GUISkinData.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/ManualInvoker.h"
#include "support/foundation/ManualTimerProvider.h"

#include <gtest/gtest.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;

class SkinDataTest : public testing::Test
{
protected:
    SkinDataTest()
    {
        data.AddCaptureObject(knob);
        data.AddCaptureObject(slider);
    }

    static std::unique_ptr<GUI::ILightWidget> MakeWidget()
    {
        return std::make_unique<GUI::LightWidgets::CGraphicsLightWidget>(
            std::make_unique<Graphics::CColorDrawer>(Graphics::CRGBColor{0, 0, 0}));
    }

    // The order of these members matters: data takes the timers and the invoker, and the counters
    // take event providers from data. Destruction runs in reverse, so the counters go before data,
    // and data before what it was built on.
    CManualTimerProvider timers;
    CManualInvoker invoker;
    Core::CCapture knob;
    Core::CCapture slider;
    CGUISkinData data{timers, invoker};
    CEventCounter begins{data.GetCaptureBeginEventProvider()};
    CEventCounter ends{data.GetCaptureEndEventProvider()};
};

TEST_F(SkinDataTest, OverlappingCapturesAreOneGesture)
{
    // An end with no begin before it must leave no debt, or the gesture below would end before its
    // last holder lets go.
    data.EndCapture();
    knob.BeginCapture();
    slider.BeginCapture();
    data.BeginCapture();
    knob.EndCapture();
    slider.EndCapture();
    EXPECT_TRUE(data.IsCaptured());
    EXPECT_EQ(ends.GetCount(), 0);

    data.EndCapture();
    EXPECT_FALSE(data.IsCaptured());
    EXPECT_EQ(begins.GetCount(), 1);
    EXPECT_EQ(ends.GetCount(), 1);
}

TEST_F(SkinDataTest, RemovingAHeldControlEndsItsCaptureAndNoOther)
{
    knob.BeginCapture();
    data.RemoveCaptureObject(slider);
    EXPECT_TRUE(data.IsCaptured());

    data.RemoveCaptureObject(knob);
    EXPECT_EQ(ends.GetCount(), 1);

    // The knob was removed while held, so neither its late end nor a new begin may reach data any
    // more.
    knob.EndCapture();
    knob.BeginCapture();
    EXPECT_FALSE(data.IsCaptured());
}

TEST_F(SkinDataTest, ClearingDropsACaptureSilentlyAndKeepsThePriority)
{
    data.SetRefreshPriority(ERefreshPriority::High);
    knob.BeginCapture();
    // Should Clear run this command, the end it causes must stay unannounced as well.
    data.AddDisconnectCommand([this] { knob.EndCapture(); });

    data.Clear();

    EXPECT_FALSE(data.IsCaptured());
    EXPECT_EQ(ends.GetCount(), 0);
    EXPECT_EQ(data.GetRefreshPriority(), ERefreshPriority::High);
}

TEST_F(SkinDataTest, DisconnectingWithdrawsFromTheSurroundingsOnce)
{
    Layout::CTableLayoutCell table;
    table.AddRow();
    table.AddRow();
    data.AddTableRow(*table.GetCurrentRow());

    auto cell = std::make_unique<Layout::CGroupLayoutCell>();
    // Kept because data takes ownership below. The cell and the child widget are read after
    // Disconnect, which must detach them without destroying them.
    const Layout::ILayoutCell& rootCell = *cell;
    table.AddCell(*cell);
    data.AddRootCell(std::move(cell));

    const auto container = MakeWidget();
    auto child = MakeWidget();
    const GUI::ILightWidget& widget = *child;
    container->AddChild(*child);
    data.AddLightWidget(std::move(child));

    int commandRuns = 0;
    data.AddDisconnectCommand([&] { ++commandRuns; });
    const auto content = data.WatchContent();

    data.Disconnect();
    // The second call must find nothing left to do: one of two rows stays and the command has run
    // once.
    data.Disconnect();

    EXPECT_EQ(table.GetRowCount(), 1);
    EXPECT_FALSE(rootCell.HasParent());
    EXPECT_EQ(widget.GetParent(), nullptr);
    EXPECT_EQ(commandRuns, 1);
    EXPECT_FALSE(content.IsAlive());
    EXPECT_TRUE(data.WatchContent().IsAlive());
}

TEST_F(SkinDataTest, VisitOfNativeWidgetsSkipsANullEntry)
{
    auto first = std::make_unique<GUI::CCustomWidget>(false);
    auto second = std::make_unique<GUI::CCustomWidget>(false);
    const std::vector<const GUI::ICreatableWidget*> expected{first.get(), second.get()};
    data.AddNativeWidget(std::move(first));
    data.AddNativeWidget(nullptr);
    data.AddNativeWidget(std::move(second));

    std::vector<const GUI::ICreatableWidget*> visited;
    data.ForEachNativeWidget([&visited](const GUI::ICreatableWidget& widget) { visited.push_back(&widget); });

    EXPECT_EQ(visited, expected);
}

TEST(SkinWidgetOpenListTest, CommandsRunInOrderUnlessClosedBeforeTheirTurn)
{
    const GUI::CCustomWidget first(false), second(false), third(false), stranger(false);
    CSkinWidgetOpenList list;
    std::string opened;
    // The first command appends 1, closes second before its turn and opens stranger, whose earlier
    // Close came before it was in the list. Then third appends 3, and stranger, added during the
    // run, comes last with 4. The second Run adds nothing.
    list.Open(first, [&] {
        opened += '1';
        list.Close(second);
        list.Open(stranger, [&] { opened += '4'; });
    });
    list.Open(second, [&] { opened += '2'; });
    list.Open(third, [&] { opened += '3'; });
    list.Close(stranger);

    list.Run();
    list.Run();

    EXPECT_EQ(opened, "134");
}

} // namespace
} // namespace Nuvrel::AppEngine
