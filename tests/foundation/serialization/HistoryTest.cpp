/*
 * Checks an undo history that can store steps as differences, and the snapshots it is built from.
 * A nested test object writes and reads six fields, and its changes travel through the history by
 * Store, UpdateCurrent, Undo and Redo. A simple model that keeps full copies runs beside it under
 * random actions, and the two must agree after each round. Other tests fix single cases: events,
 * depth, the content of a difference and clearing during a read. The snapshot tests compare two
 * objects where the second refers to the first.
 */
#include "foundation/serialization/history/IncrementalHistoryManager.h"

#include "foundation/serialization/SerializerFunction.h"
#include "foundation/serialization/StoredValue.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

namespace Nuvrel::Serialization
{
namespace
{
// Level n uses fields 2n and 2n + 1, so three levels take indexes 0 to 5 and the last field lies
// deepest.
constexpr int Levels = 3;
using Fields = std::array<int, 2 * Levels>;

/// Two fields on each level of a nest of objects. Like real readers, it resets what a complete stream lacks.
class CNestedState final : public ISerializable
{
public:
    bool Serialize(IWriteDataStream& stream) const override { return Write(stream, 0); }

    bool DeSerialize(const IReadDataStream& stream) override
    {
        onRead(stream);
        return Read(stream, 0);
    }

    Fields fields{};
    // Runs before the fields are read, so a test can inspect the stream or disturb the history in
    // the middle of an undo.
    std::function<void(const IReadDataStream&)> onRead = [](const IReadDataStream&) {};

private:
    // Level 2 is the innermost and writes no "inner", which ends the recursion here and in Read.
    bool Write(IWriteDataStream& stream, int level) const
    {
        const TSerializerFunction inner([&](IWriteDataStream& nested) { return Write(nested, level + 1); });
        return stream.WriteInt("a", fields[2 * level]) && stream.WriteInt("b", fields[2 * level + 1]) &&
               (level + 1 == Levels || stream.WriteObject("inner", inner));
    }

    bool Read(const IReadDataStream& stream, int level)
    {
        // No test stores -1, so a field that was reset when it should have been kept stands out.
        ReadValueOr(stream, "a", fields[2 * level], -1);
        ReadValueOr(stream, "b", fields[2 * level + 1], -1);
        TDeSerializerFunction inner([&](const IReadDataStream& nested) { return Read(nested, level + 1); });
        return stream.ReadObject("inner", inner);
    }
};

/// What a history must do, in terms of full copies.
struct PlainHistory
{
    // A state equal to the current step changes nothing, not even the steps that could be redone.
    // Otherwise those steps are cut off first: with 3 steps and current at 1, two remain and the
    // new one becomes the third. Beyond the depth the oldest step goes.
    void Store(const Fields& state)
    {
        if (!steps.empty() && steps[current] == state)
            return;
        steps.resize(steps.empty() ? 0 : current + 1);
        steps.push_back(state);
        if (steps.size() > depth)
            steps.erase(steps.begin());
        current = steps.size() - 1;
    }

    // Replaces a step in place only when later steps follow it. At the newest step, or with no
    // steps at all, it acts as Store and so adds one.
    void UpdateCurrent(const Fields& state)
    {
        if (CanRedo())
            steps[current] = state;
        else
            Store(state);
    }

    bool CanUndo() const { return current > 0; }
    // Written as a sum because size() - 1 would wrap around for an empty list.
    bool CanRedo() const { return current + 1 < steps.size(); }

    static constexpr std::size_t depth = 6;
    std::vector<Fields> steps;
    std::size_t current = 0;
};

class History : public testing::Test
{
protected:
    void StoreValue(int value)
    {
        state.fields.back() = value;
        history.Store();
    }

    // Returns the letters gathered since the last call and empties the string, so each check sees
    // only its own events.
    std::string TakeEvents() { return std::exchange(events, ""); }

