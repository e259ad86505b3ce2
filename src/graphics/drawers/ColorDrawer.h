#pragma once

#include "graphics/drawers/2DGraphics.h"

namespace Nuvrel::Graphics
{

/// Fills its area with one colour.
class CColorDrawer : public C2DGraphicsBase
{
public:
    /// `hit` is the answer to every hit test.
    explicit CColorDrawer(const CRGBColor& color, bool hit = true) : color(color), hit(hit) {}

    void SetColor(const CRGBColor& value) { SetAndRedraw(color, value); }
    CRGBColor GetColor() const { return color; }

    void Draw(IDrawSurface& surface, const ISimple2DRegion* region) override;
    bool HitTest(const C2DPoint&) override { return hit; }
    bool IsTransparent() const override { return false; }

private:
    CRGBColor color;
    bool hit;
};

} // namespace Nuvrel::Graphics
