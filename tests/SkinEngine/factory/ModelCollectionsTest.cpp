/*
 * Checks collections, whose items are built from a template as the count changes, and FOREACH,
 * whose count follows other collections. The tests load a model, resize a collection and then look
 * up objects by names such as "bands[1].gain". Removing an item takes its names away at once, but
 * the objects are deleted later through the invoker, so Resize runs the pending calls to reach the
 * state in which they are really gone. Some tests write a model's state and read it into a second,
 * fresh model.
 */
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/foundation/StoredStates.h"
#include "support/foundation/TempFolder.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;
using Testing::ListNames;

// Both the count and the gains are persistent: a gain can be restored only if its item exists
// again.
const std::string Bands = "<COLLECTION id='bands' count='2' persistent='true'>"
                          "<PARAM id='$item_id$.gain' max='1' persistent='true'/></COLLECTION>";

class ModelCollections : public Testing::CModelLoadingFixture
{
protected:
    /// Also lets the removed items be deleted.
    void Resize(const char* id, int count)
    {
        Get<ICollection>(id).SetCount(count);
        invoker.RunPending();
    }
};

TEST_F(ModelCollections, AFreshModelReadsBackTheCountAndTheValuesOfTheItems)
{
    ASSERT_TRUE(Load(Bands));
    Set("bands.count", 4);
    Set("bands[3].gain", 0.5);
    const std::string saved = Testing::ToXml(model);
    EXPECT_THAT(saved, HasSubstr(R"(version="3")"));
    EXPECT_THAT(saved, ContainsRegex(R"(<c0 name="bands.count" value="4")"));

    CSkinModel fresh(timers, invoker, &log);
    ASSERT_TRUE(CSkinModelFactory(log, parser, fresh).ParseMemory(Wrap(Bands), true));
    // The fresh model starts with two items, so the count of 4 has to be applied before the value
    // of bands[3] can find its parameter.
    EXPECT_TRUE(Testing::FromXml(saved, fresh));
    EXPECT_EQ(Testing::GetModelObject<ICollection>(fresh, "bands").GetCount(), 4);
    EXPECT_EQ(Testing::GetModelObject<ICaptureParam>(fresh, "bands[3].gain").GetValue(), 0.5);
}

TEST_F(ModelCollections, TheFirstCountKeepsToItsBounds)
{
    ASSERT_TRUE(Load("<COLLECTION id='high' count='10' max_count='4'/><COLLECTION id='low' min_count='2'/>"
                     "<COLLECTION id='crossed' min_count='5' max_count='3'/>"));
    // The 10 is cut to 4, and the collection without a count is raised to 2. Where the bounds
    // cross, the maximum wins.
    EXPECT_THAT((std::array{Value("high.count"), Value("low.count"), Value("crossed.count")}), ElementsAre(4, 2, 3));
    EXPECT_EQ(Value("high.count.max"), 4);
}

TEST_F(ModelCollections, WhatIsBoundToARemovedItemStaysSafe)
{
    ASSERT_TRUE(Load(Bands +
                     "<PARAM id='master' max='1'/><PARAM_LINK from='master' to='bands[1].gain'/>"
                     "<PARAM_MULTI_LINK from='master;bands[1].gain' to='bands[0].gain' mux_function='max'/>"
                     "<CURVE_FROM_PARAM_OVER_TIME id='h' param_id='bands[1].gain'/>"
                     "<COLLECTION id='' count='1'><PARAM_LINK from='master' to='bands[1].gain'/></COLLECTION>"));
    // The second item is deleted here while two links, a multiple link, one of them inside another
    // collection's item, and a history still refer to its gain.
    Resize("bands", 1);
    EXPECT_FALSE(Has("bands[1].gain"));
    EXPECT_THAT(ListNames(model.GetPersistentObjects()), ElementsAre("bands", "bands[0].gain"));

    // Sends a change through those links and a tick through the history. The multiple link goes on
    // with the source it has left, so the maximum is 1.
    Set("master", 1);
    timers.Tick();
    EXPECT_EQ(Value("bands[0].gain"), 1);

    Resize("bands", 2);
    // The new item has the old name but is not bound to the old links; otherwise it would have
    // received the 1 of master.
    EXPECT_EQ(Value("bands[1].gain"), 0);
}

TEST_F(ModelCollections, AnItemTakesAwayOnlyTheNamesThatItAdded)
{
    ASSERT_TRUE(Load("<PARAM id='shared' max='9' default='7'/>"
                     "<COLLECTION id='c' count='1'><PARAM id='shared'/><PARAM id='own'/></COLLECTION>"));
    EXPECT_TRUE(Has("own"));

    // The item could not add "shared", as the name was taken. Removing the item must therefore
    // leave the outer parameter, with its 7, in place.
    Resize("c", 0);
    EXPECT_FALSE(Has("own"));
    EXPECT_EQ(Value("shared"), 7);
}

TEST_F(ModelCollections, TheMessagesOfItemsAreDropped)
{
    EXPECT_TRUE(Load("<COLLECTION id='c' count='2'><PARAM/><PARAM_LINK from='nope' to='nope'/></COLLECTION>"));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The errors of the two items went nowhere, but the model must have its own log back for what
    // comes later.
    EXPECT_EQ(model.GetObjects().GetMessageLog(), &log);
}

