#include "widgets/knobs/GUIParamTextControl.h"

#include "gui/resources/SystemColors.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGUIParamTextControl::CGUIParamTextControl(Objects::ICaptureParam& param, bool transparent)
    : CKnobWidgetBase(param), textViewer(param)
{
    ConnectGraphics();
    Graphics::CTextDrawer& drawer = GetTextDrawer();
    drawer.SetTransparent(transparent);
    drawer.SetBackgroundColor(GUI::GetSystemColor(GUI::ESystemColor::WindowBackground));
    drawer.SetTextColor(GUI::GetSystemColor(GUI::ESystemColor::WindowText));
}

} // namespace Nuvrel::DataModel::GUIWidgets
