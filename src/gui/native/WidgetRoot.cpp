#include "gui/native/WidgetRoot.h"

#include "gui/handles/NativeHandles.h"
#include "gui/native/WidgetAdapter.h"
#include "gui/native/WidgetIterator.h"
#include "gui/objects/Opacity.h"

namespace Nuvrel::GUI
{

C2DSize CWidgetRoot::GetSize() const
{
    return GetHandle() ? GetWidgetHandleSize(GetHandle()) : storedSize.value_or(C2DSize());
}

void CWidgetRoot::SetSize(const C2DSize& size)
{
    storedSize = size;
    if (GetHandle() && GetWidgetHandleSize(GetHandle()) != size)
    {
        SetWidgetHandleSize(GetHandle(), size);
    }
}

C2DSize CWidgetRoot::GetClientSize() const
{
    return GetHandle() ? GetWidgetHandleClientSize(GetHandle()) : GetSize();
}

C2DRectangle CWidgetRoot::GetClientRect() const
{
    return GetHandle() ? GetWidgetHandleClientRect(GetHandle()) : C2DRectangle(C2DPoint(), GetSize());
}

void CWidgetRoot::SetPosition(const C2DPoint& position)
{
    storedPosition = position;
    if (GetHandle() && GetPositionInParent() != position)
    {
        MoveWidgetHandleTo(GetHandle(), position);
    }
}

void CWidgetRoot::MoveBy(const C2DVector& offset)
{
    if (GetHandle())
    {
        MoveWidgetHandleBy(GetHandle(), offset);
    }
    else
    {
        storedPosition.Offset(offset);
    }
}

C2DPoint CWidgetRoot::GetPosition() const
{
    return GetHandle() ? GetWidgetHandlePosition(GetHandle()) : storedPosition;
}

C2DPoint CWidgetRoot::GetPositionInParent() const
{
    return GetHandle() ? GetWidgetHandlePositionInParent(GetHandle()) : storedPosition;
}

C2DPoint CWidgetRoot::GetScreenPosition() const
{
    return GetHandle() ? GetWidgetHandleScreenPosition(GetHandle()) : storedPosition;
}

HWND CWidgetRoot::GetOwnerHandle() const
{
    return GetTopLevelWindowHandle(GetHandle());
}

IWidget* CWidgetRoot::GetParent() const
{
    return GetOrCreateWidgetByHandle(GetWidgetHandleParent(GetHandle()));
}

void CWidgetRoot::SetParent(IWidget& parent)
{
    // Given no window, the system would make this one a child of the desktop.
    if (parent.GetHandle())
    {
        SetWidgetHandleParent(GetHandle(), parent.GetHandle());
    }
}

std::unique_ptr<Containers::I2WaysIterator<IWidget>> CWidgetRoot::GetChildren() const
{
    return std::make_unique<CWidgetIterator>(*this);
}

void CWidgetRoot::PlaceAbove(const IWidget& sibling)
{
    PlaceWidgetHandleAbove(GetHandle(), sibling.GetHandle());
}

bool CWidgetRoot::IsTabStop() const
{
    return IsTabStopHandle(GetHandle());
}

void CWidgetRoot::SetTabStop(bool tabStop)
{
    SetWindowStyleBits(GetHandle(), WS_TABSTOP, tabStop);
}

bool CWidgetRoot::HitTest(const C2DPoint& screenPoint)
{
    return WidgetHandleHitTest(GetHandle(), screenPoint);
}

void CWidgetRoot::SetOpacity(float opacity)
{
    if (StoreOpacity(ClampOpacity(opacity)))
    {
        Invalidate();
        opacityEvents.Notify();
    }
}

bool CWidgetRoot::IsChildWindow() const
{
    return IsChildWindowHandle(GetHandle());
}

C2DSize CWidgetRoot::GetCreationSize() const
{
    return storedSize.value_or(C2DSize(CW_USEDEFAULT, CW_USEDEFAULT));
}

void CWidgetRoot::StoreGeometry()
{
    storedPosition = GetPositionInParent();
    storedSize = GetSize();
}

} // namespace Nuvrel::GUI
