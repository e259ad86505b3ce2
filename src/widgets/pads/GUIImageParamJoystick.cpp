#include "widgets/pads/GUIImageParamJoystick.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUIImageParamJoystick::CGUIImageParamJoystick(Objects::ICaptureParam& x, Objects::ICaptureParam& y,
                                               Objects::ICaptureParam& z)
    : CXYZPadBase(x, y, z)
{
    ConnectGraphics();
    sizeSubscription = graphics.GetSizeEvents().Subscribe([this] { UpdatePixelRanges(); });
    marginSubscription = graphics.GetMarginEvents().Subscribe([this] { UpdatePixelRanges(); });
}

void CGUIImageParamJoystick::UpdatePixelRanges()
{
    const Core::C2DSize travel = graphics.GetTravel();
    SetXPixelRange(travel.width);
    SetYPixelRange(travel.height);
}

} // namespace Nuvrel::DataModel::GUIWidgets
