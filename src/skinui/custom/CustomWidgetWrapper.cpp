/*
 * Adapts a custom widget to the light widget interfaces: painting, hit tests and sizes go to its
 * drawing, and its repaint requests go back to the light widget. The drawing is looked up afresh
 * in each call, so a missing one is handled everywhere.
 */
#include "skinui/custom/CustomWidgetWrapper.h"

#include "graphics/surfaces/DrawSurface.h"

#include <algorithm>

namespace Nuvrel::AppEngine
{

void CCustomWidgetGraphics::Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion*)
{
    if (ICustomWidgetDrawing* const drawing = GetDrawing())
        drawing->Draw(surface.GetHDC());
}

bool CCustomWidgetGraphics::HitTest(const Core::C2DPoint& point)
{
    const ICustomWidgetDrawing* const drawing = GetDrawing();
    return drawing && drawing->HitTest(point.x, point.y);
}

bool CCustomWidgetGraphics::IsTransparent() const
{
    const ICustomWidgetDrawing* const drawing = GetDrawing();
    return !drawing || drawing->IsTransparent();
}

void CCustomWidgetGraphics::SetSize(const Core::C2DSize& size)
{
    if (ICustomWidgetDrawing* const drawing = GetDrawing())
    {
        // Keeps the promise that a drawing never sees a negative size: -1 arrives as 0.
        drawing->SetWidth(std::max(size.width, 0));
        drawing->SetHeight(std::max(size.height, 0));
    }
    C2DGraphicsBase::SetSize(size);
}

CCustomWidgetWrapper::CCustomWidgetWrapper(std::unique_ptr<ICustomWidget> customWidget)
    : widget(std::move(customWidget))
{
    ConnectGraphics();
}

CCustomWidgetWrapper::~CCustomWidgetWrapper()
{
    // Before the graphics, which its last repaint request may reach. Meanwhile they already see no widget.
    widget.reset();
}

void CCustomWidgetWrapper::Disconnect()
{
    if (widget)
        widget->Disconnect();
}

void CCustomWidgetWrapper::InvalidateRect(int x, int y, int width, int height)
{
    // The braces build a rectangle and so select the inherited overload; passing the four numbers
    // on would call this method again.
    InvalidateRect({Core::C2DPoint(x, y), Core::C2DSize(width, height)});
}

} // namespace Nuvrel::AppEngine
