#pragma once

#include "datamodel/capture/CaptureText.h"
#include "graphics/drawers/TextDrawer.h"
#include "gui/light/LightWidget.h"

namespace Nuvrel::GUI::LightWidgets
{

/// A window-less label in the system's colours. It starts empty, and sizes itself to its text. Style it through its
/// drawer.
class CTextLightWidget : public CLightWidget
{
public:
    /// Unless it is transparent, the label fills its area with the window colour.
    explicit CTextLightWidget(bool transparent);

    /// Null is the empty text.
    void SetText(const char* newText) { text.SetValue(newText); }

    Graphics::I2DGraphics& GetGraphics() override { return drawer; }

    DataModel::CCaptureText text;
    Graphics::CTextDrawer drawer{text};
};

} // namespace Nuvrel::GUI::LightWidgets
