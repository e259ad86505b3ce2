/*
 * Loads skins whose COLLECTION and FOREACH elements repeat their content, then changes the counts
 * while the skin is alive. Cells are 10 by 10, so the window's size tells how many there are, and
 * their published positions, sorted, give the order on the screen. An item leaves the layout as
 * soon as the count drops, but its deletion goes through the model's queue, which several cases
 * serve before they go on. Faults in items are followed through the message boxes they raise.
 */
#include "SkinEngine/SkinLimits.h"
#include "foundation/serialization/history/IncrementalHistoryManager.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/Links.h"
#include "support/graphics/PictureFiles.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessagePump.h"
#include "support/skinui/SkinFixture.h"

#include <gmock/gmock.h>

#include <map>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::ElementsAre;

std::string Cell(const std::string& id)
{
    return "<CELL id='" + id + "' width='10' height='10'/>";
}

// By default an item is one cell, in which $item_id$ is replaced by the item's identifier:
// collection a yields a[0], a[1] and so on.
std::string Collection(const std::string& id, int count, const std::string& content = Cell("$item_id$"))
{
    return "<COLLECTION id='" + id + "' count='" + std::to_string(count) + "'>" + content + "</COLLECTION>";
}

class SkinCollectionsTest : public CSkinFixture
{
protected:
    SkinCollectionsTest() { Use({"*.h_position", "*.v_position", "*.count"}); }

    /// The identifiers of the cells that have one, from left to right.
    std::string ListCells()
    {
        constexpr std::string_view suffix = ".h_position";
        // A multimap, because cells at the same position, such as those of a column, must all be
        // kept. With first at 0 and a[0] at 10 the list becomes "first a[0]".
        std::multimap<double, std::string> cells;
        for (const std::string& name : ListNames(GetModel().GetObjects()))
        {
            // Cuts off just the suffix, since the identifiers of nested items contain dots
            // themselves, as in a[0].b[1].
            if (name.ends_with(suffix))
                cells.emplace(Value(name.c_str()), name.substr(0, name.size() - suffix.size()));
        }

        std::string list;
        for (const auto& [position, id] : cells)
            list += (list.empty() ? "" : " ") + id;
        return list;
    }

    /// The identifiers of the cells that have one, from top to bottom.
    std::string ListRows()
    {
        std::multimap<double, std::string> cells;
        for (const std::string& name : ListNames(GetModel().GetObjects()))
        {
            if (name.ends_with(".v_position"))
                cells.emplace(Value(name.c_str()), name.substr(0, name.find_last_of('.')));
        }
        std::string list;
        for (const auto& [position, id] : cells)
            list += (list.empty() ? "" : " ") + id;
        return list;
    }

    /// Serves the model's queue, in which removed items wait to be deleted.
    void RunPostedCommands()
    {
        // The flag is set by a command queued behind those already waiting, so once it is seen
        // they have run. A failed ASSERT_TRUE leaves this helper, not the test that called it.
        bool reached = false;
        GetModel().GetThreadInvoker().InvokeAsync([&] { reached = true; });
        ASSERT_TRUE(PumpUntil([&] { return reached; }));
    }
};

TEST_F(SkinCollectionsTest, ItemsStayAtThePlaceOfTheirElement)
{
    // The width is 10 + 3 * 10 + 10 = 50. The cell after the collection shows that items which
    // come back are put in front of it and not at the end of the row.
    ASSERT_TRUE(Load("<ROW>" + Cell("first") + Collection("a", 3) + Cell("last") + "</ROW>"));
    EXPECT_EQ(ListCells(), "first a[0] a[1] a[2] last");
    EXPECT_EQ(window.GetSize(), C2DSize(50, 10));

    Set("a.count", 1);
    EXPECT_EQ(ListCells(), "first a[0] last");
    EXPECT_EQ(window.GetSize(), C2DSize(30, 10));

    RunPostedCommands();
    Set("a.count", 4);
    EXPECT_EQ(ListCells(), "first a[0] a[1] a[2] a[3] last");
    EXPECT_EQ(window.GetSize(), C2DSize(60, 10));
}

