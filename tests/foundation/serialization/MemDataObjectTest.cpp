/*
 * Checks an in-memory store of named, typed values and the buffer that holds a single value.
 * Values are written by kind, turned into XML and read back, and the XML text also serves to
 * compare two stores. Damaged documents, impossible counts and bytes that do not fit their kind
 * show what a failed read leaves behind. Differences between two states are applied on top of the
 * first and must give the second.
 */
#include "foundation/serialization/MemDataObject.h"

#include "foundation/runtime/ObjectsFactory.h"
#include "foundation/serialization/SerializerFunction.h"
#include "support/foundation/StoredStates.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Nuvrel::Serialization
{
namespace
{
using Core::CCharString;
using Testing::FromXml;
using Testing::ToXml;

constexpr std::byte SomeBytes[] = {std::byte{1}, std::byte{0}, std::byte{2}};

TEST(MemDataObject, AValueReadsOnlyAsTheKindLastWritten)
{
    CMemDataObject state;
    state.WriteInt("a", 1);
    // Replaces both the value and its kind, so the name no longer reads as an int.
    state.WriteFloat("a", 2.5f);

    int integer = 9;
    double real = 9;
    CCharString text = "old";
    std::vector<std::byte> data;
    CMemDataObject object;
    EXPECT_FALSE(state.ReadInt("a", integer) || state.ReadDouble("a", real) || state.ReadString("a", text) ||
                 state.ReadData("a", data) || state.ReadObject("a", object));
    // A failed read must leave the caller's variable as it was.
    EXPECT_TRUE(integer == 9 && real == 9 && text == "old");

    float single = 0;
    EXPECT_FALSE(state.ReadFloat("A", single));
    EXPECT_TRUE(state.ReadFloat("a", single) && single == 2.5f);
    // Removing a name that is already gone succeeds too.
    EXPECT_TRUE(state.RemoveValue("a") && state.RemoveValue("a") && !state.HasValue("a"));
}

TEST(MemDataObject, EveryKindSurvivesADocumentInTheOrderOfTheNames)
{
    CMemDataObject state;
    // Written in the reverse order of the names, so the sorted document cannot come from the order
    // of the calls.
    state.WriteObject("object", TSerializerFunction([](IWriteDataStream&) { return true; }));
    state.WriteString("null text", nullptr);
    state.WriteString("f", "hi");
    state.WriteData("e", SomeBytes);
    state.WriteDouble("d", 1);
    state.WriteFloat("c", 1);
    state.WriteInt("b", 5);
    state.WriteBool("a", true);

    // Pins the stored form: ItemNameN belongs to ItemN, and the type numbers are 0 for an object,
    // 1 bool, 2 int, 3 float, 4 double, 5 text and 6 data. Changing one would make documents
    // already stored unreadable.
    const std::string xml = R"(<R ItemsCount="8" ItemName0="a" ItemName1="b" ItemName2="c" ItemName3="d" )"
                            R"(ItemName4="e" ItemName5="f" ItemName6="null text" ItemName7="object">)"
                            R"(<Item0 type="1" value="AQ==" /><Item1 type="2" value="BQAAAA==" />)"
                            R"(<Item2 type="3" value="AACAPw==" /><Item3 type="4" value="AAAAAAAA8D8=" />)"
                            R"(<Item4 type="6" value="AQAC" /><Item5 type="5" value="aGkA" />)"
                            R"(<Item6 type="5" value="" /><Item7 type="0"><value ItemsCount="0" /></Item7></R>)";
    EXPECT_EQ(ToXml(state), xml);

    CMemDataObject loaded;
    // Reading a complete document replaces the content, so this value must disappear.
    loaded.WriteInt("stale", 1);
    EXPECT_TRUE(FromXml(xml, loaded));
    EXPECT_EQ(ToXml(loaded), xml);
}

TEST(MemDataObject, KeepsADeepCopyEvenOfAnObjectThatFails)
{
    CMemDataObject inner;
    inner.WriteInt("n", 1);
    const std::string before = ToXml(inner);

    CMemDataObject outer;
    // Writes the whole content and then reports failure. WriteObject passes the failure on but
    // keeps what was written.
    const TSerializerFunction failing([&](IWriteDataStream& stream) { return inner.Serialize(stream) && false; });
    EXPECT_FALSE(outer.WriteObject("inner", failing));

    inner.WriteInt("n", 2);
    EXPECT_TRUE(outer.ReadObject("inner", inner));
    EXPECT_EQ(ToXml(inner), before);
}

TEST(MemDataObject, ADamagedListKeepsWhatCanBeReadAndTheFirstOfTwins)
{
    CMemDataObject state;
    // Item 1 has a name but no value, item 2 a value but no name, and item 3 repeats the name of
    // item 0. That leaves items 0 and 4, renumbered as 0 and 1, and the read reports failure.
    EXPECT_FALSE(FromXml(R"(<R ItemsCount="5" ItemName0="a" ItemName1="lost" ItemName3="a" ItemName4="b">
        <Item0 type="1" value="AQ==" /><Item2 type="1" value="AQ==" />
        <Item3 type="1" value="AA==" /><Item4 type="1" value="AA==" /></R>)",
                         state));
    EXPECT_EQ(ToXml(state), R"(<R ItemsCount="2" ItemName0="a" ItemName1="b">)"
                            R"(<Item0 type="1" value="AQ==" /><Item1 type="1" value="AA==" /></R>)");
}

TEST(MemDataObject, AnImpossibleCountFailsAndAddsNothing)
{
    // A negative count, one that is too large and a missing one. None is corrected to fit, so even
    // the one readable item is not taken.
    for (const std::string count : {R"(ItemsCount="-1")", R"(ItemsCount="4194305")", ""})
    {
        CMemDataObject state;
        EXPECT_FALSE(FromXml("<R " + count + R"( ItemName0="a"><Item0 type="1" value="AQ==" /></R>)", state));
        EXPECT_FALSE(state.HasValue("a")) << count;
    }
}

TEST(MemDataObject, ADifferenceKeepsTheValuesItDoesNotMention)
{
    const auto fill = [](CMemDataObject& state, int changing) {
        state.WriteString("kept", "text");
        state.WriteObject("nested", TSerializerFunction([&](IWriteDataStream& stream) {
                              return stream.WriteInt("x", 1) && stream.WriteInt("y", changing);
                          }));
        if (changing != 0)
            state.WriteInt("extra", changing); // Sorts first, and so moves every other item.
    };

    // The pairs change a nested value, add an item and remove one. In each, "kept" is equal on
    // both sides and must survive although the difference does not mention it.
    for (const auto& [first, second] : {std::pair(1, 2), std::pair(0, 1), std::pair(1, 0)})
    {
        CMemDataObject state;
        CMemDataObject wanted;
        fill(state, first);
        fill(wanted, second);
        // The state is both the start of the difference and the object it is read into.
        EXPECT_TRUE(Testing::ApplyDifference(state, wanted, state));
        EXPECT_EQ(ToXml(state), ToXml(wanted));
    }
}

TEST(DataBuffer, StoredBytesThatDoNotFitTheirKindAreHarmless)
{
    CDataBuffer buffer;
    CCharString text;
    // Four base64 characters hold three bytes, which "abc" fills completely, so the text is stored
    // without a closing zero.
    ASSERT_TRUE(FromXml(R"(<R type="5" value="YWJj" />)", buffer));
    EXPECT_TRUE(buffer.GetString(text) && text == "abc" && buffer.EqualsString("abc"));

    int integer = 9;
    // One byte is too short for an int. The buffer loads, but reading the number is refused.
    ASSERT_TRUE(FromXml(R"(<R type="2" value="AQ==" />)", buffer));
    EXPECT_FALSE(buffer.GetInt(integer));

    bool flag = false;
    // Not the byte that is written for true, yet it reads as true.
    ASSERT_TRUE(FromXml(R"(<R type="1" value="/w==" />)", buffer));
    EXPECT_TRUE(buffer.GetBool(flag) && flag);

    CMemDataObject object;
    // An object without its content fails to load, and the buffer can afterwards be neither read
    // as an object nor written.
    EXPECT_FALSE(FromXml(R"(<R type="0" />)", buffer));
    EXPECT_FALSE(buffer.GetObject(object) || buffer.Serialize(object));
}

TEST(DataBuffer, EqualityNeedsTheKindAndTheValue)
{
    CDataBuffer buffer;
    buffer.SetInt(0);
    EXPECT_TRUE(buffer.EqualsInt(0));
    EXPECT_FALSE(buffer.EqualsInt(1) || buffer.EqualsFloat(0) || buffer.EqualsBool(false));

    buffer.SetString(nullptr);
    // A null text, an empty text and empty data are three different values.
    EXPECT_TRUE(buffer.EqualsString(nullptr) && !buffer.EqualsString("") && !buffer.EqualsData({}));
    buffer.SetString("");
    EXPECT_TRUE(buffer.EqualsString("") && !buffer.EqualsString(nullptr));

    buffer.SetData(SomeBytes);
    EXPECT_TRUE(buffer.EqualsData(SomeBytes) && !buffer.EqualsData(std::span(SomeBytes).first(2)));
    constexpr std::byte lastDiffers[] = {std::byte{1}, std::byte{0}, std::byte{3}};
    EXPECT_FALSE(buffer.EqualsData(lastDiffers));

    buffer.SetDouble(std::nan(""));
    // Doubles are compared as numbers, and NaN is not equal to itself.
    EXPECT_FALSE(buffer.EqualsDouble(std::nan("")));
}

TEST(DataBuffer, IsCreatedFromItsIdentifierAlone)
{
    void* const created = Runtime::CreateObject("{E39EF26D-BED5-40a7-8E3F-F563B4FC5CCE}");
    // Without an interface the result is a plain void pointer, so the caller has to name the exact
    // class and take ownership.
    const std::unique_ptr<CDataBuffer> buffer(static_cast<CDataBuffer*>(created));
    ASSERT_TRUE(buffer);
    EXPECT_EQ(ToXml(*buffer), R"(<R type="-1" value="" />)");
}
} // namespace
} // namespace Nuvrel::Serialization
