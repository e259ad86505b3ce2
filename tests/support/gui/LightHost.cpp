/*
 * Builds a test window, an adapter inside it and a mouse that aims at the adapter's window, then
 * serves the queue so that a test starts with a settled window.
 */
#include "support/gui/LightHost.h"

#include "graphics/drawers/ColorDrawer.h"
#include "gui/controls/GraphicsLightWidget.h"

namespace Nuvrel::Testing
{

namespace
{

std::unique_ptr<GUI::ILightWidget> CreateRoot(const Core::C2DSize& size, ARGB color)
{
    auto root = std::make_unique<GUI::LightWidgets::CGraphicsLightWidget>(
        std::make_unique<Graphics::CColorDrawer>(ToColor(color)));
    root->SetSize(size);
    return root;
}

} // namespace

// The members are initialised in the order of their declaration. The mouse must stay last, because
// CreateAdapterWindow uses both the window and the adapter.
CLightHost::CLightHost(const Core::C2DSize& size, ARGB background, CTestWindow::EFrame frame)
    : window(size, frame), adapter(CreateRoot(size, background)), mouse(CreateAdapterWindow())
{
    PumpMessages();
}

void CLightHost::Add(GUI::ILightWidget& widget, const Core::C2DPoint& position)
{
    widget.SetPosition(position);
    GetRoot().AddChild(widget);
}

HWND CLightHost::CreateAdapterWindow()
{
    adapter.CreateInWidget(window.GetWidget());
    return adapter.GetHandle();
}

} // namespace Nuvrel::Testing
