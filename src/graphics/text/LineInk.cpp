#include "graphics/text/LineInk.h"

#include "graphics/Geometry.h"
#include "graphics/gdi/BitmapHandle.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/raster/DIBView.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace Nuvrel::Graphics
{

namespace
{

/// A line up to this long is drawn whole: that costs little, and needs nothing learnt.
constexpr std::size_t longestLineDrawnWhole = 256;

/// How many glyphs are drawn at either end of a longer line. Only the first few glyphs of a line can reach left of
/// its pen, and only the last few past its last glyph, however far they overhang.
constexpr std::size_t glyphsAtAnEnd = 16;

/// About what learning the advance of one glyph draws, in glyphs. A line that holds many glyphs whose advances are not
/// known yet, for its length, is cheaper to draw whole.
constexpr std::size_t glyphsDrawnToLearnAnAdvance = 8;

/// The advances of this many glyphs are learnt on one picture.
constexpr std::size_t glyphsLearntTogether = 16;

/// What the memory of each kind of answer may grow to. Past it, they are all forgotten and found again as needed.
constexpr std::size_t inkBytesKept = std::size_t{1} << 20;
constexpr std::size_t advanceBytesKept = std::size_t{1} << 18;

/// Roughly what an entry of a hash map takes beside its key and value.
constexpr std::size_t bytesOfAnEntry = 64;

constexpr int unknownAdvance = std::numeric_limits<int>::min();

/// The advance that each glyph of a font is drawn with, by its byte; unknownAdvance until it is learnt.
using CAdvances = std::array<int, 256>;

std::size_t GetByte(char character)
{
    return static_cast<unsigned char>(character);
}

/// The font of a context as a key: every field of its description, so that fonts that differ in anything differ.
std::string GetFontKey(HDC context)
{
    LOGFONTA font{};
    GetObjectA(GetCurrentObject(context, OBJ_FONT), sizeof(font), &font);
    return {reinterpret_cast<const char*>(&font), sizeof(font)};
}

/// True when each byte of a text is a glyph of its own, as it is in every code page but those of East Asia.
bool IsOneByteToAGlyph(HDC context)
{
    const int charset = GetTextCharset(context);
    CHARSETINFO info{};
    UINT codePage = CP_ACP;
    if (charset != DEFAULT_CHARSET &&
        TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<UINT_PTR>(charset)), &info, TCI_SRCCHARSET))
    {
        codePage = info.ciACP;
    }
    CPINFO page{};
    return charset == SYMBOL_CHARSET || !GetCPInfo(codePage, &page) || page.MaxCharSize == 1;
}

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
    std::optional<CInkSpan> FindWholeLineInk(HDC context, const std::string& font, std::string_view line)
    {
        std::string key = font;
        key.append(line);
        const auto found = inks.find(key);
        if (found != inks.end())
        {
            return found->second;
        }
        const std::optional<CInkSpan> ink = DrawWholeLineToFindInk(context, line);
        MakeRoom(inks, inkBytes, inkBytesKept, key.size() + sizeof(ink) + bytesOfAnEntry);
        inks.emplace(std::move(key), ink);
        return ink;
    }

    /// The advances of a font, which stay where they are until the next call of this.
    CAdvances& GetAdvances(const std::string& font)
    {
        const auto found = advances.find(font);
        if (found != advances.end())
        {
            return found->second;
        }
        MakeRoom(advances, advanceBytes, advanceBytesKept, font.size() + sizeof(CAdvances) + bytesOfAnEntry);
        CAdvances unknown;
        unknown.fill(unknownAdvance);
        return advances.emplace(font, unknown).first->second;
    }

private:
    template <class Map>
    static void MakeRoom(Map& map, std::size_t& used, std::size_t bound, std::size_t needed)
    {
        if (used + needed > bound)
        {
            map.clear();
            used = 0;
        }
        used += needed;
    }

    std::unordered_map<std::string, std::optional<CInkSpan>> inks;
    std::unordered_map<std::string, CAdvances> advances;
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
bool LearnAdvances(HDC context, const std::vector<char>& glyphs, char reference, const CInkSpan& referenceInk,
                   CAdvances& advances)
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
            const char glyph = glyphs[first + band];
            const std::string texts[regionCount] = {{glyph}, {glyph, glyph}, {glyph, reference}};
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
            advances[GetByte(glyphs[first + band])] = paired ? paired->right - end : 0;
        }
    }
    return true;
}

/// A glyph of the line that leaves ink, and its ink; looked for among the last glyphs, and then the first.
std::optional<std::pair<char, CInkSpan>> FindReferenceGlyph(HDC context, CInkCache& cache, const std::string& font,
                                                            std::string_view head, std::string_view tail)
{
    for (const std::string_view end : {tail, head})
    {
        for (auto glyph = end.rbegin(); glyph != end.rend(); ++glyph)
        {
            if (const auto ink = cache.FindWholeLineInk(context, font, std::string_view(&*glyph, 1)))
            {
                return std::pair(*glyph, *ink);
            }
        }
    }
    return std::nullopt;
}

/// The glyphs of the line whose advances are not known, each once.
std::vector<char> FindUnknownGlyphs(std::string_view line, const CAdvances& advances)
{
    std::bitset<256> seen;
    std::vector<char> unknown;
    for (const char glyph : line)
    {
        const std::size_t byte = GetByte(glyph);
        if (!seen[byte] && advances[byte] == unknownAdvance)
        {
            unknown.push_back(glyph);
        }
        seen[byte] = true;
    }
    return unknown;
}

int SumAdvances(std::string_view text, const CAdvances& advances)
{
    long long sum = 0;
    for (const char glyph : text)
    {
        sum += advances[GetByte(glyph)];
    }
    return static_cast<int>(std::clamp<long long>(sum, 0, std::numeric_limits<int>::max() / 2));
}

std::optional<CInkSpan> FindLongLineInk(HDC context, CInkCache& cache, const std::string& font, std::string_view line)
{
    const std::string_view head = line.substr(0, glyphsAtAnEnd);
    const std::string_view tail = line.substr(line.size() - glyphsAtAnEnd);
    const std::optional<CInkSpan> headInk = cache.FindWholeLineInk(context, font, head);
    const std::optional<CInkSpan> tailInk = cache.FindWholeLineInk(context, font, tail);
    const auto reference = FindReferenceGlyph(context, cache, font, head, tail);
    if (!reference)
    {
        // Neither end leaves any ink: the line is taken as reaching as far as it measures.
        return std::nullopt;
    }

    CAdvances& advances = cache.GetAdvances(font);
    if (!LearnAdvances(context, FindUnknownGlyphs(line, advances), reference->first, reference->second, advances))
    {
        return std::nullopt;
    }
    const int tailPen = SumAdvances(line.substr(0, line.size() - tail.size()), advances);
    return CInkSpan{headInk ? headInk->left : 0,
                    tailInk ? tailPen + tailInk->right : tailPen + SumAdvances(tail, advances)};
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
    const std::string font = GetFontKey(context);
    if (line.size() <= longestLineDrawnWhole || !IsOneByteToAGlyph(context) ||
        line.size() <= FindUnknownGlyphs(line, cache.GetAdvances(font)).size() * glyphsDrawnToLearnAnAdvance)
    {
        return cache.FindWholeLineInk(context, font, line);
    }
    return FindLongLineInk(context, cache, font, line);
}

} // namespace Nuvrel::Graphics
