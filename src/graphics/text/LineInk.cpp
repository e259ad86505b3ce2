#include "graphics/text/LineInk.h"

#include "graphics/Geometry.h"
#include "graphics/gdi/BitmapHandle.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/raster/DIBView.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Nuvrel::Graphics
{

namespace
{

/// A line up to this many bytes is drawn whole: that costs little, and needs nothing learnt.
constexpr std::size_t longestLineDrawnWhole = 256;

/// How many glyphs are drawn at either end of a longer line. Only the first few glyphs of a line can reach left of
/// its pen, and only the last few past its last glyph, however far they overhang.
constexpr std::size_t glyphsAtAnEnd = 16;

/// About what learning the advance of one glyph draws, in glyphs. A line that holds many glyphs whose advances are not
/// known yet, for its length, is cheaper to draw whole.
constexpr std::size_t glyphsDrawnToLearnAnAdvance = 8;

/// The advances of this many glyphs are learnt on one picture.
constexpr std::size_t glyphsLearntTogether = 16;

/// What the memory of each kind of answer may grow to. Past it, the answers are forgotten and found again as needed.
/// An answer that would take more than all of it is not kept.
constexpr std::size_t inkBytesKept = std::size_t{1} << 20;
constexpr std::size_t advanceBytesKept = std::size_t{1} << 18;

/// Roughly what an entry of a hash map takes beside its key and value.
constexpr std::size_t bytesOfAnEntry = 64;

constexpr int unknownAdvance = std::numeric_limits<int>::min();

/// The advances of 256 glyphs, by their last byte; unknownAdvance until each is learnt.
using CAdvances = std::array<int, 256>;

/// A glyph as a number: its byte, or its lead byte times 256 and its trail byte.
using CGlyphCode = std::uint16_t;

std::size_t GetByte(char character)
{
    return static_cast<unsigned char>(character);
}

CGlyphCode GetCode(std::string_view glyph)
{
    return static_cast<CGlyphCode>(glyph.size() == 1 ? GetByte(glyph[0]) : GetByte(glyph[0]) << 8 | GetByte(glyph[1]));
}

/// The font of a context as a key: every field of its description, so that fonts that differ in anything differ.
using CFontKey = std::array<char, sizeof(LOGFONTA)>;

CFontKey GetFontKey(HDC context)
{
    LOGFONTA font{};
    GetObjectA(GetCurrentObject(context, OBJ_FONT), sizeof(font), &font);
    CFontKey key;
    std::memcpy(key.data(), &font, key.size());
    return key;
}

/// Hashes a key of the caches as it stands, so that a text that is looked up need not be copied into a key first.
struct CKeyHash
{
    using is_transparent = void;

    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
};

template <class Value>
using TKeyedBy = std::unordered_map<std::string, Value, CKeyHash, std::equal_to<>>;

/// How the bytes of a text make its glyphs in the font of a context, as the system reads a text that it draws: by the
/// code page of the font's character set, each byte alone or, in the code pages of East Asia, a lead byte with the
/// byte after it.
class CGlyphReader
{
public:
    explicit CGlyphReader(HDC context)
    {
        const int charset = GetTextCharset(context);
        if (charset == SYMBOL_CHARSET)
        {
            return;
        }
        CHARSETINFO info{};
        if (charset == OEM_CHARSET)
        {
            codePage = CP_OEMCP;
        }
        else if (charset != DEFAULT_CHARSET &&
                 TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(charset)), &info, TCI_SRCCHARSET))
        {
            codePage = info.ciACP;
        }
        CPINFO page{};
        if (GetCPInfo(codePage, &page) && page.MaxCharSize > 1)
        {
            // Pairs of bytes that bound the ranges of lead bytes, up to a pair of zeros.
            for (std::size_t range = 0; range + 1 < MAX_LEADBYTES && page.LeadByte[range] != 0; range += 2)
            {
                for (std::size_t lead = page.LeadByte[range]; lead <= page.LeadByte[range + 1]; ++lead)
                {
                    leads.set(lead);
                }
            }
        }
    }

    /// True when the system reads every glyph of the text as this does: no lead byte ends it, and each pair of bytes
    /// is a character of the code page. Otherwise how the system reads it is its own.
    bool ReadsAsTheSystem(std::string_view text) const
    {
        return IsOneByteToAGlyph() || MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, text.data(),
                                                          static_cast<int>(text.size()), nullptr, 0) > 0;
    }

    bool IsOneByteToAGlyph() const { return leads.none(); }

    /// Calls the visitor with the code of each glyph of a text and where its bytes begin, in order.
    template <class Visitor>
    void ForEachGlyph(std::string_view text, Visitor&& visit) const
    {
        for (std::size_t at = 0; at < text.size();)
        {
            const std::size_t byte = GetByte(text[at]);
            if (leads[byte] && at + 1 < text.size())
            {
                visit(static_cast<CGlyphCode>(byte << 8 | GetByte(text[at + 1])), at);
                at += 2;
            }
            else
            {
                visit(static_cast<CGlyphCode>(byte), at++);
            }
        }
    }

    /// The bytes of the glyph at a place of a text where one begins.
    std::string_view GetGlyph(std::string_view text, std::size_t at) const
    {
        return text.substr(at, leads[GetByte(text[at])] && at + 1 < text.size() ? 2 : 1);
    }

    /// Where each of the first glyphs of a text begins, and each of its last; the text has more than both hold.
    template <std::size_t count>
    std::pair<std::array<std::size_t, count>, std::array<std::size_t, count>> FindEnds(std::string_view text) const
    {
        std::array<std::size_t, count> first;
        std::array<std::size_t, count> last;
        if (IsOneByteToAGlyph())
        {
            for (std::size_t index = 0; index < count; ++index)
            {
                first[index] = index;
                last[index] = text.size() - count + index;
            }
            return {first, last};
        }
        // Where a glyph begins is known only by reading from the start.
        std::size_t glyphs = 0;
        ForEachGlyph(text, [&](CGlyphCode, std::size_t at) {
            if (glyphs < count)
            {
                first[glyphs] = at;
            }
            last[glyphs++ % count] = at;
        });
        std::rotate(last.begin(), last.begin() + static_cast<std::ptrdiff_t>(glyphs % count), last.end());
        return {first, last};
    }

