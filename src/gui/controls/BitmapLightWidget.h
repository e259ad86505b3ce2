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

    /// A picture drawn once leaves what it does not reach of the widget to what lies behind, whatever its pixels.
    bool IsTransparent() const override
    {
        const C2DSize picture = graphics.GetImageSize();
        const C2DSize area = graphics.GetSize();
        const bool reachesAll = graphics.GetFillMode() != Graphics::EFillMode::Single ||
                                (picture.width >= area.width && picture.height >= area.height);
        return !reachesAll || CLightWidget::IsTransparent();
    }

    Graphics::CImageGraphics graphics;
};

} // namespace Nuvrel::GUI::LightWidgets
