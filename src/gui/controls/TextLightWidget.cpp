#include "gui/controls/TextLightWidget.h"

#include "gui/resources/SystemColors.h"

namespace Nuvrel::GUI::LightWidgets
{

CTextLightWidget::CTextLightWidget(bool transparent)
{
    drawer.SetTransparent(transparent);
    drawer.SetBackgroundColor(GetSystemColor(ESystemColor::WindowBackground));
    drawer.SetTextColor(GetSystemColor(ESystemColor::WindowText));
    ConnectGraphics();
}

} // namespace Nuvrel::GUI::LightWidgets