private:
    UINT codePage = CP_ACP;
    std::bitset<256> leads;
};

/// The advance that each glyph of a font is drawn with, as it is learnt: the glyphs of one byte together, and those
/// of two bytes by their lead byte, as the font's texts hold them.
class CFontAdvances
{
public:
    CFontAdvances() { single.fill(unknownAdvance); }

    /// The advance of a glyph of one byte.
    int GetOfByte(std::size_t byte) const { return single[byte]; }

    int Get(CGlyphCode code) const
    {
        if (code < single.size())
        {
            return single[code];
        }
        const std::size_t lead = code >> 8;
        return lead < paired.size() && paired[lead] ? (*paired[lead])[code & 0xFF] : unknownAdvance;
    }

    /// The memory that this takes.
    std::size_t GetBytes() const { return sizeof(*this) + paired.capacity() * sizeof(paired.front()) + pages; }

    /// The memory that learning the glyphs would add to it.
    std::size_t GetBytesToLearn(const std::vector<std::string_view>& glyphs) const
    {
        std::bitset<leadCount> added;
        for (const std::string_view glyph : glyphs)
        {
            const std::size_t lead = GetCode(glyph) >> 8;
            if (lead != 0 && (lead >= paired.size() || !paired[lead]))
            {
                added.set(lead);
            }
        }
        return added.none()
                   ? 0
                   : added.count() * sizeof(CAdvances) + (paired.empty() ? leadCount * sizeof(paired.front()) : 0);
    }

    void Set(CGlyphCode code, int advance)
    {
        if (code < single.size())
        {
            single[code] = advance;
            return;
        }
        paired.resize(leadCount);
        std::unique_ptr<CAdvances>& page = paired[code >> 8];
        if (!page)
        {
            page = std::make_unique<CAdvances>();
            page->fill(unknownAdvance);
            pages += sizeof(CAdvances);
        }
        (*page)[code & 0xFF] = advance;
    }

private:
    static constexpr std::size_t leadCount = 256;

    CAdvances single;
    std::vector<std::unique_ptr<CAdvances>> paired;
    std::size_t pages = 0;
};

/// Where a text of the given advances is drawn to find its ink: with room for ink far wider than the advances, on
/// either side of them.
struct CProbeCell
{
    explicit CProbeCell(const SIZE& extent)
        : margin(2 * extent.cy + 4), size(2 * extent.cx + 2 * margin, 2 * extent.cy), pen(margin, extent.cy / 2)
    {
    }

    int margin;
    C2DSize size;
    C2DPoint pen;
};

