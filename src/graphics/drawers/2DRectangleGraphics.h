#pragma once

#include "graphics/drawers/2DGraphics.h"

namespace Nuvrel::Graphics
{

/// The outline of its own area, at first solid and white. It is never hit.
class C2DRectangleGraphics : public C2DGraphicsBase
{
public:
    void SetColor(const CRGBColor& value) { SetAndRedraw(color, value); }
    CRGBColor GetColor() const { return color; }

    void SetPenStyle(EPenStyle value) { SetAndRedraw(penStyle, value); }
    EPenStyle GetPenStyle() const { return penStyle; }

    void Draw(IDrawSurface& surface, const ISimple2DRegion* region) override;
    bool HitTest(const C2DPoint&) override { return false; }
    bool IsTransparent() const override { return true; }

private:
    CRGBColor color{255, 255, 255};
    EPenStyle penStyle = EPenStyle::Solid;
};

} // namespace Nuvrel::Graphics
