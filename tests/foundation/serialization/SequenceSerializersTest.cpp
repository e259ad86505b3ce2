/*
 * Checks how sequences, single named values and lists of attributes are stored as a count with
 * numbered keys, or as names with values. Tables of small documents show what each reader leaves
 * in a sequence that already holds items, including after a failed read. The readers are then
 * given differences, which leave out whatever did not change. Some report failure for such an
 * omission although the values end up right, so the tests check the result and the content
 * separately.
 */
#include "foundation/containers/DynamicVector.h"
#include "foundation/serialization/NamedAttributesSerializer.h"
#include "foundation/serialization/SerializableNamedValue.h"
#include "foundation/serialization/StdContainerSerializer.h"
#include "support/foundation/StoredStates.h"

#include <gmock/gmock.h>

#include <list>

namespace Nuvrel::Serialization
{
namespace
{
using Testing::ApplyDifference;
using testing::ElementsAreArray;
using Testing::FromXml;
using Testing::ToXml;

using Numbers = std::vector<double>;

/// What reading `xml` makes of the sequence 7, 8.
struct ReadCase
{
    const char* xml;
    bool result;
    Numbers items;
};

TEST(VectorSerializer, WritesTheCountAndAKeyPerItem)
{
    EXPECT_EQ(ToXml(TVectorSerializer(Numbers(), "p")), R"(<R pCount="0" />)");
    // Eleven items take the index to two digits, and the last key is c10 because counting starts
    // at 0.
    EXPECT_THAT(
        ToXml(TVectorSerializer(Numbers(11, 0.5), "c")),
        testing::AllOf(testing::StartsWith(R"(<R cCount="11" c0="0.5")"), testing::EndsWith(R"(c10="0.5" />)")));
}

TEST(VectorSerializer, ADynamicVectorTakesTheStoredSizeAndEveryReadableItem)
{
    // A missing item fails the read without stopping it: with p1 absent, the old 8 stays and p2 is
    // still read. A count that is absent, negative or too large leaves the vector untouched, size
    // included.
    const ReadCase cases[] = {
        {R"(<R pCount="0" />)", true, {}},
        {R"(<R pCount="3" p0="1" p1="2" p2="3" />)", true, {1, 2, 3}},
        {R"(<R pCount="3" p0="1" p2="3" />)", false, {1, 8, 3}},
        {R"(<R p0="1" />)", false, {7, 8}},
        {R"(<R pCount="-1" p0="1" />)", false, {7, 8}},
        {R"(<R pCount="4194305" p0="1" />)", false, {7, 8}},
    };
    for (const ReadCase& expected : cases)
    {
        Core::TDynamicVector<double> items;
        items.SetCount(2, true);
        items[0] = 7;
        items[1] = 8;
        TDynamicVectorDeSerializer reader(items, "p");
        EXPECT_EQ(FromXml(expected.xml, reader), expected.result) << expected.xml;
        EXPECT_THAT(Numbers(items.begin(), items.end()), ElementsAreArray(expected.items)) << expected.xml;
    }
}

TEST(VectorSerializer, AFixedVectorIgnoresTheStoredCount)
{
    Numbers items{7, 8};
    TVectorDeSerializer reader(items, "p");
    // The vector keeps its two items, so p2 is ignored and this is not a failure.
    EXPECT_TRUE(FromXml(R"(<R pCount="3" p0="1" p1="2" p2="3" />)", reader));
    EXPECT_EQ(items, (Numbers{1, 2}));
}

TEST(StdContainerSerializer, AListGrowsOnlyWhileEveryReadSucceeds)
{
    // Existing items are read in place first, and new ones are added only if no read has failed.
    // Without p0 the 7 stays, p1 becomes 2 and nothing is added. With p3 missing from five, the 3
    // is added but the 5 after the gap is not.
    const ReadCase cases[] = {
        {R"(<R pCount="1" p0="1" p1="2" />)", true, {1}},
        {R"(<R pCount="3" p0="1" p1="2" p2="3" />)", true, {1, 2, 3}},
        {R"(<R pCount="3" p1="2" p2="3" />)", false, {7, 2}},
        {R"(<R pCount="5" p0="1" p1="2" p2="3" p4="5" />)", false, {1, 2, 3}},
        {R"(<R p0="1" />)", false, {7, 8}},
        {R"(<R pCount="-1" p0="1" />)", false, {7, 8}},
        {R"(<R pCount="4194305" p0="1" />)", false, {7, 8}},
    };
    for (const ReadCase& expected : cases)
    {
        std::list<double> items{7, 8};
        TStdContainerDeSerializer reader(items, "p");
        EXPECT_EQ(FromXml(expected.xml, reader), expected.result) << expected.xml;
        EXPECT_THAT(items, ElementsAreArray(expected.items)) << expected.xml;
    }
}

TEST(SequenceSerializers, BothApplyADifferenceButOnlyTheVectorMissesItsCount)
{
    const Numbers before{1, 2, 3};
    for (const Numbers& after : {Numbers{1, 9, 3}, Numbers{1}, Numbers{1, 2, 3, 4}})
    {
        const TVectorSerializer from(before, "p");
        const TVectorSerializer to(after, "p");

        Numbers vector = before;
        TDynamicVectorDeSerializer vectorReader(vector, "p");
        // An unchanged count is left out of the difference. The vector reader then returns false,
        // yet it still applies the items, as the next check shows.
        EXPECT_EQ(ApplyDifference(from, to, vectorReader), after.size() != before.size());
        EXPECT_EQ(vector, after);

        std::list<double> list(before.begin(), before.end());
        TStdContainerDeSerializer listReader(list, "p");
        EXPECT_TRUE(ApplyDifference(from, to, listReader));
        EXPECT_THAT(list, ElementsAreArray(after));
    }
}

TEST(SerializableNamedValue, OnlyATextForgivesTheKeyThatADifferenceOmits)
{
    using Number = TSerializableNamedValue<int>;
    Number number("n", 1);
    // The name is equal on both sides and so is missing from the difference. The read reports
    // that, but the new value is taken all the same.
    EXPECT_FALSE(ApplyDifference(number, Number("n", 2), number));
    EXPECT_EQ(ToXml(number), R"(<R name="n" value="2" />)");

    using Text = TSerializableNamedValue<Core::CCharString>;
    Text text("t", "a");
    EXPECT_TRUE(ApplyDifference(text, Text("t", "b"), text));
    // In a complete document a missing value is a failure even for a text. The new name is taken
    // and the old value stays.
    EXPECT_FALSE(FromXml(R"(<R name="u" />)", text));
    EXPECT_EQ(ToXml(text), R"(<R name="u" value="b" />)");
}

TEST(NamedAttributesSerializer, StoresASortedListAndAppliesDifferencesToIt)
{
    Containers::CNamedAttributes first;
    // Set in reverse order, so the document shows that the names are sorted.
    first.SetAttribute("c", "2");
    first.SetAttribute("b", "1");
    const std::string xml = R"(<R><namedValues itemCount="2">)"
                            R"(<item0 name="b" value="1" /><item1 name="c" value="2" /></namedValues></R>)";
    EXPECT_EQ(ToXml(CNamedAttributesSerializer(first)), xml);

    Containers::CNamedAttributes loaded;
    loaded.SetAttribute("stale", "x");
    CNamedAttributesDeSerializer reader(loaded);
    EXPECT_TRUE(FromXml(xml, reader));
    EXPECT_EQ(ToXml(CNamedAttributesSerializer(loaded)), xml);

    Containers::CNamedAttributes second = first;
    second.SetAttribute("a", "1");
    // The new name sorts first and moves the other two from items 0 and 1 to 1 and 2. The list
    // being read into has to equal the first one at this point, since the difference is relative
    // to it.
    EXPECT_TRUE(ApplyDifference(CNamedAttributesSerializer(first), CNamedAttributesSerializer(second), reader));
    EXPECT_EQ(ToXml(CNamedAttributesSerializer(loaded)), ToXml(CNamedAttributesSerializer(second)));

    // The count promises two items and only one is there. The list ends up empty rather than half
    // filled.
    EXPECT_FALSE(FromXml(R"(<R><namedValues itemCount="2"><item0 name="b" value="1" /></namedValues></R>)", reader));
    EXPECT_EQ(loaded.GetCount(), 0);
}
} // namespace
} // namespace Nuvrel::Serialization
