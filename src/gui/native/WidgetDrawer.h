#pragma once

#include "graphics/images/DIBBitmap.h"
#include "gui/objects/Widget.h"

namespace Nuvrel::GUI
{

/// Paints a native widget into any surface by asking its window to print itself, and applies the widget's opacity.
class CWidgetDrawer final : public virtual Graphics::I2DDrawer
{
public:
    /// The widget must outlive the drawer.
    CWidgetDrawer(const IWidget& widget, bool withChildren);

    /// Paints nothing while the widget is not visible.
    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;

    /// Asks the window.
    bool HitTest(const C2DPoint& point) override;

private:
    void Print(Graphics::IDrawSurface& surface) const;
    void Blend(Graphics::IDrawSurface& surface, const C2DRectangle& area, int alpha);
    void OnOpacityChanged();

    const IWidget& widget;
    bool withChildren;
    Graphics::CDIBBitmap layer; // Has pixels only while the widget is translucent.
    Core::CCallbackHelper opacitySubscription;
};

} // namespace Nuvrel::GUI
