/*
 * Pins down the edge cases of the text helpers: null input, the start argument of the searches and
 * the reach of case folding.
 */
#include "foundation/text/TextUtilities.h"

#include <gtest/gtest.h>

namespace Nuvrel::Core
{
namespace
{
TEST(TextUtilities, NullTextHoldsNothingAndEqualsOnlyNull)
{
    EXPECT_EQ(SafeStrLen(nullptr), 0);
    // A null text does not even hold the terminator that an empty one would have.
    EXPECT_EQ(FindChar(nullptr, '\0'), notFound);
    EXPECT_EQ(FindCharReverse(nullptr, '\0'), notFound);
    EXPECT_EQ(FindString(nullptr, "a"), notFound);
    EXPECT_EQ(FindString("a", nullptr), notFound);
    EXPECT_TRUE(StringsEqual(nullptr, nullptr));
    EXPECT_FALSE(StringsEqual(nullptr, ""));
}

TEST(TextUtilities, ReverseSearchFromZeroCoversTheWholeText)
{
    // A start of 0 stands for the end of the text, so the 'a' at 3 is found; from 1 the search
    // goes down to the one at 0.
    EXPECT_EQ(FindCharReverse("abca", 'a', 0), 3);
    EXPECT_EQ(FindCharReverse("abca", 'a', 1), 0);
}

TEST(TextUtilities, SpanIsACountThatCannotStartAtTheEnd)
{
    // The count begins at the start index: from 1, "bc" comes before the '.', which gives 2.
    EXPECT_EQ(SpanExcluding("abc.d", ".#", 1), 2);
    EXPECT_EQ(SpanExcluding("abc", ".#"), 3);
    EXPECT_EQ(SpanExcluding("abc", ".#", 3), notFound);
}

TEST(TextUtilities, IgnoringCaseFoldsOnlyAsciiLetters)
{
    EXPECT_TRUE(EqualsIgnoringCase("Skin.XML", "skin.xml"));
    EXPECT_FALSE(EqualsIgnoringCase("skin", "skins"));
    EXPECT_FALSE(EqualsIgnoringCase("[", "{"));
    EXPECT_FALSE(EqualsIgnoringCase("\xC9", "\xE9"));
}
} // namespace
} // namespace Nuvrel::Core
