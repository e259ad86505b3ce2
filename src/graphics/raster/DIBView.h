#pragma once

#include "graphics/gdi/BitmapHandle.h"
#include "graphics/raster/PixelFormats.h"

#include <cstddef>
#include <cstring>
#include <span>

namespace Nuvrel::Graphics
{

/// The memory of a bottom-up DIB section, addressed from its top left corner. The bitmap must outlive the view.
///
/// GDI may hold drawing back. What was drawn before the view was made is in the memory; for more, call GdiFlush.
template <class Format>
class TDIBView
{
public:
    using Pixel = typename Format::Pixel;
    static_assert(sizeof(Pixel) * 8 == Format::bitDepth);

    /// Empty unless the bitmap is a DIB section of this format.
    explicit TDIBView(HBITMAP bitmap = nullptr)
    {
        if (GetBitmapBitDepth(bitmap) == Format::bitDepth)
        {
            bits = static_cast<std::byte*>(GetDIBBitsPointer(bitmap));
        }
        if (bits)
        {
            size = GetBitmapSize(bitmap);
            rowLength = GetDIBRowLength(size.width, Format::bitDepth);
        }
    }

    bool IsEmpty() const { return !bits; }
    C2DSize GetSize() const { return size; }
    bool Contains(int x, int y) const { return x >= 0 && x < size.width && y >= 0 && y < size.height; }

    /// Neither of these checks its coordinates.
    Pixel& At(int x, int y) const { return GetRowStart(y)[x]; }
    std::span<Pixel> GetRow(int y) const { return {GetRowStart(y), static_cast<std::size_t>(size.width)}; }

    /// The bytes from a pixel to the one below it; negative, since the rows are stored bottom-up.
    std::ptrdiff_t GetRowStep() const { return -static_cast<std::ptrdiff_t>(rowLength); }

    /// Calls the function with a reference to each pixel.
    template <class Function>
    void ForEachPixel(Function function) const
    {
        for (int y = 0; y < size.height; ++y)
        {
            for (Pixel& pixel : GetRow(y))
            {
                function(pixel);
            }
        }
    }

private:
    Pixel* GetRowStart(int y) const { return reinterpret_cast<Pixel*>(bits + (size.height - 1 - y) * rowLength); }

    std::byte* bits = nullptr;
    C2DSize size;
    std::size_t rowLength = 0;
};

/// Copies the pixels of a rectangle from one view to a place in another, as they are. Both rectangles must lie within
/// their views, and the views must not share memory.
template <class Format>
void CopyPixels(const TDIBView<Format>& to, const C2DPoint& destination, const TDIBView<Format>& from,
                const C2DRectangle& source)
{
    const auto rowBytes = static_cast<std::size_t>(source.width) * sizeof(typename Format::Pixel);
    // Upwards: the rows of a DIB section lie bottom-up, so that this reads and writes memory in its own order, which
    // the processor fetches ahead far better than rows that each lie before the last.
    for (int row = source.height - 1; row >= 0; --row)
    {
        std::memcpy(&to.At(destination.x, destination.y + row), &from.At(source.x, source.y + row), rowBytes);
    }
}

/// The memory of a bitmap with an alpha channel: `view.At(x, y) = CDIB32BGRIterator::Encode(color)`.
using CDIB32View = TDIBView<CDIB32BGRIterator>;

} // namespace Nuvrel::Graphics
