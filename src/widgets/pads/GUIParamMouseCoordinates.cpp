#include "widgets/pads/GUIParamMouseCoordinates.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUIParamMouseCoordinates::CGUIParamMouseCoordinates(Objects::ICaptureParam& x, Objects::ICaptureParam& y)
    : xControl(x), yControl(y)
{
    ConnectGraphics();
}

} // namespace Nuvrel::DataModel::GUIWidgets
