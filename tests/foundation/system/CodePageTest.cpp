/*
 * Tests the UTF-8 check and the conversion between UTF-8 and the single-byte code page.
 */
#include "foundation/system/CodePage.h"

#include <gtest/gtest.h>

namespace Nuvrel::System
{
namespace
{
TEST(CodePage, TellsWellFormedUtf8FromTheRest)
{
    // The invalid ones are a stray or unfinished sequence, a character encoded longer than
    // necessary (C0 80, E0 80 AF), a surrogate (ED A0 80) and a value above 10FFFF (F4 90 80 80).
    const std::pair<std::string_view, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xB5", true},
        {"Caf\xE9", false},
        {"\x80", false},
        {"\xE2\x82", false},
        {"\xC0\x80", false},
        {"\xE0\x80\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\xC3\xA9\xC3", false},
    };
    for (const auto& [text, valid] : cases)
    {
        EXPECT_EQ(IsValidUtf8(text), valid) << testing::PrintToString(std::string(text));
    }
}

TEST(CodePage, EveryByteSurvivesTheWayThroughUtf8)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
    {
        all += static_cast<char>(byte);
    }
    const std::string encoded = AnsiToUtf8(all);
    EXPECT_TRUE(IsValidUtf8(encoded));
    EXPECT_EQ(Utf8ToAnsi(encoded), all);
    EXPECT_EQ(AnsiToUtf8("Caf\xE9"), "Caf\xC3\xA9");
    // A character the code page lacks becomes one question mark, not one per byte.
    EXPECT_EQ(Utf8ToAnsi("\xE6\x97\xA5"), "?");
}
} // namespace
} // namespace Nuvrel::System
