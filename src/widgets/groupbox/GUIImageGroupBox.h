#pragma once

#include "gui/light/LightWidget.h"
#include "widgets/groupbox/ImageGroupBoxGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A decorative frame around a group of widgets. At first the mouse falls through it.
class CGUIImageGroupBox : public GUI::CLightWidget
{
public:
    CGUIImageGroupBox()
    {
        ConnectGraphics();
        SetMouseSensitive(false);
    }

    /// To set the pictures and the fill mode.
    CImageGroupBoxGraphics& GetGraphics() final { return graphics; }

private:
    CImageGroupBoxGraphics graphics;
};

} // namespace Nuvrel::DataModel::GUIWidgets