TEST_F(SkinCollectionsTest, ItemsBuiltAfterTheLoadKeepTheirPicturesInTheSkinsFolder)
{
    constexpr ARGB red = 0xFF0000;
    constexpr ARGB green = 0x00FF00;
    const CTempFolder outside;
    outside.Write("red.png", EncodePNG(CPicture({4, 4}, 0xFF000000 | red)));
    WriteImage("green.png", CPicture({4, 4}, 0xFF000000 | green));
    const std::vector<std::string> links = MakeLinksOut(folder.GetPath(), outside.GetPath(), "red.png");
    if (links.empty())
        GTEST_SKIP() << "Links cannot be made here";

    const std::string item =
        "<ROW><IMAGE image='green.png'/><IMAGE image='" + links[0] + "' width='4' height='4'/></ROW>";
    // The load makes one item and the later change two, so the pictures must be found, and the
    // link out of the folder refused, in both ways of building. Each green picture gives 4 * 4 =
    // 16 pixels, and the white background holds neither colour.
    ASSERT_TRUE(Load("<COLUMN>" + Collection("a", 1, item) + "</COLUMN>", "background_color='#FFFFFF'"));
    Set("a.count", 3);
    const CPicture picture = Capture();
    EXPECT_EQ(picture.CountColor(green), 3 * 16);
    EXPECT_EQ(picture.CountColor(red), 0);
}

// While b is empty, the end of a, the place of b and the start of c coincide, so a position alone
// cannot tell where a new item goes. The FOREACH follows the count of a: c[1] comes with a[1].
TEST_F(SkinCollectionsTest, NeighbouringCollectionsKeepTheOrderOfTheDocument)
{
    ASSERT_TRUE(Load("<ROW>" + Collection("a", 1) + Collection("b", 0) + "<FOREACH collection_id='a' id='c'>" +
                     Cell("$item_id$") + "</FOREACH></ROW>"));
    EXPECT_EQ(ListCells(), "a[0] c[0]");

    Set("b.count", 1);
    Set("a.count", 2);
    EXPECT_EQ(ListCells(), "a[0] a[1] b[0] c[0] c[1]");

    // The queue is not served between these changes, so a new a[0] is made while the former one
    // may still await its deletion.
    Set("a.count", 0);
    Set("b.count", 2);
    Set("a.count", 1);
    EXPECT_EQ(ListCells(), "a[0] b[0] b[1] c[0]");
}

TEST_F(SkinCollectionsTest, NestedItemsStayWithTheirOuterItem)
{
    // item_name gives the inner items a placeholder of their own, so that $item_id$ goes on
    // meaning the outer item. The cells are then called a[0].b[0] and so on.
    const std::string inner =
        "<COLLECTION id='$item_id$.b' item_name='inner' count='1'>" + Cell("$inner$") + "</COLLECTION>";
    ASSERT_TRUE(Load("<ROW>" + Collection("a", 1, Cell("$item_id$") + inner) + Cell("last") + "</ROW>"));

    // The inner count belongs to one outer item: a[0] grows to two inner cells, while a[1], made
    // afterwards, starts with the one from the attribute.
    Set("a[0].b.count", 2);
    Set("a.count", 2);
    EXPECT_EQ(ListCells(), "a[0] a[0].b[0] a[0].b[1] a[1] a[1].b[0] last");

    Set("a.count", 0);
    RunPostedCommands();
    EXPECT_EQ(ListCells(), "last");
    EXPECT_EQ(window.GetSize(), C2DSize(10, 10));
}

TEST_F(SkinCollectionsTest, LinkToARemovedItemOutlivesItsCells)
{
    // These cells have no identifiers, so the width has to count them: the link carries n's
    // default of 3 over the attribute's 2, which gives 30.
    const std::string inner = "<COLLECTION id='$item_id$.b' count='2'><CELL width='10' height='10'/></COLLECTION>";
    ASSERT_TRUE(Load("<PARAM id='n' max='9' default='3'/><PARAM_LINK from='n' to='a[0].b.count'/>" +
                     Collection("a", 1, "<ROW>" + inner + "</ROW>")));
    EXPECT_EQ(window.GetSize(), C2DSize(30, 10));

    // The link's target goes with the item. Setting n must not bring the parameter back, and the
    // unload has to cope with the link that is left.
    Set("a.count", 0);
    RunPostedCommands();
    Set("n", 5);
    EXPECT_FALSE(Has("a[0].b.count"));
    Unload();
}

