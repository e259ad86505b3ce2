/*
 * Measures an image through its GDI handle, and clones a shared one by building another over the
 * same record.
 */
#include "graphics/images/Image.h"

#include "graphics/gdi/BitmapHandle.h"

namespace Nuvrel::Graphics
{

C2DSize CImage::GetSize() const
{
    return GetBitmapSize(GetHandle());
}

int CImage::GetBitDepth() const
{
    return GetBitmapBitDepth(GetHandle());
}

std::unique_ptr<ISharedImage> CSharedImage::Clone() const
{
    return std::make_unique<CSharedImage>(record);
}

} // namespace Nuvrel::Graphics
