#pragma once

#include "graphics/images/Bitmap.h"

namespace Nuvrel::Graphics
{

/// A device-independent bitmap of a chosen size and depth, which starts cleared.
class CDIBBitmap final : public CSharedBitmap
{
public:
    /// The depth is 1, 8, 16, 24 or 32. With a side below 1 the bitmap has no handle, but remembers its depth.
    explicit CDIBBitmap(const C2DSize& size = {}, int bitDepth = alphaBitDepth);

    int GetBitDepth() const override;

    /// Replaces the pixels by cleared ones of another size. The present size changes nothing.
    void Resize(const C2DSize& size);

private:
    int bitDepth;
};

} // namespace Nuvrel::Graphics