TEST_F(SkinCollectionsTest, CountsAndValuesOfItemsAreRestored)
{
    const std::string skin = "<COLLECTION id='a' count='1' persistent='true'>" + Cell("$item_id$") +
                             "<PARAM id='$item_id$.gain' max='9' persistent='true'/></COLLECTION>";
    ASSERT_TRUE(Load(skin));
    Set("a.count", 3);
    Set("a[2].gain", 4);

    // The text still says count='1', yet three items come up. The value 4 can only arrive if the
    // count is restored too, as a[2].gain does not exist before the third item does.
    ASSERT_TRUE(Load(skin));
    EXPECT_EQ(window.GetSize(), C2DSize(10, 30));
    EXPECT_EQ(Value("a[2].gain"), 4);
}

TEST_F(SkinCollectionsTest, FaultsOfItemsFailTheLoadAndAreShownOnceForEachLaterChange)
{
    const std::string faulty = Cell("$item_id$") + "<PARAM_LINK from='nope' to='sink'/>";
    const std::string nope = "nope: Unknown identifier (object does not exist).";
    window.SetShowReport(true);
    {
        const CMessageBoxAnswer answer;
        EXPECT_FALSE(Load("<PARAM id='sink'/>" + Collection("a", 3, faulty)))
            << "A fault of an item fails the load as any other";
        EXPECT_THAT(GetErrors(), ElementsAre(nope, nope, nope));
        ASSERT_EQ(answer.GetSeen().size(), 1u) << "The load tells of all its items at once";
        EXPECT_THAT(answer.GetSeen()[0].text, testing::EndsWith("- error: " + nope + " (3 times)"));
        PumpMessages();
        EXPECT_EQ(answer.GetSeen().size(), 1u) << "An item was reported on its own as well";

        // So do the items of the collections in the items.
        const std::string inner = "<COLLECTION id='$item_id$.in' item_name='inner' count='2'>" + Cell("$inner$") +
                                  "<PARAM_LINK from='nope' to='sink'/></COLLECTION>";
        EXPECT_FALSE(Load("<PARAM id='sink'/>" + Collection("a", 2, inner)));
        EXPECT_THAT(GetErrors(), ElementsAre(nope, nope, nope, nope));
        PumpMessages();
        ASSERT_EQ(answer.GetSeen().size(), 2u);
        EXPECT_THAT(answer.GetSeen()[1].text, testing::EndsWith(" (4 times)"));
    }

    // After the load, the faults of one change of the count come in one box, once the change is over.
    ASSERT_TRUE(Load("<PARAM id='sink'/><PARAM id='n' max='9'/><PARAM_LINK from='n' to='b.count'/>" +
                     Collection("b", 0, faulty)));
    const CMessageBoxAnswer answer;
    // b is empty at the load, so its faulty content is first built here and the load could
    // succeed. The box comes later from the message loop, not from within Set, hence the pump.
    Set("n", 2);
    EXPECT_TRUE(answer.GetSeen().empty()) << "The box came while the count was changing";
    ASSERT_TRUE(PumpUntil([&] { return !answer.GetSeen().empty(); }));
    // Going from 2 to 3 builds one new item. The faults of the two older ones are not told again,
    // so the text carries no number of times.
    Set("n", 3);
    ASSERT_TRUE(PumpUntil([&] { return answer.GetSeen().size() == 2; }));
    PumpMessages();
    ASSERT_EQ(answer.GetSeen().size(), 2u);
    EXPECT_EQ(answer.GetSeen()[0].text, "There were errors while parsing the skin:\n- error: " + nope + " (2 times)");
    EXPECT_EQ(answer.GetSeen()[1].text, "There were errors while parsing the skin:\n- error: " + nope);
    for (const CSeenMessageBox& box : answer.GetSeen())
    {
        EXPECT_EQ(box.caption, "Skin Parsing Error");
        EXPECT_EQ(box.owner, host.GetHandle()) << "the box belongs to the skin's window";
    }
    EXPECT_EQ(ListCells(), "b[0] b[1] b[2]") << "A faulty item is kept once the skin is shown";

    // A skin whose owner wants no boxes shows none for its items either.
    window.SetShowReport(false);
    Set("n", 4);
    PumpMessages();
    EXPECT_EQ(answer.GetSeen().size(), 2u);
}

