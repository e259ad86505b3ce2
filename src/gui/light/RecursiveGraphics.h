#pragma once

#include "graphics/images/DIBBitmap.h"
#include "gui/light/LightWidget.h"

#include <optional>

namespace Nuvrel::GUI
{

/// Draws a window-less widget and its visible children; through a bitmap if the widget is translucent or cached.
class CLightWidget::CRecursiveGraphics final : public virtual Graphics::I2DGraphics
{
public:
    explicit CRecursiveGraphics(CLightWidget& widget) : widget(widget) {}

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;

    /// Whether the widget or any descendant is hit, visible or not.
    bool HitTest(const C2DPoint& point) override;

    C2DSize GetSize() const override { return widget.GetSize(); }
    void SetSize(const C2DSize& size) override { widget.GetGraphics().SetSize(size); }
    Core::IEventProvider& GetSizeEvents() const override { return widget.GetConstGraphics().GetSizeEvents(); }
    Graphics::IRedrawEventProvider& GetRedrawEvents() const override { return widget.GetInvalidateRectEvents(); }
    bool IsTransparent() const override { return widget.IsTransparent(); }

    void SetCacheEnabled(bool enable);
    bool IsCacheEnabled() const { return cacheEnabled; }

    /// The cached picture is out of date.
    void MarkDirty() { dirty = true; }

private:
    void DrawContents(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion& region);
    void UpdateBitmap(const Graphics::IDrawSurface& target, const Graphics::ISimple2DRegion& region);
    void DrawBitmap(Graphics::IDrawSurface& surface, const C2DRectangle& area, int alpha) const;

    CLightWidget& widget;
    std::optional<Graphics::CDIBBitmap> bitmap;
    bool cacheEnabled = false;
    bool dirty = true;
};

} // namespace Nuvrel::GUI
