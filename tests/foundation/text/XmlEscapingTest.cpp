/*
 * Checks XmlEscape and XmlUnescape against tables of pairs, then sends each byte but zero through
 * both. Null gives an empty text in either direction.
 */
#include "foundation/text/XmlEscaping.h"

#include <gtest/gtest.h>

namespace Nuvrel::Core
{
namespace
{
using Case = std::pair<const char*, const char*>;

TEST(XmlEscaping, EscapesMarkupAndControlsButPassesHexReferences)
{
    // An ampersand before "#x" is kept even if the reference is incomplete, so a hexadecimal
    // reference is not escaped twice. A decimal one is, as "&#65;" shows.
    const Case cases[] = {{"a<b & c>\"'", "a&lt;b &amp; c&gt;&quot;&apos;"},
                          {"\t\n\xE9", "&#x09;&#x0A;\xE9"},
                          {"&#x41;<", "&#x41;&lt;"},
                          {"&#x41<", "&#x41&lt;"},
                          {"&#x", "&#x"},
                          {"&#65;", "&amp;#65;"},
                          {nullptr, ""}};
    for (const auto& [plain, escaped] : cases)
        EXPECT_EQ(XmlEscape(plain), escaped);
}

TEST(XmlEscaping, UnescapeDropsLoneAmpersandsAndStopsAtMalformedNumbers)
{
    // 321 is cut to one byte: 321 - 256 = 65, which is 'A'. A wrong digit, an upper-case X, a
    // missing semicolon or the value zero ends the result at that point.
    const Case cases[] = {{"&lt;&#65;&#x4a;&#x4B;", "<AJK"},
                          {"&amp;lt;", "&lt;"},
                          {"&#321;", "A"},
                          {"a&b&LT;&", "abLT;"},
                          {"a&#", "a#"},
                          {"x&#1a;y", "x"},
                          {"x&#X41;y", "x"},
                          {"x&#x41", "x"},
                          {"x&#0;y", "x"},
                          {nullptr, ""}};
    for (const auto& [escaped, plain] : cases)
        EXPECT_EQ(XmlUnescape(escaped), plain);
}

TEST(XmlEscaping, EveryByteComesBack)
{
    CCharString text;
    // Starts at 1 because a zero byte would end the C string given to XmlUnescape.
    for (int byte = 1; byte < 256; ++byte)
        text += static_cast<char>(byte);

    EXPECT_EQ(XmlUnescape(XmlEscape(text).GetCString()), text);
}
} // namespace
} // namespace Nuvrel::Core
