#pragma once

#include "graphics/drawers/ImageGraphics.h"
#include "gui/light/LightWidget.h"

namespace Nuvrel::GUI::LightWidgets
{

/// A window-less widget that shows a picture. Give the picture and the fill mode to its graphics.
class CBitmapLightWidget : public CLightWidget
{
public:
    CBitmapLightWidget() { ConnectGraphics(); }

    /// Lets go of the graphics before they are destroyed, whatever they do then.
    ~CBitmapLightWidget() override { DisconnectGraphics(); }

    Graphics::I2DGraphics& GetGraphics() override { return graphics; }

    Graphics::CImageGraphics graphics;
};

} // namespace Nuvrel::GUI::LightWidgets
