#include "widgets/meters/GUIImageParamMeter.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUIImageParamMeter::CGUIImageParamMeter(const Objects::IConstCaptureParam& param) : viewer(param)
{
    ConnectGraphics();
    SetMouseSensitive(false);
}

} // namespace Nuvrel::DataModel::GUIWidgets
