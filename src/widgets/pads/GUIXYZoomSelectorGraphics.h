#pragma once

#include "graphics/drawers/2DRectangleGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The rubber band of a zoom selector. All of the area takes the mouse, although only the band is drawn.
class CGUIXYZoomSelectorGraphics : public Graphics::C2DGraphicsBase
{
public:
    CGUIXYZoomSelectorGraphics();

    /// For its colour and pen.
    Graphics::C2DRectangleGraphics& GetBandGraphics() { return band; }

    /// A band of size 0 is hidden, as it is at first.
    void SetBand(const Core::C2DRectangle& area);
    Core::C2DRectangle GetBand() const { return {bandPosition, band.GetSize()}; }

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool HitTest(const Core::C2DPoint&) override { return true; }
    bool IsTransparent() const override { return true; }

private:
    Graphics::C2DRectangleGraphics band;
    Core::C2DPoint bandPosition;
    Core::CCallbackHelper bandSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
