#pragma once

#include "graphics/gdi/GdiObject.h"

namespace Nuvrel::Graphics
{

/// One share of a GDI bitmap. Copies share the bitmap, and the last of them deletes it.
///
/// Bitmaps, images and offscreens hold one each, so handing a picture around never copies pixels.
class CSharedHandleRecord
{
public:
    /// The first share of the bitmap, which may be null.
    explicit CSharedHandleRecord(TGdiObject<HBITMAP> bitmap = nullptr)
        : shared(std::make_shared<TGdiObject<HBITMAP>>(std::move(bitmap)))
    {
    }

    // Declared so that a move copies: no record is ever left without its share.
    CSharedHandleRecord(const CSharedHandleRecord&) = default;
    CSharedHandleRecord& operator=(const CSharedHandleRecord&) = default;

    HBITMAP GetHandle() const { return shared->get(); }
    int GetShareCount() const { return static_cast<int>(shared.use_count()); }

    /// Takes the bitmap away from all who share it.
    TGdiObject<HBITMAP> DetachHandle() { return std::move(*shared); }

private:
    std::shared_ptr<TGdiObject<HBITMAP>> shared;
};

} // namespace Nuvrel::Graphics
