#pragma once

#include "graphics/drawers/2DSize.h"
#include "graphics/surfaces/DrawSurface.h"
#include "graphics/surfaces/Region.h"

namespace Nuvrel::Graphics
{

/// Something that paints itself, on the GUI thread and in its own coordinates: (0, 0) is its top left corner.
class I2DDrawer
{
public:
    virtual ~I2DDrawer() = default;

    /// The caller has moved the origin and the clip of the surface. The region is what needs painting, and null stands
    /// for everything; painting more than that does no harm.
    virtual void Draw(IDrawSurface& surface, const ISimple2DRegion* region) = 0;

    /// Whether a click on the point is meant for this object.
    virtual bool HitTest(const C2DPoint& point) = 0;
};

/// An event that carries the rectangle to repaint.
using IRedrawEventProvider = Core::TIArgEventProvider<const C2DRectangle&>;
using CRedrawEventProvider = Core::TArgEventProvider<const C2DRectangle&>;

/// The part of a widget that knows how to paint it. It never paints unasked, but fires its redraw event and waits.
class I2DGraphics : public virtual I2DDrawer, public virtual I2DSize
{
public:
    virtual IRedrawEventProvider& GetRedrawEvents() const = 0;

    /// Whether what lies behind must be painted first.
    virtual bool IsTransparent() const = 0;
};

/// The size and the two events of a drawing object. It starts 0 by 0.
class C2DGraphicsBase : public virtual I2DGraphics
{
public:
    C2DSize GetSize() const override { return currentSize; }
    Core::IEventProvider& GetSizeEvents() const override { return sizeChanged; }
    IRedrawEventProvider& GetRedrawEvents() const override { return redrawRequested; }

    /// Fires the size event unless this is the present size. A negative side is stored as 0.
    void SetSize(const C2DSize& size) override;

    /// Asks for everything, or for a part, to be painted again.
    void RequestRedraw();
    void RequestRedraw(const C2DRectangle& area);

protected:
    /// The whole object, at (0, 0).
    C2DRectangle GetBounds() const;

    /// What Draw has to paint: the bounds of its region, or the whole object without one.
    C2DRectangle GetDrawArea(const ISimple2DRegion* region) const;

    /// The body of a setter: if the value differs, stores it, asks for one repaint and answers true.
    template <class T>
    bool SetAndRedraw(T& setting, const std::type_identity_t<T>& value)
    {
        if (setting == value)
        {
            return false;
        }
        setting = value;
        RequestRedraw();
        return true;
    }

private:
    C2DSize currentSize;
    mutable Core::CEventProvider sizeChanged;
    mutable CRedrawEventProvider redrawRequested;
};

} // namespace Nuvrel::Graphics
