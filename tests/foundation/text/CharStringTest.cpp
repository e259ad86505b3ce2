/*
 * Pins down the string class: its null and empty states, comparison, buffer growth, searching,
 * cutting, replacing and handing over of memory. Several tests check capacities and buffer
 * addresses as well as text, since callers can observe both. Out-of-range positions and null texts
 * appear throughout, because the class answers them with defined results.
 */
#include "foundation/text/CharString.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <unordered_map>

namespace Nuvrel::Core
{
namespace
{
using namespace std::literals;

// Typed as const char*, since a bare nullptr has a type of its own and might select another
// overload.
constexpr const char* nullText = nullptr;

TEST(CharString, NullAndEmptyReadAlikeButOnlyEmptyHasABuffer)
{
    const CCharString fromNull(nullText);
    const CCharString fromEmpty("");

    EXPECT_STREQ(fromNull.GetCString(), "");
    EXPECT_EQ(fromNull, fromEmpty);
    EXPECT_EQ(fromNull.GetCapacity(), 0);
    // Copying keeps the difference: a string without a buffer gives a copy without one. The empty
    // text owns 4 bytes, which hold at least its terminator.
    EXPECT_EQ(CCharString(fromNull).GetCapacity(), 0);
    EXPECT_EQ(fromEmpty.GetCapacity(), 4);
}

TEST(CharString, ComparesWithEveryKindOfTextByUnsignedBytes)
{
    const CCharString text = "abc";

    EXPECT_TRUE(text == "abc" && "abc" == text && text == "abc"s && "abc"sv == text);
    EXPECT_TRUE(text != "ab" && text != "ABC" && text != nullText && CCharString() == nullText);
    // Null sorts like the empty text, and a prefix comes before the longer text.
    EXPECT_TRUE(text < "abd" && "ab"s < text && text > nullText && text < CCharString("abcd"));
    // As unsigned bytes 0xE9 is 233 and follows 'a' at 97; where char is signed, a plain
    // comparison would put it first.
    EXPECT_TRUE(text.IsLess("\xE9"));
    EXPECT_FALSE(text.IsLess(text));
    EXPECT_TRUE(text.IsDifferent("abC"));
}

TEST(CharString, KeysContainersThatAreSearchedByOtherTexts)
{
    const std::map<CCharString, int, std::less<>> ordered{{"a", 1}, {"b", 2}};
    // Lookup by another text type needs a transparent hash and comparison, and the hash must give
    // equal texts the same value whatever type holds them.
    const std::unordered_map<CCharString, int, CTextHash, std::equal_to<>> hashed(ordered.begin(), ordered.end());

    EXPECT_EQ(ordered.find("b"sv)->second, 2);
    EXPECT_EQ(hashed.find("b")->second, 2);
    EXPECT_FALSE(hashed.contains("c"sv));
}

TEST(CharString, MovingHandsTheBufferOver)
{
    CCharString source = "moved";
    const char* buffer = source.GetCString();

    const CCharString target = std::move(source);
    // The moved-from string is empty and may be used again; nothing of "moved" remains in front of
    // the new text.
    source += "reused";

    // The same address shows that the buffer changed owner and was not copied.
    EXPECT_EQ(target.GetCString(), buffer);
    EXPECT_EQ(source, "reused");
}

TEST(CharString, GrowsByHalfAndShrinksOnlyWhenAllowedOrAssigned)
{
    CCharString text = "12345678";
    // Eight characters and the terminator need 9 bytes, rounded up to 12.
    EXPECT_EQ(text.GetCapacity(), 12);
    text += "9abc";
    // The text now needs 13 bytes, for which 16 would do; the surplus spares later appends a new
    // allocation.
    EXPECT_EQ(text.GetCapacity(), 20);
    text.Truncate(9);
    text.Set("12345");
    // Truncate() and Set() with shorter text keep the buffer. Below, Truncate() may shrink it, so
    // 4 characters plus terminator take 8, and assigning "1" fits it to 4.
    EXPECT_EQ(text.GetCapacity(), 20);
    text.Truncate(4, true);
    EXPECT_EQ(text.GetCapacity(), 8);
    EXPECT_EQ(text, "1234");
    text = "1";
    EXPECT_EQ(text.GetCapacity(), 4);
    text.Set(nullText);
    EXPECT_EQ(text.GetCapacity(), 0);
}

TEST(CharString, ReservedRoomKeepsTheTextAndSurvivesAppending)
{
    CCharString text = "a longer text";
    // Asks for less room than the text needs, with shrinking allowed; the text must still survive
    // whole.
    text.Reserve(2, true);
    EXPECT_STREQ(text.GetCString(), "a longer text");

    text.Clear();
    text.Reserve(256);
    // The newly reserved buffer has to be terminated, or reading it here would run into unset
    // memory.
    EXPECT_STREQ(text.GetCString(), "");
    text.Append("a");
    text.AppendChars("bcd", 2);
    EXPECT_STREQ(text.GetCString(), "abc");
    EXPECT_GT(text.GetCapacity(), 256);
}

TEST(CharString, TakesItsOwnTextAsAnArgument)
{
    CCharString text = "abc";
    text.Append(text);
    EXPECT_EQ(text, "abcabc");
    // Each argument from here on points into the string being changed, so it must be read before
    // the buffer is moved or overwritten. "bc", from index 4, goes in at 1: a + bc + bcabc.
    text.Insert(text.GetCharPointer(4), 1);
    EXPECT_EQ(text, "abcbcabc");
    // Both ends are included: indices 5 and 6 of "abcbcabc" are a and b.
    text.GetSubstring(5, 6, text);
    EXPECT_EQ(text, "ab");
    text.Format("%s-%s", text.GetCString(), text.GetCString());
    EXPECT_EQ(text, "ab-ab");
    // Pattern and replacement are both gone from under a careless loop here, as the replacement is
    // the text itself: ab + ab-ab + ab.
    text.ReplaceAll("-", text);
    EXPECT_EQ(text, "abab-abab");
    text = text.GetCharPointer(8);
    EXPECT_EQ(text, "b");
}

TEST(CharString, SearchesIncludeTheNulAndRefuseStartsOutside)
{
    const CCharString text = "abca";

    EXPECT_EQ(text.Find('a', 1), 3);
    // The terminator counts as a character at index 4, the length. A start there is valid; 5 lies
    // outside.
    EXPECT_EQ(text.Find('\0'), 4);
    EXPECT_EQ(text.Find('\0', 5), notFound);
    EXPECT_EQ(text.FindReverse('a'), 3);
    EXPECT_EQ(text.FindReverse('a', 2), 0);
    EXPECT_EQ(text.FindReverse('c', 0), notFound);
    EXPECT_EQ(text.FindString("ca", 1), 2);
    EXPECT_EQ(text.FindString("", 4), notFound);
    // Counts the characters before the next 'a', starting at index 1: b and c. Starting on the
    // terminator gives 0, which differs from the notFound of a start outside.
    EXPECT_EQ(text.SpanExcluding("a", 1), 2);
    EXPECT_EQ(text.SpanExcluding("a", 4), 0);
    EXPECT_EQ(text.SpanExcluding("a", 5), notFound);
    EXPECT_STREQ(text.GetCharPointer(4), "");
    EXPECT_EQ(text.GetCharPointer(5), nullptr);
}

TEST(CharString, CutsAreClampedToTheText)
{
    const CCharString hello = "hello";
    EXPECT_EQ(hello.GetSubstring(1, INT_MAX), "ello");
    // A negative start is raised to 0, leaving indices 0 and 1.
    EXPECT_EQ(hello.GetSubstring(-3, 1), "he");
    EXPECT_EQ(hello.GetSubstring(5, 9), "");
    EXPECT_EQ(hello.GetSubstring(3, 2), "");

    CCharString text;
    text.SetLeft(hello, 10);
    text.Truncate(5);
    // The text has 5 characters, so position 6 is outside and the insertion is ignored, whereas
    // position 5 appends.
    text.Insert("x", 6);
    text.Insert("!", 5);
    EXPECT_EQ(text, "hello!");
    text.SetLeft(hello, 2);
    EXPECT_EQ(text, "he");
    text.Truncate(-5);
    EXPECT_EQ(text, "");
}

TEST(CharString, ReplacesLeftToRightWithoutOverlaps)
{
    const struct
    {
        const char* text;
        const char* pattern;
        const char* replacement;
        int occurrences;
        const char* afterFirst;
        const char* afterAll;
    } cases[] = {{"aaa", "aa", "b", 1, "ba", "ba"},
                 {"aaa", "a", nullText, 3, "aa", ""},
                 {"a-a.", "a", "aa", 2, "aa-a.", "aa-aa."},
                 {"abc", "", "x", 0, "abc", "abc"},
                 {"abc", "d", "x", 0, "abc", "abc"}};

    // In "aaa" the pattern "aa" matches once and the search goes on behind it, giving "ba".
    // Replacing a by aa shows that inserted text is not searched again, which would never end. An
    // empty pattern matches nothing.
    for (const auto& test : cases)
    {
        CCharString first = test.text;
        CCharString all = test.text;
        EXPECT_EQ(all.CountOccurrences(test.pattern), test.occurrences);
        EXPECT_EQ(first.ReplaceFirst(test.pattern, test.replacement), test.occurrences > 0);
        EXPECT_EQ(all.ReplaceAll(test.pattern, test.replacement), test.occurrences);
        EXPECT_STREQ(first.GetCString(), test.afterFirst);
        EXPECT_STREQ(all.GetCString(), test.afterAll);
    }
}

TEST(CharString, FormatMakesItsOwnRoom)
{
    const std::string name(5000, 'n');
    EXPECT_EQ(CCharString::Formatted("line %d: %s", 12, name.c_str()), "line 12: " + name);
}

TEST(CharString, ChangingCaseLeavesHighBytesAlone)
{
    // 0xE9 and 0xFF are letters in some code pages; changing them would also damage UTF-8 text.
    CCharString text = "aZ\xE9\xFF";
    text.MakeUpper();
    EXPECT_EQ(text, "AZ\xE9\xFF");
    text.MakeLower();
    EXPECT_EQ(text, "az\xE9\xFF");
}

TEST(CharString, BufferIsHandedOutAndTakenOver)
{
    CCharString text = "abc";
    // The constructor takes over the duplicate's memory, so `copy` stays valid when `text` gives
    // its own buffer away.
    CCharString copy(text.Duplicate());
    std::unique_ptr<char[]> buffer = text.Detach();
    const char* address = buffer.get();
    EXPECT_EQ(text.GetCapacity(), 0);

    text.Attach(std::move(buffer));
    // Attach() adopts the memory as it is; the caller no longer owns it.
    EXPECT_EQ(text.GetCString(), address);
    EXPECT_EQ("<" + text + copy + ">"s, "<abcabc>");

    copy.Clear();
    // Duplicate() supplies a terminated buffer even for an empty string, while Detach() returns
    // null when there is none to give.
    EXPECT_STREQ(copy.Duplicate().get(), "");
    EXPECT_EQ(copy.Detach(), nullptr);
}
} // namespace
} // namespace Nuvrel::Core
