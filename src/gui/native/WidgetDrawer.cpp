#include "gui/native/WidgetDrawer.h"

#include "gui/handles/NativeHandles.h"
#include "gui/handles/ObjectHelpers.h"
#include "gui/objects/Opacity.h"

namespace Nuvrel::GUI
{

using namespace Graphics;

CWidgetDrawer::CWidgetDrawer(const IWidget& widget, bool withChildren)
    : widget(widget), withChildren(withChildren),
      opacitySubscription(widget.GetOpacityEvents().Subscribe([this] { OnOpacityChanged(); }))
{
}

void CWidgetDrawer::Draw(IDrawSurface& surface, const ISimple2DRegion* region)
{
    if (!widget.IsVisible())
    {
        return;
    }
    const C2DRectangle area = region ? region->GetBoundingRect() : C2DRectangle(C2DPoint(), widget.GetSize());
    const CScopedSurfaceState state(surface);
    surface.IntersectClip(area);

    if (const int alpha = OpacityToAlpha(widget.GetOpacity()); alpha == maxLevel)
    {
        Print(surface);
    }
    else
    {
        Blend(surface, area, alpha);
    }
}

bool CWidgetDrawer::HitTest(const C2DPoint& point)
{
    if (!widget.GetHandle())
    {
        return false;
    }
    const LRESULT answer = GetHitTestCode(widget.GetHandle(), ObjectClientToScreen(widget, point));
    return answer != HTERROR && answer != HTTRANSPARENT && answer != HTNOWHERE;
}

void CWidgetDrawer::Print(IDrawSurface& surface) const
{
    constexpr LPARAM wholeWindow = PRF_CHECKVISIBLE | PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND;
    SendMessageA(widget.GetHandle(), WM_PRINT, reinterpret_cast<WPARAM>(surface.GetHDC()),
                 wholeWindow | (withChildren ? PRF_CHILDREN : 0));
}

void CWidgetDrawer::Blend(IDrawSurface& surface, const C2DRectangle& area, int alpha)
{
    layer.Resize(widget.GetSize());
    layer.Clear();
    if (const auto layerSurface = layer.CreateDrawSurface(&surface))
    {
        // A widget prints itself only within a clip.
        layerSurface->IntersectClip(area);
        Print(*layerSurface);
    }
    surface.BlendBitmap(layer, {}, {}, layer.GetSize(), alpha);
}

void CWidgetDrawer::OnOpacityChanged()
{
    if (widget.GetOpacity() == 1.0f)
    {
        layer.Resize({});
    }
}

} // namespace Nuvrel::GUI
