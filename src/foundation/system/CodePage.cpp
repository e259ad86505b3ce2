/*
 * Checks UTF-8 one sequence at a time: the lead byte sets the length and the bounds of the second
 * byte, and later bytes need only be continuation bytes.
 */
#include "foundation/system/CodePage.h"

namespace Nuvrel::System
{
bool IsValidUtf8(std::string_view text)
{
    for (std::size_t index = 0; index < text.size();)
    {
        const auto lead = static_cast<unsigned char>(text[index]);
        if (lead < 0x80)
        {
            ++index;
            continue;
        }
        // The lead byte tells the length, and the range that the second byte must fall in.
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            // 0xE0 0x80 would start a long form, and 0xED 0xA0 a surrogate.
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        }
        // The length stays 0 for a stray continuation byte and for 0xC0, 0xC1 and 0xF5 upwards.
        // The second test keeps the loop inside the text: 0xE9 as the last byte needs three and
        // has one.
        if (length == 0 || text.size() - index < length)
            return false;
        for (std::size_t next = 1; next < length; ++next)
        {
            const auto byte = static_cast<unsigned char>(text[index + next]);
            if (byte < (next == 1 ? low : 0x80) || byte > (next == 1 ? high : 0xBF))
                return false;
        }
        index += length;
    }
    return true;
}
} // namespace Nuvrel::System
