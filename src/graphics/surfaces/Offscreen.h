#pragma once

#include "graphics/gdi/SharedHandleRecord.h"
#include "graphics/surfaces/DrawSurface.h"

#include <memory>

namespace Nuvrel::Graphics
{

/// A bitmap that a window paints into before it copies the result to the screen with IDrawSurface::DrawSurface.
class IOffscreen
{
public:
    virtual ~IOffscreen() = default;

    virtual HBITMAP GetHandle() const = 0;
    virtual C2DSize GetSize() const = 0;

    /// A GDI surface, compatible with the given one or else with the screen; null without a bitmap.
    /// There can be one at a time, and it must be destroyed before the offscreen is destroyed or resized.
    virtual std::unique_ptr<IDrawSurface> CreateDrawSurface(const IDrawSurface* compatible = nullptr) = 0;
};

/// An offscreen over a GDI bitmap.
class COffscreen : public virtual IOffscreen
{
public:
    explicit COffscreen(TGdiObject<HBITMAP> bitmap = nullptr) : record(std::move(bitmap)) {}
    explicit COffscreen(const CSharedHandleRecord& shared) : record(shared) {}

    /// Leaves the present bitmap to those who share it.
    void SetHandle(TGdiObject<HBITMAP> bitmap);

    /// Takes the bitmap away from all who share it.
    TGdiObject<HBITMAP> DetachHandle() { return record.DetachHandle(); }

    HBITMAP GetHandle() const override { return record.GetHandle(); }
    C2DSize GetSize() const override;
    std::unique_ptr<IDrawSurface> CreateDrawSurface(const IDrawSurface* compatible = nullptr) override;

private:
    CSharedHandleRecord record;
};

/// An offscreen in the format of a device, so that copying it there needs no conversion.
class CDDBOffscreen final : public COffscreen
{
public:
    /// Compatible with the given surface, or else with the screen. An empty size gives no bitmap.
    explicit CDDBOffscreen(const C2DSize& size, const IDrawSurface* compatible = nullptr);

    /// Replaces the bitmap, unless it has this size already.
    void SetSize(const C2DSize& size, const IDrawSurface* compatible = nullptr);
};

} // namespace Nuvrel::Graphics