/// A black picture on which texts are drawn in white, in the font of a context and with the default alignment of
/// text, as every surface draws them.
class CInkProbe
{
public:
    CInkProbe(HDC context, const C2DSize& size)
        : bitmap(CreateDIBSectionOfSize(size, CDIB24BGRIterator::bitDepth)),
          probe(CreateMemoryContext(bitmap.get(), context))
    {
        if (probe)
        {
            SelectObject(probe.get(), GetCurrentObject(context, OBJ_FONT));
            SetBkMode(probe.get(), TRANSPARENT);
            SetTextColor(probe.get(), RGB(maxLevel, maxLevel, maxLevel));
        }
    }

    explicit operator bool() const { return probe != nullptr; }

    void Draw(const C2DPoint& pen, std::string_view text) const
    {
        TextOutA(probe.get(), pen.x, pen.y, text.data(), static_cast<int>(text.size()));
    }

    /// The columns that hold ink within a part of the picture, from the given pen; null where there is none.
    std::optional<CInkSpan> FindInk(const C2DRectangle& part, int pen) const
    {
        GdiFlush();
        const TDIBView<CDIB24BGRIterator> view(bitmap.get());
        // Only the columns outside the ink found so far are looked at.
        int left = part.GetRight();
        int right = part.x;
        for (int y = part.y; y < part.GetBottom(); ++y)
        {
            const auto row = view.GetRow(y);
            const auto inked = [&](int x) {
                const auto& pixel = row[static_cast<std::size_t>(x)];
                return pixel.red != 0 || pixel.green != 0 || pixel.blue != 0;
            };
            int x = part.x;
            while (x < left && !inked(x))
            {
                ++x;
            }
            left = x;
            x = part.GetRight();
            while (x > right && !inked(x - 1))
            {
                --x;
            }
            right = x;
        }
        if (left >= right)
        {
            return std::nullopt;
        }
        return CInkSpan{left - pen, right - pen};
    }

private:
    TGdiObject<HBITMAP> bitmap;
    DeviceContext probe;
};

/// The ink found for each font and line, and the advances learnt for each font, for the whole process.
///
/// Not for each thread: an object of a thread's own that has a destructor keeps the library loaded until that thread
/// ends, and a host's threads outlive the plug-in. All of it is used under the lock.
class CInkCache
{
public:
    std::mutex lock;

    /// The ink of a line of the font, drawn whole the first time.
    std::optional<CInkSpan> FindWholeLineInk(HDC context, std::string_view font, std::string_view line)
    {
        // The key of a short line is made where it costs nothing.
        std::array<char, sizeof(CFontKey) + longestLineDrawnWhole> shortKey;
        std::string longKey;
        std::string_view key;
        if (font.size() + line.size() <= shortKey.size())
        {
            std::copy(line.begin(), line.end(), std::copy(font.begin(), font.end(), shortKey.begin()));
            key = std::string_view(shortKey.data(), font.size() + line.size());
        }
        else
        {
            longKey.append(font).append(line);
            key = longKey;
        }
        const auto found = inks.find(key);
        if (found != inks.end())
        {
            return found->second;
        }
        const std::optional<CInkSpan> ink = DrawWholeLineToFindInk(context, line);
        if (MakeRoom(inks, inkBytes, inkBytesKept, key.size() + sizeof(ink) + bytesOfAnEntry))
        {
            inks.emplace(key, ink);
        }
        return ink;
    }

    /// The advances of a font, which stay where they are until the next call of this.
    CFontAdvances& GetAdvances(std::string_view font)
    {
        const auto found = advances.find(font);
        if (found != advances.end())
        {
            return *found->second;
        }
        auto added = std::make_unique<CFontAdvances>();
        MakeRoom(advances, advanceBytes, advanceBytesKept, font.size() + added->GetBytes() + bytesOfAnEntry);
        return *advances.emplace(font, std::move(added)).first->second;
    }

    /// Makes room for the given memory more in the advances of a font (of GetAdvances), forgetting those of the other
    /// fonts if need be. False when there is no room even then.
    bool MakeRoomForAdvances(std::string_view font, const CFontAdvances& kept, std::size_t bytes)
    {
        if (advanceBytes + bytes > advanceBytesKept)
        {
            std::erase_if(advances, [&](const auto& entry) { return entry.second.get() != &kept; });
            advanceBytes = font.size() + kept.GetBytes() + bytesOfAnEntry;
        }
        if (advanceBytes + bytes > advanceBytesKept)
        {
            return false;
        }
        advanceBytes += bytes;
        return true;
    }

private:
    /// Forgets all of a map when it has no room for what is needed. False when it would not have room even then.
    template <class Map>
    static bool MakeRoom(Map& map, std::size_t& used, std::size_t bound, std::size_t needed)
    {
        if (needed > bound)
        {
            return false;
        }
        if (used + needed > bound)
        {
            map.clear();
            used = 0;
        }
        used += needed;
        return true;
    }

