#include "graphics/images/BMPReader.h"

#include "graphics/gdi/BitmapHandle.h"
#include "graphics/gdi/DeviceContext.h"
#include "graphics/images/PictureLimits.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace Nuvrel::Graphics
{

namespace
{

constexpr WORD signature = 'B' | ('M' << 8);
constexpr std::size_t fileHeaderSize = sizeof(BITMAPFILEHEADER);
constexpr int deepestPalette = 8;
constexpr int maskCount = 3;

/// A BITMAPINFO with room for the masks or the longest colour table, whichever the header calls for.
struct CBitmapInfo
{
    BITMAPINFOHEADER header;
    std::array<RGBQUAD, 1 << deepestPalette> colors;
};

/// What a file says of its pixels, in the one form that GDI reads: the newer headers only append to this one.
struct CDescription
{
    CBitmapInfo info{};
    std::string_view pixels;
};

template <class Record>
std::optional<Record> ReadAt(std::string_view file, std::size_t offset)
{
    if (offset > file.size() || file.size() - offset < sizeof(Record))
    {
        return std::nullopt;
    }
    Record record;
    file.copy(reinterpret_cast<char*>(&record), sizeof record, offset);
    return record;
}

/// The oldest files have a shorter header, with 16-bit sizes and three bytes to a colour.
std::optional<BITMAPINFOHEADER> ReadInfoHeader(std::string_view file)
{
    const std::optional core = ReadAt<BITMAPCOREHEADER>(file, fileHeaderSize);
    if (core && core->bcSize == sizeof *core)
    {
        BITMAPINFOHEADER info{};
        info.biSize = core->bcSize;
        info.biWidth = core->bcWidth;
        info.biHeight = core->bcHeight;
        info.biPlanes = 1;
        info.biBitCount = core->bcBitCount;
        return info;
    }
    const std::optional info = ReadAt<BITMAPINFOHEADER>(file, fileHeaderSize);
    return info && info->biSize >= sizeof *info ? info : std::nullopt;
}

bool IsKnownLayout(const BITMAPINFOHEADER& info)
{
    switch (info.biCompression)
    {
    case BI_RGB:
        return info.biBitCount == 1 || info.biBitCount == 4 || info.biBitCount == 8 || info.biBitCount == 16 ||
               info.biBitCount == 24 || info.biBitCount == 32;
    case BI_BITFIELDS:
        return info.biBitCount == 16 || info.biBitCount == 32;
    case BI_RLE8:
        return info.biBitCount == 8 && info.biHeight > 0;
    case BI_RLE4:
        return info.biBitCount == 4 && info.biHeight > 0;
    default:
        return false;
    }
}

int GetColorCount(const BITMAPINFOHEADER& info)
{
    if (info.biBitCount > deepestPalette)
    {
        return 0;
    }
    const int longest = 1 << info.biBitCount;
    return info.biClrUsed == 0 || info.biClrUsed > static_cast<DWORD>(longest) ? longest
                                                                               : static_cast<int>(info.biClrUsed);
}

/// Reads the masks or the colour table that follow the header. Returns where they end, or nothing if they do not fit.
std::optional<std::size_t> ReadColors(std::string_view file, CBitmapInfo& info)
{
    const bool isCore = info.header.biSize == sizeof(BITMAPCOREHEADER);
    const std::size_t headersEnd = fileHeaderSize + info.header.biSize;
    if (info.header.biCompression == BI_BITFIELDS)
    {
        // A plain header is followed by the masks; the newer ones hold them in the same place.
        const auto masks = ReadAt<std::array<DWORD, maskCount>>(file, fileHeaderSize + sizeof info.header);
        if (!masks)
        {
            return std::nullopt;
        }
        std::copy(masks->begin(), masks->end(), reinterpret_cast<DWORD*>(info.colors.data()));
        return std::max(headersEnd, fileHeaderSize + sizeof info.header + sizeof *masks);
    }

    const int count = GetColorCount(info.header);
    const std::size_t entrySize = isCore ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    if (file.size() < headersEnd || (file.size() - headersEnd) / entrySize < static_cast<std::size_t>(count))
    {
        return std::nullopt;
    }
    for (int entry = 0; entry < count; ++entry)
    {
        const std::size_t offset = headersEnd + entry * entrySize;
        RGBQUAD& color = info.colors[entry];
        color = {static_cast<BYTE>(file[offset]), static_cast<BYTE>(file[offset + 1]),
                 static_cast<BYTE>(file[offset + 2]), 0};
    }
    info.header.biClrUsed = static_cast<DWORD>(count);
    return headersEnd + count * entrySize;
}

/// The bytes of the pixels, if the file holds all of them.
std::optional<std::string_view> FindPixels(std::string_view file, const BITMAPINFOHEADER& info, std::size_t start)
{
    if (start > file.size())
    {
        return std::nullopt;
    }
    const std::uint64_t room = file.size() - start;
    if (info.biCompression == BI_RLE8 || info.biCompression == BI_RLE4)
    {
        // The length of the codes is the only bound on their decoder.
        if (info.biSizeImage == 0 || info.biSizeImage > room)
        {
            return std::nullopt;
        }
        return file.substr(start, info.biSizeImage);
    }
    const std::uint64_t rows = info.biHeight < 0 ? -std::int64_t{info.biHeight} : info.biHeight;
    const std::uint64_t rowLength = GetDIBRowLength(info.biWidth, info.biBitCount);
    if (rows == 0 || rowLength > room / rows)
    {
        return std::nullopt;
    }
    return file.substr(start, rows * rowLength);
}

std::optional<CDescription> Describe(std::string_view file)
{
    const std::optional header = ReadAt<BITMAPFILEHEADER>(file, 0);
    const std::optional info = ReadInfoHeader(file);
    if (!header || !info || header->bfType != signature ||
        !IsPictureSizeAllowed(info->biWidth, std::abs(std::int64_t{info->biHeight})) || !IsKnownLayout(*info))
    {
        return std::nullopt;
    }

    CDescription description;
    description.info.header = *info;
    const std::optional colorsEnd = ReadColors(file, description.info);
    // An offset of 0 means "right after the headers", as some writers leave it; the headers cannot hold the pixels.
    const std::size_t headersEnd = fileHeaderSize + info->biSize;
    if (!colorsEnd || (header->bfOffBits != 0 && header->bfOffBits < headersEnd))
    {
        return std::nullopt;
    }
    const std::optional pixels = FindPixels(file, *info, header->bfOffBits != 0 ? header->bfOffBits : *colorsEnd);
    if (!pixels)
    {
        return std::nullopt;
    }
    description.info.header.biSize = sizeof description.info.header;
    description.info.header.biPlanes = 1;
    description.info.header.biSizeImage = static_cast<DWORD>(pixels->size());
    description.pixels = *pixels;
    return description;
}

} // namespace

TGdiObject<HBITMAP> ReadBMP(std::string_view file)
{
    const std::optional source = Describe(file);
    if (!source)
    {
        return nullptr;
    }
    const BITMAPINFOHEADER& from = source->info.header;
    const int rows = from.biHeight < 0 ? -from.biHeight : from.biHeight;

    CBitmapInfo target = source->info;
    target.header.biHeight = rows;
    target.header.biSizeImage = 0;
    if (from.biCompression != BI_BITFIELDS)
    {
        target.header.biCompression = BI_RGB;
    }
    void* bits = nullptr;
    TGdiObject<HBITMAP> bitmap(
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&target), DIB_RGB_COLORS, &bits, nullptr, 0));
    const DeviceContext context(CreateCompatibleDC(nullptr));
    if (!bitmap || !context)
    {
        return nullptr;
    }

    // The codes end with the picture even where the file's do not, so that a damaged stream stops at its end.
    std::vector<char> pixels(source->pixels.begin(), source->pixels.end());
    CBitmapInfo codes = source->info;
    if (from.biCompression == BI_RLE8 || from.biCompression == BI_RLE4)
    {
        pixels.insert(pixels.end(), {0, 1});
        codes.header.biSizeImage = static_cast<DWORD>(pixels.size());
    }
    const int copied = SetDIBits(context.get(), bitmap.get(), 0, static_cast<UINT>(rows), pixels.data(),
                                 reinterpret_cast<const BITMAPINFO*>(&codes), DIB_RGB_COLORS);
    if (copied <= 0)
    {
        return nullptr;
    }
    return bitmap;
}

} // namespace Nuvrel::Graphics
