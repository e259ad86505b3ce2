/*
 * Decides from its headers whether a BMP file is whole, without decoding pixels. IsCompleteBMP
 * reads both headers, works out how many bytes are left for the pixels, and has PixelsFit compare
 * that with what the picture needs. A read past the end gives nullopt, so a header cut short leads
 * to false.
 */
#include "graphics/images/BMPHeader.h"

#include "graphics/gdi/BitmapHandle.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace Nuvrel::Graphics
{

namespace
{

constexpr WORD signature = 'B' | ('M' << 8);

template <class Record>
std::optional<Record> ReadAt(std::string_view file, std::size_t offset)
{
    if (file.size() < offset + sizeof(Record))
    {
        return std::nullopt;
    }
    Record record;
    file.copy(reinterpret_cast<char*>(&record), sizeof record, offset);
    return record;
}

/// The oldest files have a shorter header, with 16-bit sizes; the newer ones only append to this one.
std::optional<BITMAPINFOHEADER> ReadInfoHeader(std::string_view file)
{
    constexpr std::size_t offset = sizeof(BITMAPFILEHEADER);
    const std::optional core = ReadAt<BITMAPCOREHEADER>(file, offset);
    if (!core || core->bcSize != sizeof *core)
    {
        return ReadAt<BITMAPINFOHEADER>(file, offset);
    }
    BITMAPINFOHEADER info{};
    // biCompression stays 0, which is BI_RGB, so PixelsFit works out the size from the dimensions.
    info.biSize = core->bcSize;
    info.biWidth = core->bcWidth;
    info.biHeight = core->bcHeight;
    info.biBitCount = core->bcBitCount;
    return info;
}

bool PixelsFit(const BITMAPINFOHEADER& info, std::uint64_t room)
{
    if (info.biCompression != BI_RGB && info.biCompression != BI_BITFIELDS)
    {
        return info.biSizeImage <= room;
    }
    // The height is negative in a top-down picture. Dividing the room avoids a product that could
    // overflow: 10 pixels of 24 bits make a row of 32 bytes, so 100 rows need 3200.
    const std::uint64_t rows = std::llabs(info.biHeight);
    return rows > 0 && info.biWidth > 0 && GetDIBRowLength(info.biWidth, info.biBitCount) <= room / rows;
}

} // namespace

bool IsCompleteBMP(std::string_view file)
{
    const std::optional header = ReadAt<BITMAPFILEHEADER>(file, 0);
    const std::optional info = ReadInfoHeader(file);
    if (!header || !info || header->bfType != signature)
    {
        return false;
    }

    // Some writers leave the offset of the pixels at 0.
    const std::int64_t headersEnd = std::int64_t{sizeof *header} + info->biSize;
    // Signed, so that an offset beyond the end of the file gives a negative room.
    const std::int64_t room = std::ssize(file) - std::max<std::int64_t>(header->bfOffBits, headersEnd);
    return room >= 0 && PixelsFit(*info, room);
}

} // namespace Nuvrel::Graphics
