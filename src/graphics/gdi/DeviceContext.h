#pragma once

#include "graphics/Geometry.h"
#include "graphics/gdi/GdiObject.h"

namespace Nuvrel::Graphics
{

/// Gives a window's context back to its window, deletes any other, and leaves a borrowed one alone.
struct CDeviceContextDeleter
{
    EHandleOwnership ownership = EHandleOwnership::Owned;

    void operator()(HDC context) const;
};

/// The scoped holder of a device context.
using DeviceContext = std::unique_ptr<std::remove_pointer_t<HDC>, CDeviceContextDeleter>;

/// A memory context that draws into the bitmap, which must outlive it; null if the bitmap cannot be selected.
/// It is compatible with the given context, or else with the screen.
DeviceContext CreateMemoryContext(HBITMAP bitmap, HDC compatible = nullptr);

/// Where the logical point (0, 0) lies in the pixels of the device.
C2DVector GetDeviceOrigin(HDC context);

/// The bounds of what can be painted, in logical coordinates; empty without a context.
C2DRectangle GetLogicalClipBox(HDC context);

/// The same in the pixels of the selected bitmap, and never beyond a bitmap of the given size.
C2DRectangle GetDeviceClipBox(HDC context, const C2DSize& bitmapSize);

} // namespace Nuvrel::Graphics