TEST_F(ModelCollections, AnItemMayRemoveItselfThroughItsOwnLink)
{
    // The default of 3 equals the count, so the links leave the number of items alone during the
    // load.
    ASSERT_TRUE(Load("<COLLECTION id='c' count='3'><PARAM id='$item_id$.keep' max='9' default='3'/>"
                     "<PARAM_LINK from='$item_id$.keep' to='c.count'/></COLLECTION>"));
    // The link belongs to the item that its own write removes. The item must survive until that
    // call has returned, so its deletion waits for RunPending.
    Set("c[2].keep", 1);
    invoker.RunPending();
    EXPECT_EQ(Value("c.count"), 1);
    EXPECT_FALSE(Has("c[2].keep"));
}

TEST_F(ModelCollections, ForEachFollowsTheSmallestCollectionAndReachesItsItems)
{
    ASSERT_TRUE(LoadUsed("<FOREACH id='mix' collection_id='a;b' item_name='i'>"
                         "  <FORMULA_PARAM id='$i$.sum' formula='0' /><PARAM id='$i$.out' max='9'/>"
                         "  <PARAM_MULTI_LINK from='$a_i$.v;$b_i$.v' to='$i$.out'/></FOREACH>"
                         "<COLLECTION id='a' count='4'><PARAM id='$item_id$.v' max='9' default='2'/></COLLECTION>"
                         "<COLLECTION id='b' count='2' item_name='n'><PARAM id='$n$.v' max='9'/></COLLECTION>"
                         "<EXPOSED_OBJECTS object_ids='mix.count'/>"));
    // The smaller of 4 and 2 items. In the body, $a_i$ and $b_i$ stand for the items of a and b at
    // the same index.
    EXPECT_EQ(Value("mix.count"), 2);
    EXPECT_FALSE(Has("mix[0].sum"));

    Resize("b", 5);
    Set("b[3].v", 8);
    // Now a is the smaller one, with 4. The mean of a[3].v, 2, and b[3].v, 8, is 5.
    EXPECT_EQ(Value("mix.count"), 4);
    EXPECT_EQ(Value("mix[3].out"), 5);

    Resize("a", 1);
    EXPECT_FALSE(Has("mix[1].out"));
}

TEST_F(ModelCollections, NestedItemsComeAndGoWithTheOuterOne)
{
    ASSERT_TRUE(LoadUsed("<COLLECTION id='rows' count='2' item_name='row'><COLLECTION id='$row$.cells' count='1'>"
                         "<PARAM id='$item_id$.v' persistent='true'/></COLLECTION></COLLECTION>"));
    Resize("rows[1].cells", 2);
    EXPECT_THAT(ListNames(model.GetPersistentObjects()),
                ElementsAre("rows[0].cells[0].v", "rows[1].cells[0].v", "rows[1].cells[1].v"));

    // The cells, their values and their persistent entries must disappear together with the row
    // that created them.
    Resize("rows", 1);
    EXPECT_THAT(ListNames(model.GetObjects()), ElementsAre("rows", "rows[0].cells", "rows[0].cells[0].v"));
}

TEST_F(ModelCollections, StoredCountsReachTheCollectionsThatOtherCountsBring)
{
    // The inner collections sort before the outer one, so their counts wait for its items.
    const std::string rows = "<COLLECTION id='z' count='1' item_name='row' persistent='true'>"
                             "<COLLECTION id='c$row$' count='1' persistent='true'>"
                             "<PARAM id='$item_id$.v' max='1' persistent='true'/></COLLECTION></COLLECTION>";
    ASSERT_TRUE(LoadUsed(rows));
    Resize("z", 3);
    Resize("cz[2]", 2);
    // The row z[2] gives its inner collection the id "cz[2]", whose second item is "cz[2][1]".
    Set("cz[2][1].v", 0.5);
    const std::string saved = Testing::ToXml(model);

    CSkinModel fresh(timers, invoker, &log);
    ASSERT_TRUE(CSkinModelFactory(log, parser, fresh).ParseMemory(Wrap(rows), true));
    // The fresh model has just cz[0] at first. The stored 2 for cz[2] finds its collection only
    // after z has grown to 3, and the value of 0.5 only after that.
    EXPECT_TRUE(Testing::FromXml(saved, fresh));
    EXPECT_EQ(Testing::GetModelObject<ICollection>(fresh, "z").GetCount(), 3);
    EXPECT_EQ(Testing::GetModelObject<ICollection>(fresh, "cz[2]").GetCount(), 2);
    EXPECT_EQ(Testing::GetModelObject<ICaptureParam>(fresh, "cz[2][1].v").GetValue(), 0.5);
}

TEST_F(ModelCollections, AnItemThatIsBuiltAfterTheLoadStillFindsItsIncludes)
{
    const Testing::CTempFolder folder;
    folder.Write("item.xml", "<MODEL id='x'><PARAM id='included' max='1' default='0.5'/></MODEL>");
    ASSERT_TRUE(factory.Parse(
        folder.Write("root.xml", Wrap("<COLLECTION id='c'><INCLUDE file='item.xml'/></COLLECTION>")), false));

    // The collection starts without items, so the include is first read here, long after Parse has
    // returned. Its relative name must still be looked up in the folder of root.xml.
    Resize("c", 1);
    EXPECT_EQ(Value("included"), 0.5);
}
} // namespace
} // namespace Nuvrel::AppEngine
