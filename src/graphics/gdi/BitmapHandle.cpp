/*
 * Creates DIB sections and answers questions about GDI bitmaps. The queries rest on Describe,
 * which turns a failed lookup into a zeroed record, so they give 0 or null without checks of their
 * own. A non-null bmBits tells a DIB section from a device-dependent bitmap.
 */
#include "graphics/gdi/BitmapHandle.h"

#include "graphics/RGBColor.h"

#include <array>

namespace Nuvrel::Graphics
{

namespace
{

constexpr int deepestPalette = 8;

/// A BITMAPINFO with room for the longest colour table.
struct CBitmapInfo
{
    // The header must stay first with the colour table right behind it, because CreateDIBSection
    // reads this struct as a BITMAPINFO.
    BITMAPINFOHEADER header;
    std::array<RGBQUAD, 1 << deepestPalette> palette;
};

BITMAP Describe(HBITMAP bitmap)
{
    BITMAP description{};
    return GetObjectA(bitmap, sizeof description, &description) ? description : BITMAP{};
}

void FillGreyRamp(CBitmapInfo& info, int bitDepth)
{
    const int lastEntry = (1 << bitDepth) - 1;
    for (int entry = 0; entry <= lastEntry; ++entry)
    {
        // Spreads the levels evenly from 0 to maxLevel: depth 1 gives just these two, and at depth
        // 2 entry 1 gets a third of maxLevel.
        const auto level = static_cast<BYTE>(entry * maxLevel / lastEntry);
        info.palette[entry] = {level, level, level, 0};
    }
}

HBITMAP GetSelectedBitmap(HDC context)
{
    return static_cast<HBITMAP>(GetCurrentObject(context, OBJ_BITMAP));
}

} // namespace

C2DSize GetBitmapSize(HBITMAP bitmap)
{
    const BITMAP description = Describe(bitmap);
    return {description.bmWidth, description.bmHeight};
}

int GetBitmapBitDepth(HBITMAP bitmap)
{
    return Describe(bitmap).bmBitsPixel;
}

void* GetDIBBitsPointer(HBITMAP bitmap)
{
    GdiFlush();
    return Describe(bitmap).bmBits;
}

TGdiObject<HBITMAP> CreateDIBSectionOfSize(const C2DSize& size, int bitDepth)
{
    if (size.IsEmpty() || bitDepth < 1)
    {
        return nullptr;
    }

    CBitmapInfo info{};
    info.header.biSize = sizeof info.header;
    info.header.biWidth = size.width;
    info.header.biHeight = size.height;
    info.header.biPlanes = 1;
    info.header.biBitCount = static_cast<WORD>(bitDepth);
    info.header.biCompression = BI_RGB;
    // Pixels of these depths are indices into the colour table. biClrUsed stays 0, which stands
    // for the full 1 << bitDepth entries.
    if (bitDepth <= deepestPalette)
    {
        FillGreyRamp(info, bitDepth);
    }

    // The call requires this pointer, but it is not kept: GetDIBBitsPointer finds it again from
    // the handle.
    void* bits = nullptr;
    return TGdiObject<HBITMAP>(
        CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0));
}

HBITMAP GetSelectedDIB(HDC context)
{
    const HBITMAP bitmap = GetSelectedBitmap(context);
    return Describe(bitmap).bmBits ? bitmap : nullptr;
}

HBITMAP GetSelectedDDB(HDC context)
{
    return GetSelectedDIB(context) ? nullptr : GetSelectedBitmap(context);
}

} // namespace Nuvrel::Graphics
