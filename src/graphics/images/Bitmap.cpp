/*
 * Size, depth and pixel memory are asked of the GDI handle on each call, so nothing here needs
 * updating when SetHandle swaps it. Images and clones are built from the same shared record, and
 * so share the pixels instead of copying them. Pixel access reads the DIB memory directly where
 * the depth has an accessor, and otherwise goes through a draw surface.
 */
#include "graphics/images/Bitmap.h"

#include "graphics/surfaces/SurfaceFactory.h"

#include <cstring>

namespace Nuvrel::Graphics
{

void CBitmap::SetHandle(TGdiObject<HBITMAP> bitmap)
{
    record = CSharedHandleRecord(std::move(bitmap));
}

C2DSize CBitmap::GetSize() const
{
    return GetBitmapSize(GetHandle());
}

int CBitmap::GetBitDepth() const
{
    return GetBitmapBitDepth(GetHandle());
}

void* CBitmap::GetBits()
{
    return GetDIBBitsPointer(GetHandle());
}

const void* CBitmap::GetBits() const
{
    return GetDIBBitsPointer(GetHandle());
}

std::unique_ptr<IDrawSurface> CBitmap::CreateDrawSurface(const IDrawSurface* compatible)
{
    return CreateBitmapDrawSurface(*this, compatible);
}

void CBitmap::Clear()
{
    void* const bits = GetBits();
    const int bitDepth = GetBitDepth();
    if (bits && bitDepth >= CDIB8MonoIterator::bitDepth)
    {
        const C2DSize size = GetSize();
        // DIB rows are padded to whole DWORDs, so the width alone does not give their length: 3
        // pixels of 24 bits take 12 bytes, not 9.
        std::memset(bits, 0, GetDIBRowLength(size.width, bitDepth) * size.height);
    }
}

std::unique_ptr<ISharedImage> CBitmap::CreateImage() const
{
    return std::make_unique<CSharedImage>(record);
}

std::unique_ptr<IRGBPixelAccess> CBitmap::CreatePixelAccess() const
{
    if (!GetBits())
    {
        return nullptr;
    }
    if (auto access = CreateForBitDepth<IRGBPixelAccess, TDIBPixelAccess>(GetBitDepth(), GetHandle()))
    {
        return access;
    }
    std::unique_ptr<IDrawSurface> surface = CreateBitmapDrawSurface(*this);
    return surface ? std::make_unique<CSysBitmapPixelAccess>(std::move(surface)) : nullptr;
}

std::unique_ptr<ISharedBitmap> CSharedBitmap::Clone() const
{
    return std::make_unique<CSharedBitmap>(record);
}

} // namespace Nuvrel::Graphics
