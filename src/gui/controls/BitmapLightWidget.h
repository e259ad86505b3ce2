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

    Graphics::I2DGraphics& GetGraphics() override { return graphics; }

    Graphics::CImageGraphics graphics;
};

} // namespace Nuvrel::GUI::LightWidgets
