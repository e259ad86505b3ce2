/*
 * Exercises a dictionary that maps names to objects which it either owns or borrows. Mortal
 * objects and two event subscriptions write into one shared history, so a single list shows
 * additions, removals and deletions in the order in which they happened. The remaining tests cover
 * the iterators and a visitor that changes the dictionary during the walk.
 */
#include "SkinEngine/model/DynamicObjectsDictionary.h"

#include "SkinEngine/model/ForEachObject.h"
#include "foundation/log/MemMessageLog.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{
using testing::ElementsAre;
using Entry = ISkinDynamicObjectsDictionary::Entry;

class DynamicObjectsDictionary : public testing::Test
{
protected:
    /// Writes "~" and its label into the history when it dies.
    class CMortal final : public Runtime::CDynamicObject
    {
    public:
        CMortal(std::vector<std::string>& history, std::string label) : history(history), label(std::move(label)) {}
        ~CMortal() override { history.push_back("~" + label); }

    private:
        std::vector<std::string>& history;
        std::string label;
    };

    bool Add(const char* name, const char* label)
    {
        // Ownership passes to the dictionary even when it refuses the name, so a refused mortal
        // dies before Add returns.
        return dictionary.Add(name, std::make_unique<CMortal>(history, label));
    }

    Core::CCallbackHelper Record(Core::TIArgEventProvider<const Entry&>& event, const std::string& sign)
    {
        return event.Subscribe([this, sign](const Entry& entry) {
            // The entry must be findable during both events: an addition is announced after the
            // entry is in, a removal before it is out.
            EXPECT_EQ(dictionary.Find(entry.name), entry.object);
            history.push_back(sign + entry.name);
        });
    }

    // Declared first and so destroyed last, because mortals still in the dictionary write here as
    // they die. The subscriptions at the end are dropped before the dictionary that they listen
    // to.
    std::vector<std::string> history;
    CoreUtilities::CMemMessageLog log;
    CDynamicObjectsDictionary dictionary{&log};
    Core::CCallbackHelper added = Record(dictionary.GetAddedEvents(), "+");
    Core::CCallbackHelper removed = Record(dictionary.GetRemovedEvents(), "-");
};

TEST_F(DynamicObjectsDictionary, RefusesATakenNameAndDeletesTheNewcomer)
{
    EXPECT_TRUE(Add("a", "first"));
    EXPECT_FALSE(Add("a", "second"));
    EXPECT_TRUE(Add("A", "third"));

    // The refused newcomer is deleted without any event, and "A" is a different name from "a".
    EXPECT_THAT(history, ElementsAre("+a", "~second", "+A"));
    ASSERT_EQ(log.GetMessagesCount(Core::MessageLevel::Error), 1);
    EXPECT_EQ(log.GetEntries()[0].text, "'a' : this object identifier already exists, use another identifier.");
}

TEST_F(DynamicObjectsDictionary, AnnouncesWhatIsDetachedOrRemovedButNotWhatIsCleared)
{
    for (const char* name : {"a", "b", "c"})
        Add(name, name);
    history.clear();

    const auto detached = dictionary.Detach("a");
    dictionary.Remove("b");
    // Removing an absent name or a null one does nothing and announces nothing.
    dictionary.Remove("b");
    dictionary.Remove(nullptr);
    dictionary.Clear();

    EXPECT_TRUE(detached.IsOwned());
    // "a" is announced but not deleted, since the detached handle still holds it. "b" is announced
    // and then deleted, while "c" is deleted by Clear without an announcement.
    EXPECT_THAT(history, ElementsAre("-a", "-b", "~b", "~c"));
    EXPECT_EQ(dictionary.Find("c"), nullptr);
}

TEST_F(DynamicObjectsDictionary, NeverDeletesWhatItBorrowsNorFindsANullName)
{
    CMortal borrowed(history, "borrowed");
    // An empty string is a valid name, unlike null, and appears in the history as a bare sign.
    // Passing a reference instead of a unique_ptr leaves ownership with the test.
    dictionary.Add("", borrowed);

    EXPECT_EQ(dictionary.Find(nullptr), nullptr);
    EXPECT_FALSE(dictionary.Detach("").IsOwned());
    EXPECT_THAT(history, ElementsAre("+", "-"));
}

TEST_F(DynamicObjectsDictionary, WalksNamesAndObjectsInStep)
{
    for (const char* name : {"a", "b", "c"})
        Add(name, name);

    const auto names = dictionary.CreateNamesIterator();
    const auto objects = dictionary.CreateObjectsIterator();
    const auto constObjects = dictionary.CreateConstObjectsIterator();
    int count = 0;
    // Only the names iterator decides when to stop; the other two must be advanced by hand to stay
    // on the same entry.
    for (names->First(), objects->First(), constObjects->First(); !names->IsEnd(); names->Next(), ++count)
    {
        EXPECT_EQ(objects->GetCurrent(), dictionary.Find(names->GetCurrent()));
        EXPECT_EQ(constObjects->GetCurrent(), objects->GetCurrent());
        objects->Next();
        constObjects->Next();
    }
    EXPECT_EQ(count, 3);
}

TEST_F(DynamicObjectsDictionary, AVisitorMayRemoveTheEntriesStillToCome)
{
    for (const char* name : {"a", "b", "c"})
        Add(name, name);

    int visits = 0;
    ForEachObject(dictionary, [&](const char*, Runtime::IDynamicObject&) {
        ++visits;
        // Clearing deletes the visited entry along with the two to come, so the walk must notice
        // the change and stop after one visit instead of three.
        dictionary.Clear();
    });
    EXPECT_EQ(visits, 1);
}
} // namespace
} // namespace Nuvrel::AppEngine
