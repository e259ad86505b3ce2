#include "widgets/pads/GUIXYZoomSelector.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUIXYZoomSelector::CGUIXYZoomSelector(Objects::ICaptureParam& x, Objects::ICaptureParam& y,
                                       Objects::ICaptureParam& xZoom, Objects::ICaptureParam& xOffset,
                                       Objects::ICaptureParam& yZoom, Objects::ICaptureParam& yOffset)
    : xControls(x, xZoom, xOffset), yControls(y, yZoom, yOffset)
{
    ConnectGraphics();
}

} // namespace Nuvrel::DataModel::GUIWidgets
