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
///
/// One made from a rectangle stays a rectangle of its own, which answers and changes without a call to the system,
/// until its handle is asked for. Painting makes such a region for each widget that it draws, so those calls count.
/// From then on the region is what the handle holds, since whoever has the handle may change it.
class CSimple2DRegion final : public virtual ISimple2DRegion
{
public:
    /// Empty if a side is below 1.
    explicit CSimple2DRegion(const C2DRectangle& area = {});
    CSimple2DRegion(HRGN region, EHandleOwnership ownership);

    HRGN GetHandle() const override;
    C2DRectangle GetBoundingRect() const override;
    bool IsEmpty() const override;
    std::unique_ptr<ISimple2DRegion> Clone() const override;
    void Intersect(const C2DRectangle& area) override;
    void Offset(const C2DVector& offset) override;
    C2DRectangle GetIntersectionBox(const C2DRectangle& area) const override;
    std::vector<C2DRectangle> GetRectangles() const override;

private:
    /// All zero when empty, as the system has it; none once the handle is made.
    mutable std::optional<C2DRectangle> rectangle;
    mutable TGdiObject<HRGN> handle;
};

/// True for an invalid handle too.
bool IsRegionEmpty(HRGN region);

/// What of a region lies in a rectangle, as a clone that Intersect has cut, but with fewer calls to the system.
CSimple2DRegion MakeIntersection(const ISimple2DRegion& region, const C2DRectangle& area);

/// A region taken apart into its rectangles once, to be cut for many areas, such as the children of a widget. Where an
/// area meets only one of them, what lies in the area is that rectangle's common part, known without the system.
class CRegionParts
{
public:
    /// The region must outlive the parts, and stay as it is.
    explicit CRegionParts(const ISimple2DRegion& region);

    const std::vector<C2DRectangle>& GetRectangles() const { return rectangles; }

    /// All zero for an empty region.
    const C2DRectangle& GetBounds() const { return bounds; }

    /// What of the region lies in the area, as MakeIntersection has it.
    CSimple2DRegion Cut(const C2DRectangle& area) const;

private:
    const ISimple2DRegion& region;
    std::vector<C2DRectangle> rectangles;
    C2DRectangle bounds;
    bool unread = false; // The system could not list the rectangles of a region that is not empty.
};

} // namespace Nuvrel::Graphics
