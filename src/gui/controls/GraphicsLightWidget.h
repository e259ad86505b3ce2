#pragma once

#include "gui/light/LightWidget.h"

namespace Nuvrel::GUI::LightWidgets
{

/// A window-less widget that does nothing but show a drawing object.
class CGraphicsLightWidget : public CLightWidget
{
public:
    /// There must be graphics. Borrowed ones must outlive the widget.
    explicit CGraphicsLightWidget(Core::TOwnership<Graphics::I2DGraphics> shown) : graphics(std::move(shown))
    {
        ConnectGraphics();
    }

    ~CGraphicsLightWidget() override { DisconnectGraphics(); }

    Graphics::I2DGraphics& GetGraphics() override { return *graphics; }

private:
    Core::TOwnership<Graphics::I2DGraphics> graphics;
};

} // namespace Nuvrel::GUI::LightWidgets
