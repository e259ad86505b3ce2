#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "gui/light/LightWidget.h"
#include "skinui/custom/CustomWidget.h"

#include <memory>

namespace Nuvrel::AppEngine
{

/// Presents the drawing of a custom widget as graphics. Without one it is transparent, and no point hits.
class CCustomWidgetGraphics final : public Graphics::C2DGraphicsBase
{
public:
    /// The widget is borrowed.
    explicit CCustomWidgetGraphics(ICustomWidget& customWidget) : widget(customWidget) {}

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool HitTest(const Core::C2DPoint& point) override;
    bool IsTransparent() const override;
    void SetSize(const Core::C2DSize& size) override;

private:
    ICustomWidget& widget;
};

/// Makes a custom widget an ordinary window-less one, which is laid out, painted and hit like any other.
class CCustomWidgetWrapper final : public GUI::CLightWidget, public IAppGuiNotifier, public virtual Core::IDisconnect
{
public:
    /// There must be a widget.
    explicit CCustomWidgetWrapper(std::unique_ptr<ICustomWidget> customWidget);

    ICustomWidget& GetCustomWidget() const { return *widget; }

    Graphics::I2DGraphics& GetGraphics() override { return graphics; }
    void Disconnect() override { widget->Disconnect(); }

    using CLightWidget::InvalidateRect;
    void InvalidateRect(int x, int y, int width, int height) override;

private:
    const std::unique_ptr<ICustomWidget> widget;
    CCustomWidgetGraphics graphics{*widget};
};

} // namespace Nuvrel::AppEngine