    TKeyedBy<std::optional<CInkSpan>> inks;
    TKeyedBy<std::unique_ptr<CFontAdvances>> advances;
    std::size_t inkBytes = 0;
    std::size_t advanceBytes = 0;
};

CInkCache& GetInkCache()
{
    static CInkCache cache;
    return cache;
}

/// Learns the advances of the glyphs by drawing each twice beside itself, or beside a reference glyph when it leaves no
/// ink: the second copy lies one advance further. The reference must leave ink, which lies as given from its pen.
/// False when the system could not give a picture to draw on.
bool LearnAdvances(HDC context, const std::vector<std::string_view>& glyphs, std::string_view reference,
                   const CInkSpan& referenceInk, CFontAdvances& advances)
{
    TEXTMETRICA metrics{};
    GetTextMetricsA(context, &metrics);
    const CProbeCell cell(SIZE{2 * std::max(metrics.tmMaxCharWidth, metrics.tmAveCharWidth), metrics.tmHeight});
    enum ERegion
    {
        Alone,
        Twice,
        BesideTheReference,
        regionCount
    };
    for (std::size_t first = 0; first < glyphs.size(); first += glyphsLearntTogether)
    {
        const std::size_t count = std::min(glyphsLearntTogether, glyphs.size() - first);
        const CInkProbe probe(context, {regionCount * cell.size.width, static_cast<int>(count) * cell.size.height});
        if (!probe)
        {
            return false;
        }
        const auto regionOf = [&](std::size_t band, int region) {
            return C2DRectangle(region * cell.size.width, static_cast<int>(band) * cell.size.height, cell.size.width,
                                cell.size.height);
        };
        for (std::size_t band = 0; band < count; ++band)
        {
            const std::string glyph(glyphs[first + band]);
            const std::string texts[regionCount] = {glyph, glyph + glyph, glyph + std::string(reference)};
            for (int region = 0; region < regionCount; ++region)
            {
                probe.Draw(regionOf(band, region).GetOrigin() + C2DVector(cell.pen.x, cell.pen.y), texts[region]);
            }
        }
        for (std::size_t band = 0; band < count; ++band)
        {
            const auto inkOf = [&](int region) {
                const C2DRectangle part = regionOf(band, region);
                return probe.FindInk(part, part.x + cell.pen.x);
            };
            const std::optional<CInkSpan> alone = inkOf(Alone);
            const std::optional<CInkSpan> paired = alone ? inkOf(Twice) : inkOf(BesideTheReference);
            const int end = alone ? alone->right : referenceInk.right;
            advances.Set(GetCode(glyphs[first + band]), paired ? paired->right - end : 0);
        }
    }
    return true;
}

/// The glyphs at one end of a line, in order.
using CEndGlyphs = std::array<std::string_view, glyphsAtAnEnd>;

/// A glyph of the line that leaves ink, and its ink; looked for among the last glyphs, and then the first.
std::optional<std::pair<std::string_view, CInkSpan>> FindReferenceGlyph(HDC context, CInkCache& cache,
                                                                        std::string_view font, const CEndGlyphs& head,
                                                                        const CEndGlyphs& tail)
{
    for (const auto* end : {&tail, &head})
    {
        for (auto glyph = end->rbegin(); glyph != end->rend(); ++glyph)
        {
            if (const auto ink = cache.FindWholeLineInk(context, font, *glyph))
            {
                return std::pair(*glyph, *ink);
            }
        }
    }
    return std::nullopt;
}

/// The glyphs of the line whose advances are not known, each once.
std::vector<std::string_view> FindUnknownGlyphs(std::string_view line, const CGlyphReader& reader,
                                                const CFontAdvances& advances)
{
    std::vector<std::string_view> unknown;
    if (reader.IsOneByteToAGlyph())
    {
        // The loop that long lines of most fonts take, as lean as it can be.
        std::bitset<256> seen;
        for (std::size_t at = 0; at < line.size(); ++at)
        {
            const std::size_t byte = GetByte(line[at]);
            if (!seen[byte] && advances.GetOfByte(byte) == unknownAdvance)
            {
                unknown.push_back(line.substr(at, 1));
            }
            seen[byte] = true;
        }
        return unknown;
    }
    std::bitset<std::size_t{1} << 16> seen;
    reader.ForEachGlyph(line, [&](CGlyphCode code, std::size_t at) {
        if (!seen[code] && advances.Get(code) == unknownAdvance)
        {
            unknown.push_back(reader.GetGlyph(line, at));
        }
        seen[code] = true;
    });
    return unknown;
}

