/*
 * Makes DIB sections of a chosen size, and keeps the depth in a member for when there is no handle
 * to ask, so that resizing an empty bitmap still knows it.
 */
#include "graphics/images/DIBBitmap.h"

namespace Nuvrel::Graphics
{

CDIBBitmap::CDIBBitmap(const C2DSize& size, int bitDepth)
    : CSharedBitmap(CreateDIBSectionOfSize(size, bitDepth)), bitDepth(bitDepth)
{
}

int CDIBBitmap::GetBitDepth() const
{
    return GetHandle() ? CBitmap::GetBitDepth() : bitDepth;
}

void CDIBBitmap::Resize(const C2DSize& size)
{
    if (size != GetSize())
    {
        bitDepth = GetBitDepth();
        SetHandle(CreateDIBSectionOfSize(size, bitDepth));
    }
}

} // namespace Nuvrel::Graphics
