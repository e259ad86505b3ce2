#pragma once

#include "graphics/drawers/2DEmptyGraphics.h"
#include "gui/light/LightWidget.h"
#include "widgets/pads/MouseCoordinatesMouseControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// An invisible area whose two parameters follow the pointer whenever it moves over it.
class CGUIParamMouseCoordinates : public GUI::CLightWidget
{
public:
    CGUIParamMouseCoordinates(Objects::ICaptureParam& x, Objects::ICaptureParam& y);

    Controls::CParamControl& GetXControl() { return xControl; }
    Controls::CParamControl& GetYControl() { return yControl; }

    Graphics::I2DGraphics& GetGraphics() override { return graphics; }
    GUI::IMouseTarget& GetMouseControl() override { return mouseControl; }

private:
    Controls::CParamControl xControl;
    Controls::CParamControl yControl;
    Graphics::C2DEmptyGraphics graphics{true, true};
    CMouseCoordinatesMouseControl mouseControl{&CLightWidget::GetMouseControl(), graphics, xControl, yControl};
};

} // namespace Nuvrel::DataModel::GUIWidgets