// A count of exactly the limit passes without a warning, while 600 and the largest 32-bit integer
// are each warned of. The count parameter shows the number after the cut, not the one asked for.
TEST_F(SkinCollectionsTest, ACountPastTheMostThatACollectionMayHaveIsCutWithAWarning)
{
    ASSERT_TRUE(Load(Collection("a", Limits::MaxCollectionCount) + Collection("b", 600, "") +
                     "<COLLECTION id='' count='2147483647'/>"));
    EXPECT_THAT(GetMessages(Core::MessageLevel::Warning),
                ElementsAre("b: a collection has too many items (600 asked for; at most 512, which are built).",
                            "COLLECTION: a collection has too many items (2 147 483 647 asked for; at most 512, which "
                            "are built)."));
    EXPECT_EQ(Value("a.count"), Limits::MaxCollectionCount);
    EXPECT_EQ(Value("b.count"), Limits::MaxCollectionCount);
}

TEST_F(SkinCollectionsTest, SkinMayBeClosedWhileTheFaultOfAnItemIsShown)
{
    // The button adds an item whose content is faulty. While the box is up, the skin is closed, as a host might do.
    const std::string skin = "<PARAM id='more' max='1'/><PARAM_LINK from='more' to='a.count'/><COLUMN>"
                             "<INVISIBLE_PARAM_BUTTON param_id='more' positions_count='2' width='10' height='10'/>" +
                             Collection("a", 0, Cell("$item_id$") + "<PARAM_LINK from='nope' to='a.count'/>") +
                             "</COLUMN>";
    window.SetShowReport(true);
    ASSERT_TRUE(Load(skin));
    {
        bool shown = false;
        // Runs while the box is up. The skin is unloaded first and the box is closed by a posted
        // message, so the code that opened the box returns to find the skin gone.
        const CModalAnswer closeSkin("Skin Parsing Error", [this, &shown](HWND box) {
            shown = true;
            Unload();
            PostMessageA(box, WM_CLOSE, 0, 0);
        });
        Click({5, 5});
        ASSERT_TRUE(PumpUntil([&] { return shown; }));
        PumpMessages();
        EXPECT_EQ(GetWindow(host.GetHandle(), GW_CHILD), nullptr);
    }

    // Or the whole window is deleted, as with its editor.
    auto doomed = std::make_unique<CGUISkinWindow>();
    // Holds doomed by reference and resets it, so the pointer has to be declared before this
    // object. The window is deleted while its own box is still open.
    const CModalAnswer deleteWindow("Skin Parsing Error", [&doomed](HWND box) {
        doomed.reset();
        PostMessageA(box, WM_CLOSE, 0, 0);
    });
    const auto path = folder.Write("doomed.xml", "<SKIN>" + skin + "</SKIN>");
    ASSERT_TRUE(doomed->Load(&host.GetWidget(), path.GetCString(), true));
    doomed->GetSkinUI().GetSkinModel().GetObjects().FindParam("more", false)->SetValue(1);
    ASSERT_TRUE(PumpUntil([&] { return doomed == nullptr; }));
    PumpMessages();
}

TEST_F(SkinCollectionsTest, ItemRemovedDuringTheBuildOpensNoWindow)
{
    const auto countWindows = [this] {
        int windows = 0;
        // Visits child windows at every depth. A lambda that Windows calls cannot capture, so the
        // counter travels through LPARAM; the comma expression yields TRUE, which keeps the
        // enumeration going.
        EnumChildWindows(
            window.GetHandle(), [](HWND, LPARAM count) { return ++*reinterpret_cast<int*>(count), TRUE; },
            reinterpret_cast<LPARAM>(&windows));
        return windows;
    };
    const std::string button = "<INVISIBLE_PARAM_BUTTON param_id='n' system_widget='true' width='10' height='10'/>";
    ASSERT_TRUE(Load("<PARAM id='n' max='9'/>" + Collection("a", 1, button)));
    const int windowsOfOneItem = countWindows();

    // The link lowers the count once the model is complete, before the windows of the skin are made.
    ASSERT_TRUE(
        Load("<PARAM id='n' max='9' default='1'/><PARAM_LINK from='n' to='a.count'/>" + Collection("a", 3, button)));
    // Two of the three items were dropped within the load. No messages are pumped before the
    // windows are counted, so a window opened for them and closed later would show.
    EXPECT_EQ(Value("a.count"), 1);
    EXPECT_EQ(countWindows(), windowsOfOneItem);
}