    CNestedState state;
    // The order of these members matters: the history needs a living state, and the subscriptions
    // are destroyed before the string their callbacks append to.
    CIncrementalHistoryManager history{&state};
    std::string events;
    Core::CCallbackHelper stored = history.GetStoredEvent().Subscribe([this] { events += 'S'; });
    Core::CCallbackHelper undo = history.GetCanUndoChangedEvent().Subscribe([this] { events += 'U'; });
    Core::CCallbackHelper redo = history.GetCanRedoChangedEvent().Subscribe([this] { events += 'R'; });
};

TEST_F(History, RandomEditsAlwaysMatchAListOfFullCopies)
{
    // The fixed seed makes a failing round repeatable.
    std::minstd_rand random(1);
    PlainHistory plain;
    history.SetMaxDepth(PlainHistory::depth);
    history.Store();
    plain.Store(state.fields);

    for (int round = 0; round < 5000; ++round)
    {
        // One round in ten turns differences off, so complete and incremental steps mix in one
        // history.
        history.SetApplyDifferences(round % 10 != 0);
        const auto action = random() % 8;
        // Only actions that store or update get edits, so the state equals the current step
        // whenever Undo or Redo runs. There may be no edit at all, which covers storing an
        // unchanged state.
        for (auto edits = action < 3 ? random() % 4 : 0; edits > 0; --edits)
            state.fields[random() % state.fields.size()] = static_cast<int>(random() % 3);

        if (action == 0)
        {
            history.Store();
            plain.Store(state.fields);
        }
        else if (action < 3)
        {
            history.UpdateCurrent();
            plain.UpdateCurrent(state.fields);
        }
        else if (action < 6)
        {
            history.Undo();
            // The bool counts as 0 or 1, so the model stays put when there is nothing to undo.
            plain.current -= plain.CanUndo();
        }
        else
        {
            history.Redo();
            plain.current += plain.CanRedo();
        }

        ASSERT_EQ(state.fields, plain.steps[plain.current]) << round;
        ASSERT_EQ(history.CanUndo(), plain.CanUndo()) << round;
        ASSERT_EQ(history.CanRedo(), plain.CanRedo()) << round;
    }
}

TEST_F(History, RedoAfterARetakeRestoresNestedValues)
{
    history.SetApplyDifferences(true);
    state.fields = {1, 2, 3, 4, 5, 0};
    for (const int value : {6, 7, 8})
        StoreValue(value);

    history.Undo();
    // Retakes the middle step with a changed field that the step after it does not share.
    state.fields[2] = 9;
    history.UpdateCurrent();
    // The steps ending in 7 and 8 first differed only in the last field. Applying just that would
    // leave the 9 in place, so the redo must also bring back the 3.
    history.Redo();
    EXPECT_EQ(state.fields, (Fields{1, 2, 3, 4, 5, 8}));
    history.Undo();
    EXPECT_EQ(state.fields, (Fields{1, 2, 9, 4, 5, 7}));
}

TEST_F(History, EventsFireOnlyForWhatChanged)
{
    // The order of the letters counts: Undo reports U before R, and Redo reports R before U. An
    // event comes only when the answer changes. Storing 2 gives S alone because undo was possible
    // already, while storing 3 gives SR because it cuts off a step that could be redone.
    const std::pair<std::function<void()>, const char*> script[] = {
        {[&] { history.ClearHistory(); }, ""},
        {[&] { history.UpdateCurrent(); }, "S"},
        {[&] { history.Store(); }, ""},
        {[&] { history.Undo(); }, ""},
        {[&] { StoreValue(1); }, "SU"},
        {[&] { history.Undo(); }, "UR"},
        {[&] { history.UpdateCurrent(); }, ""},
        {[&] { history.Redo(); }, "RU"},
        {[&] { StoreValue(2); }, "S"},
        {[&] { history.Undo(); }, "R"},
        {[&] { StoreValue(3); }, "SR"},
        {[&] { history.Undo(); }, "R"},
        {[&] { history.SetTrackedObject(nullptr); }, "RU"},
        {[&] { StoreValue(4); }, ""},
    };
    int line = 0;
    for (const auto& [act, expected] : script)
    {
        act();
        EXPECT_EQ(TakeEvents(), expected) << line++;
    }
}

TEST_F(History, TheSmallestDepthsKeepNothingToUndo)
{
    for (const int depth : {0, 1})
    {
        history.SetMaxDepth(depth);
        StoreValue(1);
        StoreValue(2);
        EXPECT_FALSE(history.CanUndo() || history.CanRedo());
    }
}

TEST_F(History, ADifferenceHoldsOnlyWhatChanged)
{
    history.SetApplyDifferences(true);
    StoreValue(1);
    StoreValue(2);
    // Changed without being stored, so the undo meets values that the history has never seen. It
    // writes the last field and leaves the other five at 7.
    state.fields.fill(7);
    history.Undo();
    EXPECT_EQ(state.fields, (Fields{7, 7, 7, 7, 7, 1}));

    bool incremental = true;
    state.onRead = [&](const IReadDataStream& stream) { incremental = stream.IsIncremental(); };
    // The current step is still five zeros and a 1, while the state is now five sevens and a 3.
    // With no value in common, the undo reads a complete stream.
    StoreValue(3);
    history.Undo();
    EXPECT_FALSE(incremental) << "every value differed";
}

TEST_F(History, TheObjectMayClearItWhileReading)
{
    StoreValue(1);
    StoreValue(2);
    // Clears the history before the fields are read, so the stream in use has to outlive the steps
    // it came from.
    state.onRead = [&](const IReadDataStream&) { history.ClearHistory(); };
    history.Undo();
    EXPECT_EQ(state.fields.back(), 1);
}

void WriteEveryKind(IWriteDataStream& stream, int changing)
{
    const std::byte data[] = {std::byte{1}};
    stream.WriteData("data", data);
    stream.WriteString("string", "text");
    stream.WriteDouble("double", 1);
    stream.WriteFloat("float", 1);
    stream.WriteBool("bool", true);
    stream.WriteObject("object", CNestedState());
    stream.WriteInt("changing", changing);
}

TEST(Snapshot, SharesEqualValuesAndOutlivesItsReference)
{
    auto first = std::make_unique<CIncrementalMemDataObject>();
    WriteEveryKind(*first, 1);
    // Values equal to those of the reference are shared, so the checks below compare addresses and
    // not contents.
    CIncrementalMemDataObject second(first.get());
    WriteEveryKind(second, 2);

    EXPECT_FALSE(first->IsUnchanged() || second.IsUnchanged());
    EXPECT_NE(second.Find("changing"), first->Find("changing"));
    for (const char* const name : {"data", "string", "double", "float", "bool", "object"})
        EXPECT_EQ(second.Find(name), first->Find(name)) << name;

    CIncrementalMemDataObject difference;
    // An empty snapshot has nothing in common with the second, so no difference is built and the
    // output does not get the value.
    EXPECT_FALSE(BuildDifference(CIncrementalMemDataObject(), second, difference));
    EXPECT_FALSE(difference.HasValue("changing"));

    // The shared text must stay readable after the object that first wrote it is gone.
    first.reset();
    Core::CCharString text;
    EXPECT_TRUE(second.ReadString("string", text) && text == "text");
}

TEST(Snapshot, LosingANameIsAChangeAtAnyLevel)
{
    const TSerializerFunction one([](IWriteDataStream& stream) { return stream.WriteInt("a", 1); });
    const TSerializerFunction two(
        [&](IWriteDataStream& stream) { return one.Serialize(stream) && stream.WriteInt("b", 2); });
    CIncrementalMemDataObject first;
    first.WriteObject("object", two);
    first.WriteInt("number", 1);

    CIncrementalMemDataObject second(&first);
    second.WriteObject("object", two);
    // "number" has not been written yet, and a name that the reference has and this object lacks
    // counts as a change.
    EXPECT_FALSE(second.IsUnchanged());
    second.WriteInt("number", 1);
    EXPECT_TRUE(second.IsUnchanged());

    second.WriteObject("object", one);
    EXPECT_FALSE(second.IsUnchanged());
    // The nested object is compared with its reference but not filled up from it, so the lost name
    // stays lost.
    EXPECT_FALSE(second.Find("object")->GetSnapshot()->HasValue("b"));
}
} // namespace
} // namespace Nuvrel::Serialization
