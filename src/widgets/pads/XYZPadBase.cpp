/*
 * Holds the controls of three parameters and passes each setting to both input controls, so that
 * mouse and keyboard stay in step. The input controls belong to the subclass and are reached
 * through pure virtual getters, so the setters must not be called from this class's constructor or
 * destructor.
 */
#include "widgets/pads/XYZPadBase.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CXYZPadBase::CXYZPadBase(Objects::ICaptureParam& x, Objects::ICaptureParam& y, Objects::ICaptureParam& z)
    : xControl(x), yControl(y), zControl(z)
{
    SetAutoFocus(true);
}

void CXYZPadBase::SetXPixelRange(int pixels)
{
    GetMouseControl().SetXPixelRange(pixels);
    GetKeyboardControl().SetXPixelRange(pixels);
}

void CXYZPadBase::SetYPixelRange(int pixels)
{
    GetMouseControl().SetYPixelRange(pixels);
    GetKeyboardControl().SetYPixelRange(pixels);
}

// The same number counts wheel notches for the mouse and steps of a continuous parameter for the
// keyboard.
void CXYZPadBase::SetZPixelRange(int pixels)
{
    GetMouseControl().SetZPixelRange(pixels);
    GetKeyboardControl().SetZPixelRange(pixels);
}

void CXYZPadBase::SetZEditable(bool editable)
{
    GetMouseControl().SetZEditable(editable);
    GetKeyboardControl().SetZEditable(editable);
}

} // namespace Nuvrel::DataModel::GUIWidgets
