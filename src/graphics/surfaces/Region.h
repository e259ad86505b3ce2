#pragma once

#include "graphics/Geometry.h"
#include "graphics/gdi/GdiObject.h"

#include <memory>
#include <optional>
#include <vector>

namespace Nuvrel::Graphics
{

/// The shape of what must be repainted.
class ISimple2DRegion
{
public:
    virtual ~ISimple2DRegion() = default;

    /// It stays the region's.
    virtual HRGN GetHandle() const = 0;

    /// All zero for an empty region.
    virtual C2DRectangle GetBoundingRect() const = 0;
    virtual bool IsEmpty() const = 0;

    /// An independent copy.
    virtual std::unique_ptr<ISimple2DRegion> Clone() const = 0;

    virtual void Intersect(const C2DRectangle& area) = 0;
    virtual void Offset(const C2DVector& offset) = 0;

    /// The bounds of what Intersect would leave.
    virtual C2DRectangle GetIntersectionBox(const C2DRectangle& area) const = 0;

    /// The rectangles that the region is made of, from the top down; none for an empty one.
    virtual std::vector<C2DRectangle> GetRectangles() const = 0;
};

/// A region kept by GDI.
class CSimple2DRegion final : public virtual ISimple2DRegion
{
public:
    /// Empty if a side is below 1.
    explicit CSimple2DRegion(const C2DRectangle& area = {});
    CSimple2DRegion(HRGN region, EHandleOwnership ownership);

    HRGN GetHandle() const override { return handle.get(); }
    C2DRectangle GetBoundingRect() const override;
    bool IsEmpty() const override;
    std::unique_ptr<ISimple2DRegion> Clone() const override;
    void Intersect(const C2DRectangle& area) override;
    void Offset(const C2DVector& offset) override;
    C2DRectangle GetIntersectionBox(const C2DRectangle& area) const override;
    std::vector<C2DRectangle> GetRectangles() const override;

private:
    TGdiObject<HRGN> handle;
};

/// True for an invalid handle too.
bool IsRegionEmpty(HRGN region);

} // namespace Nuvrel::Graphics
