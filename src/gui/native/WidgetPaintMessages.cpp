#include "gui/native/Widget.h"

#include "graphics/gdi/Conversions.h"
#include "graphics/surfaces/SurfaceFactory.h"
#include "gui/handles/HandleProperties.h"
#include "gui/handles/NativeHandles.h"
#include "gui/native/WidgetPainting.h"

namespace Nuvrel::GUI
{

using namespace Graphics;

namespace
{

/// The span from BeginPaint to EndPaint.
class CScopedPaint
{
public:
    explicit CScopedPaint(HWND window) : window(window)
    {
        // Beginning to paint validates the window, so its update region must be read first.
        GetUpdateRgn(window, region.GetHandle(), FALSE);
        BeginPaint(window, &paint);
        region.Intersect(FromNativeRect(paint.rcPaint));
    }

    CScopedPaint(const CScopedPaint&) = delete;
    CScopedPaint& operator=(const CScopedPaint&) = delete;
    ~CScopedPaint() { EndPaint(window, &paint); }

    HDC GetContext() const { return paint.hdc; }
    const ISimple2DRegion& GetRegion() const { return region; }

private:
    HWND window;
    PAINTSTRUCT paint{};
    CSimple2DRegion region;
};

std::unique_ptr<IDrawSurface> BorrowSurface(HDC context)
{
    return CreateDrawSurfaceFromDC(context, EHandleOwnership::Borrowed);
}

/// Draws within the clip region of the context, and not at all if it has none.
void PrintClient(I2DGraphics& graphics, HDC context)
{
    CSimple2DRegion region;
    if (const auto surface = BorrowSurface(context); surface && GetClipRgn(context, region.GetHandle()) > 0)
    {
        region.Offset(-GetDeviceOrigin(context));
        if (!region.IsEmpty())
        {
            graphics.Draw(*surface, &region);
        }
    }
}

} // namespace

bool CWidget::IsTransparent() const
{
    // Handing out the graphics does not change the widget.
    const I2DGraphics* const graphics = const_cast<CWidget*>(this)->GetGraphics();
    return IsChildWindow() && (GetOpacity() < 1.0f || (graphics && graphics->IsTransparent()));
}

void CWidget::InvalidateNativeRect(const C2DRectangle& area, bool allChildren)
{
    CWidgetBase::InvalidateNativeRect(area, allChildren);
    buffer.Invalidate(area);
}

void CWidget::InvalidateMovedArea(bool resized)
{
    const C2DRectangle area(GetPositionInParent(), GetSize());
    const C2DRectangle uncovered = std::exchange(lastArea, area);

    // The system carries the pixels of an opaque window along, which keeps scrolling cheap.
    if (resized || IsTransparent())
    {
        Invalidate();
    }
    else
    {
        InvalidateWindowsAbove({C2DPoint(), GetClientSize()});
    }

    IWidget* const parent = GetWidgetByHandle(GetWidgetHandleParent(GetHandle()));
    if (parent && uncovered != area && HasWindowStyleBits(GetHandle(), WS_VISIBLE))
    {
        parent->InvalidateRect(uncovered);
    }
}

bool CWidget::HandlePaintMessage(INativeEvent& event)
{
    const UINT message = event.GetMessage();
    if (message == WM_PAINT && (GetGraphics() || IsTransparent()))
    {
        Paint();
        return true;
    }

    I2DGraphics* const graphics = message == WM_ERASEBKGND || message == WM_PRINTCLIENT ? GetGraphics() : nullptr;
    if (!graphics)
    {
        return false;
    }
    const auto context = reinterpret_cast<HDC>(event.GetWParam());
    if (message == WM_ERASEBKGND)
    {
        EraseBackground(*graphics, context);
        event.SetResult(TRUE);
    }
    else
    {
        PrintClient(*graphics, context);
    }
    return true;
}

void CWidget::Paint()
{
    const CScopedPaint paint(GetHandle());
    if (const auto window = paint.GetRegion().IsEmpty() ? nullptr : BorrowSurface(paint.GetContext()))
    {
        const auto render = [this](IDrawSurface& surface, const ISimple2DRegion& region) {
            PaintWithBackdrop(*this, surface, region);
        };
        buffer.Paint(*window, GetClientSize(), paint.GetRegion(), render);
    }
}

void CWidget::EraseBackground(I2DGraphics& graphics, HDC context)
{
    if (const auto surface = eraseBackground ? BorrowSurface(context) : nullptr)
    {
        // The flag is down meanwhile, in case drawing leads to another request to erase.
        const CSimple2DRegion region(surface->GetClipBox());
        eraseBackground = false;
        graphics.Draw(*surface, &region);
        eraseBackground = true;
    }
}

} // namespace Nuvrel::GUI
