#pragma once

#include "graphics/drawers/TextDrawer.h"
#include "gui/light/LightWidget.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// A window-less widget that shows the text of its binding. At first it sizes itself to the text.
template <class Binding>
class TBoundTextWidget : public GUI::CLightWidget
{
public:
    /// To style the text.
    Graphics::CTextDrawer& GetGraphics() final { return drawer; }

protected:
    /// Unless it is transparent, the widget fills its area with the drawer's background colour.
    template <class Object>
    TBoundTextWidget(Object& initial, bool transparent) : binding(initial)
    {
        drawer.SetTransparent(transparent);
        ConnectGraphics();
    }

    Binding& GetBinding() { return binding; }

private:
    Binding binding;
    Graphics::CTextDrawer drawer{binding};
};

} // namespace Nuvrel::DataModel::GUIWidgets
