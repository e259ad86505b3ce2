#pragma once

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::Testing
{

/// A font whose character set takes two bytes a glyph, as in the code pages of East Asia: the code page of Japan. The
/// system here has none. It holds boxes that overhang their advances on either side, of varied widths, for ASCII, the
/// half-width katakana from 0xB1 to 0xB5, and the hiragana from 0x829F to 0x82BE, the katakana from 0x8340 to 0x837E
/// (whose second bytes are those of ASCII), 0x8140 (a space of their width) and three ideographs of two bytes.
///
/// The family is this process's while the object lives.
class CKanaFont
{
public:
    CKanaFont();
    ~CKanaFont();
    CKanaFont(const CKanaFont&) = delete;
    CKanaFont& operator=(const CKanaFont&) = delete;

    /// A new font of the family in its own character set, owned by the caller.
    HFONT Create(int height, bool italic = false) const;

private:
    HANDLE added;
};

} // namespace Nuvrel::Testing
