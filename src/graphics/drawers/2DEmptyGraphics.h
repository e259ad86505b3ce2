#pragma once

#include "graphics/drawers/2DGraphics.h"

namespace Nuvrel::Graphics
{

/// An area that shows nothing: a hot spot over whatever lies behind it. Its owner gives it a size.
class C2DEmptyGraphics : public C2DGraphicsBase
{
public:
    /// Unless it is mouse sensitive, no point hits it.
    C2DEmptyGraphics(bool transparent, bool mouseSensitive) : transparent(transparent), mouseSensitive(mouseSensitive)
    {
    }

    void Draw(IDrawSurface&, const ISimple2DRegion*) override {}
    bool HitTest(const C2DPoint& point) override { return mouseSensitive && GetBounds().Contains(point); }
    bool IsTransparent() const override { return transparent; }

private:
    bool transparent;
    bool mouseSensitive;
};

} // namespace Nuvrel::Graphics
