/*
 * Builds PNG and BMP files in memory and saves pictures as PNG. A picture becomes RGBA samples for
 * the CRawPNG overload, which drives libpng and collects the output in a string through
 * AppendToString. The BMP functions join file header, info header, palette and pixels themselves,
 * from the raw bytes of Windows structures. KeepPicture saves through SavePicture, which encodes
 * by the same PNG path.
 */
#include "support/graphics/PictureFiles.h"

#include "foundation/system/Files.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>

namespace Nuvrel::Testing
{

namespace
{

constexpr ARGB opaque = 0xFF000000;

png_byte GetAlpha(ARGB pixel)
{
    return static_cast<png_byte>(pixel >> 24);
}

void AppendToString(png_structp writer, png_bytep bytes, std::size_t count)
{
    // libpng keeps the pointer given to png_set_write_fn, here the string that EncodePNG returns,
    // and may call this many times for one file.
    static_cast<std::string*>(png_get_io_ptr(writer))->append(bytes, bytes + count);
}

void SetPalette(png_structp writer, png_infop info, const std::vector<ARGB>& palette)
{
    std::vector<png_color> colors;
    std::vector<png_byte> alphas;
    for (const ARGB entry : palette)
    {
        const Graphics::CRGBColor color = ToColor(entry);
        colors.push_back({color.red, color.green, color.blue});
        alphas.push_back(GetAlpha(entry));
    }
    const int count = static_cast<int>(palette.size());
    png_set_PLTE(writer, info, colors.data(), count);
    // The minimum needs at least one entry, which the caller ensures by skipping empty palettes.
    if (std::ranges::min(alphas) < Graphics::maxLevel)
    {
        png_set_tRNS(writer, info, alphas.data(), count, nullptr);
    }
}

// A smaller count keeps the first bytes in memory, which on little-endian Windows are the low
// ones: 3 bytes of 0xAARRGGBB are BB, GG, RR, the order of a 24-bit BMP.
template <class Record>
std::string BytesOf(const Record& record, std::size_t count = sizeof(Record))
{
    return {reinterpret_cast<const char*>(&record), count};
}

/// The position of a colour in a palette, which grows to hold it.
ARGB FindOrAdd(std::vector<ARGB>& palette, ARGB color)
{
    // If the colour is missing, the search ends at the size of the palette, which is just the
    // index that push_back then gives it.
    const auto index = static_cast<ARGB>(std::ranges::find(palette, color) - palette.begin());
    if (index == palette.size())
    {
        palette.push_back(color);
    }
    return index;
}

} // namespace

std::string EncodePNG(const CPicture& picture)
{
    CRawPNG png{.size = picture.GetSize(), .colorType = PNG_COLOR_TYPE_RGBA, .samples = {}};
    for (int y = 0; y < png.size.height; ++y)
    {
        for (int x = 0; x < png.size.width; ++x)
        {
            const Graphics::CRGBColor color = ToColor(picture.At(x, y));
            png.samples.insert(png.samples.end(), {color.red, color.green, color.blue, GetAlpha(picture.At(x, y))});
        }
    }
    return EncodePNG(png);
}

std::string EncodePNG(const CRawPNG& png)
{
    // The row pointers for libpng are not const, so they point into a copy, which must keep its
    // size until the file is written.
    std::vector<png_byte> samples = png.samples;
    std::vector<png_bytep> rows;
    for (int y = 0; y < png.size.height; ++y)
    {
        // The row length follows from the number of samples, not from depth and colour type: 24
        // samples in 4 rows make 6 bytes each. A height of zero never gets to the division.
        rows.push_back(&samples[y * (samples.size() / png.size.height)]);
    }

    std::string file;
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(writer);
    png_set_write_fn(writer, &file, AppendToString, [](png_structp) {});
    png_set_IHDR(writer, info, png.size.width, png.size.height, png.bitDepth, png.colorType,
                 png.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!png.palette.empty())
    {
        SetPalette(writer, info, png.palette);
    }
    png_set_rows(writer, info, rows.data());
    png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&writer, &info);
    return file;
}

std::string EncodeBMP(const CPicture& picture, int bitDepth)
{
    const Core::C2DSize size = picture.GetSize();
    std::vector<ARGB> palette;
    std::string pixels;
    // A positive biHeight declares a bitmap stored from the bottom up, so the last row goes first.
    for (int y = size.height - 1; y >= 0; --y)
    {
        std::string row;
        for (int x = 0; x < size.width; ++x)
        {
            // At 8 bits the low byte of the palette index is stored, which is enough for 256
            // colours. The palette fills in the order in which colours are met, from the bottom
            // row.
            row += BytesOf(bitDepth == 8 ? FindOrAdd(palette, picture.ColorAt(x, y)) : picture.At(x, y), bitDepth / 8);
        }
        // BMP rows are padded to a multiple of four bytes: 3 pixels of 24 bits take 9 bytes and
        // grow to 12.
        row.resize(Graphics::GetDIBRowLength(size.width, bitDepth));
        pixels += row;
    }

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = size.width;
    info.biHeight = size.height;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bitDepth);
    info.biClrUsed = static_cast<DWORD>(palette.size());
    std::string description = BytesOf(info);
    for (const ARGB color : palette)
    {
        description += BytesOf(color);
    }

    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    // The pixels start after both headers and the palette: at 14 + 40 = 54 without a palette, and
    // 4 bytes later for each entry.
    header.bfOffBits = static_cast<DWORD>(sizeof header + description.size());
    header.bfSize = static_cast<DWORD>(header.bfOffBits + pixels.size());
    return BytesOf(header) + description + pixels;
}

std::string EncodeEmptyRunLengthBMP(const Core::C2DSize& size, ARGB color)
{
    // The length is given because the first byte is zero and would otherwise end the string.
    const std::string endOfPicture("\x00\x01", 2);
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = size.width;
    info.biHeight = size.height;
    info.biPlanes = 1;
    info.biBitCount = 8;
    info.biCompression = BI_RLE8;
    info.biSizeImage = static_cast<DWORD>(endOfPicture.size());
    info.biClrUsed = 1;

    BITMAPFILEHEADER header{};
    header.bfType = MAKEWORD('B', 'M');
    // With one palette entry this is 14 + 40 + 4 = 58, and the whole file has 60 bytes whatever
    // size it declares.
    header.bfOffBits = static_cast<DWORD>(sizeof header + sizeof info + sizeof color);
    header.bfSize = static_cast<DWORD>(header.bfOffBits + endOfPicture.size());
    return BytesOf(header) + BytesOf(info) + BytesOf(color) + endOfPicture;
}

bool SavePicture(const CPicture& picture, const char* path)
{
    // GDI drawing can leave alpha at zero, and such pixels would be invisible in a viewer.
    const CPicture colors(picture.GetSize(), [&](int x, int y) { return picture.At(x, y) | opaque; });
    return System::SaveFile(path, EncodePNG(colors));
}

void KeepPicture(const CPicture& picture, const std::string& name)
{
    if (const char* folder = std::getenv("PARVELLA_TEST_PICTURES"))
        SavePicture(picture, (std::string(folder) + "/" + name).c_str());
}

} // namespace Nuvrel::Testing
