#include "widgets/knobs/KnobWidgetBase.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CKnobWidgetBase::CKnobWidgetBase(Objects::ICaptureParam& param) : control(param)
{
    SetAutoFocus(true);
}

void CKnobWidgetBase::SetPixelRange(int pixels)
{
    GetMouseControl().SetPixelRange(pixels);
    GetKeyboardControl().SetPixelRange(pixels);
}

} // namespace Nuvrel::DataModel::GUIWidgets
