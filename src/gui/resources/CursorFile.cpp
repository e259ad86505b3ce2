#include "gui/resources/CursorFile.h"

#include "foundation/system/windows/Win32.h"
#include "graphics/images/PNGReader.h"

#include <cstring>
#include <optional>

namespace Nuvrel::GUI
{
namespace
{

// The layouts of the files, as the system's headers do not declare them.

#pragma pack(push, 1)
struct CIconDirectory
{
    WORD reserved;
    WORD type;
    WORD count;
};

struct CIconDirectoryEntry
{
    BYTE width;
    BYTE height;
    BYTE colorCount;
    BYTE reserved;
    WORD planesOrHotSpotX;
    WORD bitCountOrHotSpotY;
    DWORD length;
    DWORD offset;
};

struct CChunkHeader
{
    char id[4];
    DWORD length;
};

struct CAnimationHeader
{
    DWORD length;
    DWORD frames;
    DWORD steps;
    DWORD width;
    DWORD height;
    DWORD bitCount;
    DWORD planes;
    DWORD rate;
    DWORD flags;
};
#pragma pack(pop)

constexpr WORD iconType = 1;
constexpr WORD cursorType = 2;
constexpr int largestSide = 256;
constexpr DWORD mostFrames = 1024;
constexpr DWORD framesAreIcons = 1;
constexpr DWORD hasSequence = 2;
constexpr std::string_view pngSignature = "\x89PNG\r\n\x1A\n";

template <class Record>
std::optional<Record> ReadAt(std::string_view bytes, std::size_t offset)
{
    if (offset > bytes.size() || bytes.size() - offset < sizeof(Record))
    {
        return std::nullopt;
    }
    Record record;
    std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

/// The bytes from `offset` on, `length` of them; nothing if they do not all lie inside.
std::optional<std::string_view> Slice(std::string_view bytes, std::uint64_t offset, std::uint64_t length)
{
    if (offset > bytes.size() || length > bytes.size() - offset)
    {
        return std::nullopt;
    }
    return bytes.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

std::uint64_t GetRowLength(std::uint64_t width, std::uint64_t bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

/// A picture of one image of an icon file: a header, a palette for up to 8 bits, the colours and the AND mask.
bool IsSoundBitmap(std::string_view image)
{
    const std::optional header = ReadAt<BITMAPINFOHEADER>(image, 0);
    if (!header || header->biSize < sizeof *header || header->biPlanes != 1 || header->biCompression != BI_RGB)
    {
        return false;
    }
    // The height counts the colours and the mask, one above the other.
    const LONG width = header->biWidth;
    const LONG height = header->biHeight / 2;
    const WORD bitCount = header->biBitCount;
    const bool knownDepth = bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
    if (!knownDepth || width <= 0 || width > largestSide || height <= 0 || height > largestSide ||
        header->biHeight % 2 != 0)
    {
        return false;
    }
    const std::uint64_t paletteSize = bitCount <= 8 ? std::uint64_t{1} << bitCount : 0;
    if (header->biClrUsed > paletteSize)
    {
        return false;
    }
    const std::uint64_t colors = header->biClrUsed != 0 ? header->biClrUsed : paletteSize;
    const std::uint64_t needed = std::uint64_t{header->biSize} + colors * sizeof(RGBQUAD) +
                                 (GetRowLength(width, bitCount) + GetRowLength(width, 1)) * height;
    return needed <= image.size();
}

bool IsSoundPicture(std::string_view image)
{
    return image.starts_with(pngSignature) ? Graphics::ReadPNG(image) != nullptr : IsSoundBitmap(image);
}

/// A .cur or .ico file: a directory of at least one image, each of which lies inside and is sound.
bool IsSoundIconFile(std::string_view file)
{
    const std::optional directory = ReadAt<CIconDirectory>(file, 0);
    if (!directory || directory->reserved != 0 || (directory->type != iconType && directory->type != cursorType) ||
        directory->count == 0)
    {
        return false;
    }
    for (std::size_t index = 0; index < directory->count; ++index)
    {
        const std::optional entry =
            ReadAt<CIconDirectoryEntry>(file, sizeof(CIconDirectory) + index * sizeof(CIconDirectoryEntry));
        const std::optional image = entry ? Slice(file, entry->offset, entry->length) : std::nullopt;
        if (!image || !IsSoundPicture(*image))
        {
            return false;
        }
    }
    return true;
}

bool HasId(const CChunkHeader& chunk, std::string_view id)
{
    return std::string_view(chunk.id, sizeof chunk.id) == id;
}

/// Calls `visit(header, data)` for each chunk of a RIFF list in turn, while it says true. False if a chunk does not
/// lie inside or `visit` said false.
template <class Visit>
bool ForEachChunk(std::string_view list, Visit visit)
{
    for (std::size_t offset = 0; offset < list.size();)
    {
        const std::optional chunk = ReadAt<CChunkHeader>(list, offset);
        const std::optional data = chunk ? Slice(list, offset + sizeof *chunk, chunk->length) : std::nullopt;
        if (!data || !visit(*chunk, *data))
        {
            return false;
        }
        // Chunks start on even offsets; the padding of the last may be missing.
        offset += sizeof *chunk + chunk->length + chunk->length % 2;
    }
    return true;
}

/// A list of steps, one frame number of 32 bits each.
std::optional<std::string_view> ReadSteps(std::string_view data, DWORD steps)
{
    return data.size() == std::uint64_t{steps} * sizeof(DWORD) ? std::optional(data) : std::nullopt;
}

/// A RIFF "ACON": a header, one list of frames that are icon files, and the optional lists of rates and steps.
bool IsSoundAnimatedCursor(std::string_view file)
{
    const std::optional riff = ReadAt<CChunkHeader>(file, 0);
    const std::optional content = riff ? Slice(file, sizeof *riff, riff->length) : std::nullopt;
    if (!content || !HasId(*riff, "RIFF") || !content->starts_with("ACON"))
    {
        return false;
    }

    std::optional<CAnimationHeader> header;
    std::optional<std::string_view> sequence;
    bool hasRates = false;
    DWORD frames = 0;
    bool afterOddFrame = false;
    const auto visitFrame = [&frames, &afterOddFrame](const CChunkHeader& chunk, std::string_view data) {
        // The system's loader steps from frame to frame without the padding byte after an odd length, so it would look
        // for a frame after an odd one a byte early, in bytes that were never checked.
        if (afterOddFrame)
        {
            return false;
        }
        afterOddFrame = chunk.length % 2 != 0;
        ++frames;
        return HasId(chunk, "icon") && IsSoundIconFile(data);
    };
    const auto visit = [&](const CChunkHeader& chunk, std::string_view data) {
        if (HasId(chunk, "anih"))
        {
            header = header ? std::nullopt : ReadAt<CAnimationHeader>(data, 0);
            return header && header->length == sizeof *header;
        }
        // What the header counts comes after it; other chunks, such as a list of names, may stand anywhere.
        if (HasId(chunk, "LIST") && data.starts_with("fram"))
        {
            return header && frames == 0 && ForEachChunk(data.substr(4), visitFrame) && frames > 0;
        }
        if (HasId(chunk, "rate"))
        {
            hasRates = header && !hasRates && ReadSteps(data, header->steps);
            return hasRates;
        }
        if (HasId(chunk, "seq "))
        {
            sequence = header && !sequence ? ReadSteps(data, header->steps) : std::nullopt;
            return sequence.has_value();
        }
        return true;
    };
    if (!ForEachChunk(content->substr(4), visit) || !header || (header->flags & framesAreIcons) == 0 ||
        header->frames != frames || frames > mostFrames || header->steps == 0 || header->steps > mostFrames ||
        ((header->flags & hasSequence) != 0) != sequence.has_value())
    {
        return false;
    }
    if (!sequence)
    {
        return header->steps == frames;
    }
    for (std::size_t step = 0; step < header->steps; ++step)
    {
        if (ReadAt<DWORD>(*sequence, step * sizeof(DWORD)).value_or(frames) >= frames)
        {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsSoundCursorFile(std::string_view file)
{
    return file.size() <= maxCursorFileBytes && (IsSoundIconFile(file) || IsSoundAnimatedCursor(file));
}

} // namespace Nuvrel::GUI