int SumAdvances(std::string_view text, const CGlyphReader& reader, const CFontAdvances& advances)
{
    long long sum = 0;
    if (reader.IsOneByteToAGlyph())
    {
        for (const char glyph : text)
        {
            sum += advances.GetOfByte(GetByte(glyph));
        }
    }
    else
    {
        reader.ForEachGlyph(text, [&](CGlyphCode code, std::size_t) { sum += advances.Get(code); });
    }
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max() / 2));
}

/// The ink of a line whose glyphs the reader reads as the system does and whose unknown glyphs have room.
std::optional<CInkSpan> FindLongLineInk(HDC context, CInkCache& cache, std::string_view font,
                                        const CGlyphReader& reader, std::string_view line,
                                        const std::vector<std::string_view>& unknown, CFontAdvances& advances)
{
    const auto [firstGlyphs, lastGlyphs] = reader.FindEnds<glyphsAtAnEnd>(line);
    CEndGlyphs headGlyphs;
    CEndGlyphs tailGlyphs;
    for (std::size_t index = 0; index < glyphsAtAnEnd; ++index)
    {
        headGlyphs[index] = reader.GetGlyph(line, firstGlyphs[index]);
        tailGlyphs[index] = reader.GetGlyph(line, lastGlyphs[index]);
    }
    const std::string_view head = line.substr(0, firstGlyphs.back() + headGlyphs.back().size());
    const std::string_view tail = line.substr(lastGlyphs.front());

    const std::optional<CInkSpan> headInk = cache.FindWholeLineInk(context, font, head);
    const std::optional<CInkSpan> tailInk = cache.FindWholeLineInk(context, font, tail);
    const auto reference = FindReferenceGlyph(context, cache, font, headGlyphs, tailGlyphs);
    if (!reference)
    {
        // Neither end leaves any ink: the line is taken as reaching as far as it measures.
        return std::nullopt;
    }
    if (!LearnAdvances(context, unknown, reference->first, reference->second, advances))
    {
        return std::nullopt;
    }
    const int tailPen = SumAdvances(line.substr(0, line.size() - tail.size()), reader, advances);
    return CInkSpan{headInk ? headInk->left : 0,
                    tailInk ? tailPen + tailInk->right : tailPen + SumAdvances(tail, reader, advances)};
}

} // namespace

SIZE GetTextAdvances(HDC context, std::string_view text)
{
    SIZE extent{};
    GetTextExtentPoint32A(context, text.data(), static_cast<int>(text.size()), &extent);
    return extent;
}

std::optional<CInkSpan> DrawWholeLineToFindInk(HDC context, std::string_view line)
{
    const CProbeCell cell(GetTextAdvances(context, line));
    const CInkProbe probe(context, cell.size);
    if (!probe)
    {
        return std::nullopt;
    }
    probe.Draw(cell.pen, line);
    return probe.FindInk({{0, 0}, cell.size}, cell.pen.x);
}

std::optional<CInkSpan> FindLineInk(HDC context, std::string_view line)
{
    CInkCache& cache = GetInkCache();
    const std::lock_guard guard(cache.lock);
    const CFontKey fontKey = GetFontKey(context);
    const std::string_view font(fontKey.data(), fontKey.size());
    if (line.size() <= longestLineDrawnWhole)
    {
        return cache.FindWholeLineInk(context, font, line);
    }
    const CGlyphReader reader(context);
    if (reader.ReadsAsTheSystem(line))
    {
        CFontAdvances& advances = cache.GetAdvances(font);
        const std::vector<std::string_view> unknown = FindUnknownGlyphs(line, reader, advances);
        if (line.size() > unknown.size() * glyphsDrawnToLearnAnAdvance &&
            cache.MakeRoomForAdvances(font, advances, advances.GetBytesToLearn(unknown)))
        {
            return FindLongLineInk(context, cache, font, reader, line, unknown, advances);
        }
    }
    return cache.FindWholeLineInk(context, font, line);
}

} // namespace Nuvrel::Graphics
