/*
 * Checks how a collection builds, disconnects and deletes its items when its count changes. The
 * items append to one shared event string, so a test can compare the exact order of these steps.
 * Deletion of removed items waits in the manual invoker, so it shows only after RunPending or when
 * the collection itself ends. The last test uses parsers as items instead, to check the limits on
 * depth and number that hold across nested collections.
 */
#include "SkinEngine/collections/SkinCollection.h"

#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/collections/ForEachSkinCollection.h"
#include "SkinEngine/collections/RecordedItemFactory.h"
#include "SkinEngine/model/SkinModel.h"
#include "support/SkinEngine/TracingParser.h"
#include "support/foundation/ManualInvoker.h"
#include "support/foundation/ManualTimerProvider.h"
#include "support/foundation/TempFolder.h"

#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <set>

namespace Nuvrel::AppEngine
{
namespace
{
using namespace testing;
using Attributes = Containers::IConstNamedAttributes;

/// What the items of a test share. They report "+id" when built, "-id" when disconnected and "~id" when deleted.
struct Stage
{
    // Empties the string as well, so each check sees only what happened since the one before.
    std::string TakeEvents() { return std::exchange(events, {}); }

    Testing::CManualInvoker invoker;
    std::string events;
    // Ids whose items claim to be in use, which keeps a collection from deleting them after their
    // removal.
    std::set<std::string> inUse;
    // Runs before the item is constructed, so a test can call back into a collection that is still
    // growing.
    std::function<void(const Attributes& parameters)> whileBuilding = [](const Attributes&) {};
};

class CItem final : public ISkinCollectionItem
{
public:
    CItem(Stage& shared, std::string itemId) : stage(shared), id(std::move(itemId)) { stage.events += "+" + id; }
    ~CItem() override { stage.events += "~" + id; }

    void Disconnect() override { stage.events += "-" + id; }
    bool IsInUse() const override { return stage.inUse.contains(id); }

private:
    Stage& stage;
    const std::string id;
};

class CFactory final : public CRecordedItemFactory
{
public:
    // Without a recorded template there is no content to replay. The invoker is the one that the
    // tests run by hand.
    explicit CFactory(Stage& shared) : CRecordedItemFactory(nullptr, {}, &shared.invoker), stage(shared) {}

private:
    std::unique_ptr<ISkinCollectionItem> BuildItem(int, const Attributes& parameters) override
    {
        stage.whileBuilding(parameters);
        // The id joins the collection's name and the index, as in "c[0]".
        return std::make_unique<CItem>(stage, GetTextAttribute(parameters, "item_id"));
    }

    Stage& stage;
};

// The stage is a base class, so it outlives the member c, whose items still write their "~" events
// while they are destroyed.
struct SkinCollectionTest : Test, Stage
{
    template <class Collection = CSkinCollection>
    std::unique_ptr<Collection> Make(const char* name)
    {
        auto collection = std::make_unique<Collection>(name);
        collection->SetItemFactory(std::make_unique<CFactory>(*this));
        return collection;
    }

