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
    /// Follows whatever widget the owner holds, none included.
    explicit CCustomWidgetGraphics(const std::unique_ptr<ICustomWidget>& owned) : widget(owned) {}

    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool HitTest(const Core::C2DPoint& point) override;
    bool IsTransparent() const override;
    void SetSize(const Core::C2DSize& size) override;

private:
    ICustomWidgetDrawing* GetDrawing() const { return widget ? widget->GetDrawing() : nullptr; }

    const std::unique_ptr<ICustomWidget>& widget;
};

/// Makes a custom widget an ordinary window-less one, which is laid out, painted and hit like any other.
class CCustomWidgetWrapper final : public GUI::CLightWidget, public IAppGuiNotifier, public virtual Core::IDisconnect
{
public:
    /// Without a widget, it is an empty box that is transparent and never hit.
    explicit CCustomWidgetWrapper(std::unique_ptr<ICustomWidget> customWidget);
    ~CCustomWidgetWrapper() override;

    ICustomWidget* GetCustomWidget() const { return widget.get(); }

    Graphics::I2DGraphics& GetGraphics() override { return graphics; }
    void Disconnect() override;

    using CLightWidget::InvalidateRect;
    void InvalidateRect(int x, int y, int width, int height) override;

private:
    std::unique_ptr<ICustomWidget> widget;
    CCustomWidgetGraphics graphics{widget};
};

} // namespace Nuvrel::AppEngine
