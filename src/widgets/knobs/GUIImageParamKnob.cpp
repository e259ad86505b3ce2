#include "widgets/knobs/GUIImageParamKnob.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUIImageParamKnob::CGUIImageParamKnob(Objects::ICaptureParam& param) : CKnobWidgetBase(param)
{
    ConnectGraphics();
    graphics.SetFramesCount(CParamKnobGraphics::defaultFrameCount);
}

} // namespace Nuvrel::DataModel::GUIWidgets