    std::unique_ptr<CSkinCollection> c = Make("c");
};

TEST_F(SkinCollectionTest, BuildsNothingBeforeItHasAFactory)
{
    // The count is kept while there is no factory, and setting one builds the two items at once.
    CSkinCollection waiting("w");
    waiting.SetCount(2);
    EXPECT_EQ(waiting.GetCount(), 2);

    waiting.SetItemFactory(std::make_unique<CFactory>(*this));
    EXPECT_EQ(TakeEvents(), "+w[0]+w[1]");
}

TEST_F(SkinCollectionTest, AnnouncesEachChangeAroundItsItems)
{
    // The changing event carries the coming count and precedes the first item, and the changed
    // event follows the last. A repeated count of 3 raises neither. Destroying the collection acts
    // as a change to 0, but deletes the items without waiting for the invoker.
    const auto changing =
        c->GetCountChangingEventProvider().Subscribe([&](int count) { events += "<" + std::to_string(count); });
    const auto changed = c->GetCountChangedEventProvider().Subscribe([&] { events += ">"; });

    c->SetCount(3);
    c->SetCount(3);
    c->SetCount(1);
    invoker.RunPending();
    c.reset();
    EXPECT_EQ(TakeEvents(), "<3+c[0]+c[1]+c[2]><1-c[1]-c[2]>~c[1]~c[2]<0-c[0]>~c[0]");
    // The collection is gone by now, so a call left in the queue must not reach into it.
    invoker.RunPending();
}

TEST_F(SkinCollectionTest, LimitsTheCount)
{
    c->SetCount(INT_MAX);
    EXPECT_EQ(c->GetCount(), Limits::MaxCollectionCount);
    c->SetCount(-1);
    EXPECT_EQ(c->GetCount(), 0);
}

TEST_F(SkinCollectionTest, TheCountsOfOneStateShareTheLimitOnItems)
{
    Testing::CManualTimerProvider timers;
    CSkinModel model(timers, invoker);
    CSkinModel::CState state;
    // Each collection asks for far more than one may hold, so the shared limit has to stop the
    // building.
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
    {
        model.AddCollection(name, Make(name));
        model.MakePersistent(name, false);
        state.collectionCounts.emplace_back(Core::CCharString(name) + ".count", INT_MAX);
    }

    int built = 0;
    whileBuilding = [&](const Attributes&) { ++built; };
    model.SetState(state, false);
    // More than one collection's worth proves that later collections were filled too, and the
    // upper bound is the total for all six.
    EXPECT_THAT(built, AllOf(Gt(Limits::MaxCollectionCount), Le(Limits::MaxBuiltItems)));
}

TEST_F(SkinCollectionTest, DeletesARemovedItemOnlyLaterAndOnceItIsUnused)
{
    c->SetCount(3);
    // Removed items in use are disconnected at once but survive the pending deletion.
    inUse = {"c[1]", "c[2]"};
    events.clear();

    c->SetCount(1);
    invoker.RunPending();
    EXPECT_EQ(TakeEvents(), "-c[1]-c[2]");

    // c[1] is free now, but goes only with the next deletion that a change queues. c[2] stays
    // until the collection ends, which deletes it although it is still in use.
    inUse = {"c[2]"};
    c->SetCount(0);
    EXPECT_EQ(TakeEvents(), "-c[0]");
    invoker.RunPending();
    EXPECT_EQ(TakeEvents(), "~c[1]~c[0]");
    c.reset();
    EXPECT_EQ(TakeEvents(), "~c[2]");
}

TEST_F(SkinCollectionTest, ACountSetByAnItemWaitsForTheRunningChange)
{
    // Each of the three items asks for a count of 1 while it is built. The growth to 3 still
    // completes, and only then are c[1] and c[2] removed.
    whileBuilding = [&](const Attributes&) { c->SetCount(1); };
    c->SetCount(3);
    EXPECT_EQ(TakeEvents(), "+c[0]+c[1]+c[2]-c[1]-c[2]");
    EXPECT_EQ(c->GetCount(), 1);
}

TEST_F(SkinCollectionTest, ACountThatNeverSettlesStillReturns)
{
    int changes = 0;
    // Asks for the opposite of the count just reached: the first change, to 1, requests 0, the
    // second requests 1, and so on. Only a bound on the repeats ends this.
    const auto flip = c->GetCountChangedEventProvider().Subscribe([&] { c->SetCount(++changes % 2 ? 0 : 1); });
    c->SetCount(1);
    EXPECT_LE(changes, Limits::MaxBuiltItems);
}

TEST_F(SkinCollectionTest, StaysDisconnectedEvenIfThatHappensWhileItGrows)
{
    c->SetCount(1);
    // Disconnecting while c[1] is built stops the growth: c[0] is disconnected at once and c[1] as
    // soon as it exists. The later count of 5 builds nothing, and the end disconnects nothing
    // twice.
    whileBuilding = [&](const Attributes&) { c->Disconnect(); };
    c->SetCount(4);
    c->SetCount(5);
    c.reset();
    EXPECT_EQ(TakeEvents(), "+c[0]-c[0]+c[1]-c[1]~c[0]~c[1]");
}

TEST_F(SkinCollectionTest, AForEachFollowsTheSmallestCollection)
{
    // Needs no factory, since only its count matters here.
    CSkinCollection four("four");
    four.SetCount(4);
    const auto each = Make<CForEachSkinCollection>("e");
    EXPECT_EQ(each->GetCount(), 0);
    each->AddCollection("c", *c);
    each->AddCollection("four", four);

    // The smaller of 2 and 4 counts, so two items follow, built after those of c. With 5 in c, the
    // other collection limits the count to 4.
    c->SetCount(2);
    EXPECT_EQ(TakeEvents(), "+c[0]+c[1]+e[0]+e[1]");
    c->SetCount(5);
    EXPECT_EQ(each->GetCount(), 4);

    events.clear();
    // When shrinking, the follower lets go of e[3] before c disconnects the items it refers to.
    c->SetCount(3);
    EXPECT_EQ(TakeEvents(), "-e[3]-c[3]-c[4]");
    EXPECT_EQ(each->GetCount(), 3);
}

TEST_F(SkinCollectionTest, AForEachNamesTheFollowedItems)
{
    std::string seen;
    const auto each = Make<CForEachSkinCollection>("e");
    each->SetItemIdName("it");
    c->SetCount(3);
    // Set after c is filled, so only the follower's items are seen, and the last of them, with
    // index 2, remains.
    whileBuilding = [&](const Attributes& parameters) { seen = Testing::Describe(parameters); };
    // The name given here, not the collection's own name "c", forms both the prefix "bands_" and
    // the id "bands[2]".
    each->AddCollection("bands", *c);
    EXPECT_EQ(seen, " bands_it=bands[2] it=e[2]");
}

TEST_F(SkinCollectionTest, AForEachAndWhatItFollowsMayEndInEitherOrder)
{
    const auto other = Make("o");
    const auto survivor = Make<CForEachSkinCollection>("s");
    survivor->AddCollection("c", *c);
    survivor->AddCollection("o", *other);
    // This follower ends with the statement, so the later change of c must not reach it.
    Make<CForEachSkinCollection>("brief")->AddCollection("c", *c);
    c->SetCount(1);
    other->SetCount(1);
    events.clear();

    // Losing a followed collection empties the survivor for good: it stays at 0 although the other
    // collection then grows to 2. Its own s[0] is disconnected before c[0].
    c.reset();
    other->SetCount(2);
    EXPECT_EQ(TakeEvents(), "-s[0]-c[0]~c[0]+o[1]");
    EXPECT_EQ(survivor->GetCount(), 0);
}

/// The least of a builder: a parser whose LIST elements become collections, with another such builder as each item.
class CListBuilder final : public ISkinCollectionItem
{
public:
    // Nested builders share one counter, so it covers the items of all levels.
    explicit CListBuilder(int& itemCounter) : itemCount(itemCounter)
    {
        // The start handler records the content of a LIST instead of handling it, so inner lists
        // take effect only when an item replays them.
        parser.RegisterStartHandler("LIST", &parser, &CSkinParser::BeginRecordedContent);
        parser.RegisterEndHandler("LIST", this, &CListBuilder::EndList);
    }

