#pragma once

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

} // namespace Nuvrel::Graphics