TEST_F(SkinCollectionsTest, CollectionWithoutItsIdentifierFailsTheSkin)
{
    // The two elements without identifiers give one error each, as the first does not end the
    // parse; the well-formed collection after them adds none, and the fatal error closes the list.
    EXPECT_FALSE(
        Load("<COLLECTION>" + Cell("x") + "</COLLECTION><FOREACH>" + Cell("y") + "</FOREACH>" + Collection("a", 1)));
    EXPECT_THAT(GetErrors(), ElementsAre("Cannot create collection, id field is empty.",
                                         R"(Cannot create "foreach" collection, collection_id field is empty.)",
                                         "Fatal error: skin parsing failed"));
    EXPECT_TRUE(Load("<COLLECTION id='empty' count='2'/>"));
}

// The cells share one column, so the order is read from top to bottom. Three items and the fixed
// row give 4 * 10 = 40 in height.
TEST_F(SkinCollectionsTest, RowsOfATableComeAndGoBeforeItsFixedRow)
{
    const std::string row = "<TABLE_ROW>" + Cell("$item_id$") + "</TABLE_ROW>";
    ASSERT_TRUE(Load("<TABLE>" + Collection("a", 3, row) + "<TABLE_ROW>" + Cell("fixed") + "</TABLE_ROW></TABLE>"));
    EXPECT_EQ(ListRows(), "a[0] a[1] a[2] fixed");
    EXPECT_EQ(window.GetSize(), C2DSize(10, 40));

    Set("a.count", 1);
    RunPostedCommands();
    EXPECT_EQ(ListRows(), "a[0] fixed");
    Set("a.count", 4);
    EXPECT_EQ(ListRows(), "a[0] a[1] a[2] a[3] fixed");
    EXPECT_EQ(window.GetSize(), C2DSize(10, 50));
    Set("a.count", 1);
    RunPostedCommands();
    EXPECT_EQ(ListRows(), "a[0] fixed") << "the rows that came later were the items' own";
}

TEST_F(SkinCollectionsTest, AButtonMayRemoveTheItemItBelongsTo)
{
    // Pressing the button of the second item leaves one item: the button is deleted by its own click.
    const std::string button = "<INVISIBLE_PARAM_BUTTON param_id='close' positions_count='2' width='10' height='10'/>";
    // The formula turns close = 0 into two items and close = 1 into one, so a click on either
    // item's button takes away the second item.
    ASSERT_TRUE(Load("<PARAM id='close' max='1'/><PARAM_LINK from='close' to='a.count' formula='2-x'/>"
                     "<PARAM id='pan' max='1' persistent='true'/><COLUMN>" +
                     Collection("a", 2, button) +
                     "<INVISIBLE_PARAM_BUTTON param_id='pan' positions_count='2' width='10' height='10'/></COLUMN>"));
    Serialization::CIncrementalHistoryManager history(&window);
    history.Store();
    window.SetHistoryManager(&history);
    CEventCounter stateChanges(window.GetStateChangedEvents());
    EXPECT_EQ(window.GetSize(), C2DSize(10, 30));

    // The buttons start at y = 0, 10 and 20, so y = 15 hits the second item. Once that is gone,
    // the pan button moves up from 20 to 10, and the same point hits it in the next click.
    Click({5, 15});
    RunPostedCommands();
    EXPECT_EQ(Value("a.count"), 1);
    EXPECT_EQ(window.GetSize(), C2DSize(10, 20));

    Click({5, 15});
    EXPECT_EQ(Value("pan"), 1);
    EXPECT_EQ(stateChanges.GetCount(), 1) << "the removed button left no gesture open";
    EXPECT_TRUE(history.CanUndo());
    // The history is a local that is destroyed before the fixture's window, so the window has to
    // let go of it first.
    window.SetHistoryManager(nullptr);
}

} // namespace
} // namespace Nuvrel::AppEngine
