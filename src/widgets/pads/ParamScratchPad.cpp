/*
 * Hands the three parameters to the base and connects the graphics once all members exist.
 */
#include "widgets/pads/ParamScratchPad.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CParamScratchPad::CParamScratchPad(Objects::ICaptureParam& x, Objects::ICaptureParam& y, Objects::ICaptureParam& z)
    : CXYZPadBase(x, y, z)
{
    ConnectGraphics();
}

} // namespace Nuvrel::DataModel::GUIWidgets