    void Disconnect() override {}
    bool IsInUse() const override { return false; }

    CoreUtilities::CMemMessageLog log;
    CSkinParser parser{log};

private:
    class CListFactory final : public CRecordedItemFactory
    {
    public:
        // Passes on the state of the enclosing parser, which ties the levels together although
        // each item has a parser of its own.
        CListFactory(std::unique_ptr<IParsedTemplate> recorded, CListBuilder& parent)
            : CRecordedItemFactory(std::move(recorded), parent.parser.GetPublicState(), nullptr),
              itemCount(parent.itemCount)
        {
        }

    private:
        std::unique_ptr<ISkinCollectionItem> BuildItem(int, const Attributes& parameters) override
        {
            // Counted before the replay, so an item counts even if its content then fails.
            ++itemCount;
            auto item = std::make_unique<CListBuilder>(itemCount);
            // Replaying an inner LIST calls EndList of the new item, which builds the next level
            // by recursion.
            ReplayContent(item->parser, parameters);
            return item;
        }

        int& itemCount;
    };

    bool EndList()
    {
        auto [content, attributes] = parser.EndRecordedContent();
        // The factory has to come first here, so that SetCount builds the items while the element
        // is being handled and errors can still reach this parse.
        list.SetItemFactory(std::make_unique<CListFactory>(std::move(content), *this));
        list.SetCount(GetIntAttribute(attributes, "count", 1));
        return true;
    }

    int& itemCount;
    CSkinCollection list{"list"};
};

TEST(NestedCollectionsTest, ItemsShareTheLimitsOfTheirDocument)
{
    const Testing::CTempFolder folder;
    const auto load = [&](const char* document, const char* error) {
        int itemCount = 0;
        CListBuilder builder(itemCount);
        EXPECT_EQ(builder.parser.ParseFile(folder.Write("self.xml", document)), error == nullptr);
        if (error)
        {
            EXPECT_EQ(builder.log.GetTotalCount(), 1);
            EXPECT_THAT(builder.log.GetEntries().at(0).text.GetCString(), HasSubstr(error));
        }
        return itemCount;
    };

    // Three outer items with two inner ones each give 3 + 6 = 9.
    EXPECT_EQ(load("<LIST count='3'><LIST count='2'/></LIST>", nullptr), 3 + 6);
    // The document is written as self.xml and includes itself, so each item builds another until
    // the depth limit ends it.
    EXPECT_GT(load("<LIST><INCLUDE file='self.xml'/></LIST>", "nested too deeply"), 10);
    // Without a limit this would be over 125 million items. The one that exceeds the total is
    // reported but not built.
    EXPECT_LE(load("<LIST count='500'><LIST count='500'><LIST count='500'/></LIST></LIST>",
                   "too many items (2 049 items built in all collections; at most 2 048)."),
              Limits::MaxBuiltItems);
}
} // namespace
} // namespace Nuvrel::AppEngine
