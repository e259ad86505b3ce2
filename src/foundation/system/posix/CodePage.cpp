/*
 * Converts text between UTF-8 and Windows-1252 by hand, one character at a time. Both directions
 * go through a code point: a byte or a UTF-8 sequence is decoded to one, which is then encoded the
 * other way. One table of 32 entries serves both, read by index towards UTF-8 and searched by
 * value towards the code page.
 */
#include "foundation/system/CodePage.h"

#include <algorithm>
#include <array>

namespace Nuvrel::System
{
namespace
{
/// Windows-1252 differs from Latin-1 only in these 32 bytes. The five that it leaves free stand for themselves, as on
/// Windows.
constexpr std::array<char32_t, 32> highControls{0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr unsigned char firstHighControl = 0x80;

// Three bytes are the longest form here, which is enough for characters up to 0xFFFF; the table's
// largest is 0x2122.
void AppendUtf8(std::string& text, char32_t character)
{
    if (character < 0x80)
    {
        text += static_cast<char>(character);
    }
    else if (character < 0x800)
    {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xE0 | (character >> 12));
        text += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

// A value from 0x80 to 0x9F is not copied but looked up, so 0x81 gives 0x81, while 0x80, which the
// table lacks, gives a question mark.
char ToAnsi(char32_t character)
{
    if (character < firstHighControl || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    const auto* const found = std::ranges::find(highControls, character);
    return found == highControls.end() ? '?' : static_cast<char>(firstHighControl + (found - highControls.begin()));
}
} // namespace

std::string AnsiToUtf8(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (const char byte : text)
    {
        const auto code = static_cast<unsigned char>(byte);
        const bool isHighControl = code >= firstHighControl && code < firstHighControl + highControls.size();
        AppendUtf8(result, isHighControl ? highControls[code - firstHighControl] : char32_t{code});
    }
    return result;
}

std::string Utf8ToAnsi(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[index]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the lead byte: 0xE2 0x82 0xAC has length 3, so 0xE2 & 0x0F is
        // 2, and the next two bytes make it 0x82 and then 0x20AC, which ToAnsi turns into 0x80.
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t next = 1; next < length && index + next < text.size(); ++next)
            character = (character << 6) | (static_cast<unsigned char>(text[index + next]) & 0x3F);
        result += ToAnsi(character);
        index += length;
    }
    return result;
}
} // namespace Nuvrel::System
