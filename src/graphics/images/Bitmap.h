#pragma once

#include "graphics/Geometry.h"
#include "graphics/gdi/BitmapHandle.h"
#include "graphics/gdi/SharedHandleRecord.h"
#include "graphics/images/Image.h"
#include "graphics/images/PixelAccess.h"
#include "graphics/surfaces/DrawSurface.h"

#include <memory>

namespace Nuvrel::Graphics
{

/// A picture that can be drawn into. Without a handle it is 0 by 0 and gives no surface and no pixel access.
///
/// For the GUI thread. A surface or pixel access must be destroyed before its bitmap is destroyed or resized, and GDI
/// cannot draw a bitmap elsewhere while a surface is open on it.
class IBitmap
{
public:
    virtual ~IBitmap() = default;

    virtual HBITMAP GetHandle() const = 0;
    virtual C2DSize GetSize() const = 0;
    virtual int GetBitDepth() const = 0;

    /// The pixel memory, bottom row first; null unless this is a DIB section. TDIBView does the addressing for you.
    virtual void* GetBits() = 0;
    virtual const void* GetBits() const = 0;

    /// A surface that draws into the bitmap; null unless this is a DIB section.
    /// It is compatible with the given surface, or else with the screen.
    virtual std::unique_ptr<IDrawSurface> CreateDrawSurface(const IDrawSurface* compatible = nullptr) = 0;

    /// Zeroes the pixel memory, alpha included, at depths of 8 bits and more.
    virtual void Clear() = 0;

    /// An image that shares the pixels.
    virtual std::unique_ptr<ISharedImage> CreateImage() const = 0;

    /// Null unless this is a DIB section.
    virtual std::unique_ptr<IRGBPixelAccess> CreatePixelAccess() const = 0;
};

/// A bitmap whose pixels live as long as any of its clones.
class ISharedBitmap : public virtual IBitmap
{
public:
    /// Another share of the same pixels.
    virtual std::unique_ptr<ISharedBitmap> Clone() const = 0;
    virtual int GetShareCount() const = 0;
};

/// A bitmap over a GDI handle.
class CBitmap : public virtual IBitmap
{
public:
    explicit CBitmap(TGdiObject<HBITMAP> bitmap = nullptr) : record(std::move(bitmap)) {}
    explicit CBitmap(const CSharedHandleRecord& shared) : record(shared) {}

    /// Leaves the present pixels to those who share them.
    void SetHandle(TGdiObject<HBITMAP> bitmap);

    HBITMAP GetHandle() const override { return record.GetHandle(); }
    C2DSize GetSize() const override;
    int GetBitDepth() const override;
    void* GetBits() override;
    const void* GetBits() const override;
    std::unique_ptr<IDrawSurface> CreateDrawSurface(const IDrawSurface* compatible = nullptr) override;
    void Clear() override;
    std::unique_ptr<ISharedImage> CreateImage() const override;
    std::unique_ptr<IRGBPixelAccess> CreatePixelAccess() const override;

protected:
    CSharedHandleRecord record;
};

/// A bitmap over a GDI handle that can be cloned.
class CSharedBitmap : public CBitmap, public ISharedBitmap
{
public:
    using CBitmap::CBitmap;

    std::unique_ptr<ISharedBitmap> Clone() const override;
    int GetShareCount() const override { return record.GetShareCount(); }
};

/// A view of a bitmap that someone else keeps alive.
class CBitmapAdapter final : public CBitmap
{
public:
    explicit CBitmapAdapter(HBITMAP bitmap) : CBitmap(TGdiObject<HBITMAP>(bitmap, {EHandleOwnership::Borrowed})) {}

    /// Ends the view, also for the images that were made from it.
    TGdiObject<HBITMAP> DetachHandle() { return record.DetachHandle(); }
};

} // namespace Nuvrel::Graphics
