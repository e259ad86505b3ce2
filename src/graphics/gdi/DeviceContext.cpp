#include "graphics/gdi/DeviceContext.h"

#include "graphics/gdi/Conversions.h"

namespace Nuvrel::Graphics
{

void CDeviceContextDeleter::operator()(HDC context) const
{
    if (ownership == EHandleOwnership::Borrowed)
    {
        return;
    }
    if (const HWND window = WindowFromDC(context))
    {
        ReleaseDC(window, context);
    }
    else
    {
        DeleteDC(context);
    }
}

DeviceContext CreateMemoryContext(HBITMAP bitmap, HDC compatible)
{
    DeviceContext context(bitmap ? CreateCompatibleDC(compatible) : nullptr);
    if (context && !SelectObject(context.get(), bitmap))
    {
        context.reset();
    }
    return context;
}

C2DVector GetDeviceOrigin(HDC context)
{
    // In plain pixel coordinates the two origins that the context holds give the answer; mapping a point instead is a
    // call into the system, and surfaces ask this for nearly everything that they draw.
    POINT viewport{};
    POINT window{};
    if (GetMapMode(context) == MM_TEXT && GetGraphicsMode(context) == GM_COMPATIBLE && GetLayout(context) == 0 &&
        GetViewportOrgEx(context, &viewport) && GetWindowOrgEx(context, &window))
    {
        return {viewport.x - window.x, viewport.y - window.y};
    }
    POINT origin{};
    LPtoDP(context, &origin, 1);
    return {origin.x, origin.y};
}

C2DRectangle GetLogicalClipBox(HDC context)
{
    RECT box{};
    return GetClipBox(context, &box) == ERROR ? C2DRectangle() : FromNativeRect(box);
}

C2DRectangle GetDeviceClipBox(HDC context, const C2DSize& bitmapSize)
{
    C2DRectangle box = GetLogicalClipBox(context);
    box.Offset(GetDeviceOrigin(context));
    return C2DRectangle::Intersection(box, {C2DPoint(), bitmapSize});
}

} // namespace Nuvrel::Graphics
