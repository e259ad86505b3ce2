#include "gui/toplevel/WindowRoot.h"

#include "gui/handles/NativeHandles.h"
#include "gui/objects/Opacity.h"

namespace Nuvrel::GUI
{

HWND CWindowRoot::GetOwnerHandle() const
{
    return GetWindowHandleOwner(GetHandle());
}

void CWindowRoot::MakeTopMost()
{
    MakeWindowHandleTopMost(GetHandle());
}

void CWindowRoot::SetTitle(const char* text)
{
    storedTitle = text;
    WriteWindowText(GetHandle(), storedTitle.GetCString());
}

const char* CWindowRoot::GetTitle() const
{
    if (IsCreated())
    {
        storedTitle = ReadWindowText(GetHandle());
    }
    return storedTitle.GetCString();
}

void CWindowRoot::SetVisible(bool show)
{
    if (StoreVisible(show))
    {
        ApplyVisible(show);
        visibilityEvents.Notify();
    }
}

void CWindowRoot::SetEnabled(bool enable)
{
    if (StoreEnabled(enable))
    {
        ApplyEnabled(enable);
        enableEvents.Notify();
    }
}

void CWindowRoot::ApplyVisible(bool show)
{
    ShowWindowHandle(GetHandle(), show);
}

void CWindowRoot::ApplyEnabled(bool enable)
{
    EnableWindowHandle(GetHandle(), enable);
}

void CWindowRoot::SetOpacity(float opacity)
{
    if (StoreOpacity(ClampOpacity(opacity)))
    {
        SetWindowHandleOpacity(GetHandle(), GetOpacity());
        opacityEvents.Notify();
    }
}

bool CWindowRoot::IsTransparent() const
{
    return HasWindowExStyleBits(GetHandle(), WS_EX_LAYERED);
}

void CWindowRoot::SetPosition(const C2DPoint& position)
{
    storedPosition = position;
    if (IsCreated() && GetWindowHandlePosition(GetHandle()) != position)
    {
        MoveWindowHandleTo(GetHandle(), position);
    }
}

void CWindowRoot::MoveBy(const C2DVector& offset)
{
    SetPosition(GetPosition() + offset);
}

C2DPoint CWindowRoot::GetPosition() const
{
    StoreGeometry();
    return storedPosition;
}

void CWindowRoot::SetSize(const C2DSize& size)
{
    storedSize = size;
    if (IsCreated() && GetWindowHandleSize(GetHandle()) != size)
    {
        SetWindowHandleSize(GetHandle(), size);
    }
}

C2DSize CWindowRoot::GetSize() const
{
    StoreGeometry();
    return IsCreated() ? storedSize : C2DSize();
}

C2DSize CWindowRoot::GetClientSize() const
{
    return GetWindowHandleClientSize(GetHandle());
}

C2DRectangle CWindowRoot::GetClientRect() const
{
    return GetWindowHandleClientRect(GetHandle());
}

void CWindowRoot::StoreGeometry() const
{
    if (IsCreated())
    {
        const C2DRectangle frame = GetHandleScreenRect(GetHandle());
        storedPosition = frame.GetOrigin();
        storedSize = frame.GetSize();
    }
}

void CWindowRoot::FitToContent()
{
    // Only a native window can tell how much its frame takes.
    if (!contentWidget || !IsCreated())
    {
        return;
    }

    const C2DSize outer = GetSize();
    const C2DSize client = GetClientSize();
    const C2DSize content = contentWidget->GetSize();
    SetSize({Core::SaturatingAdd(content.width, outer.width - client.width),
             Core::SaturatingAdd(content.height, outer.height - client.height)});
}

void CWindowRoot::HoldContent(Core::TOwnership<IWidget> content)
{
    contentSizeSubscription.Disconnect();
    contentDeletionSubscription.Disconnect();
    contentWidget = std::move(content);

    // A borrowed widget is often a member of the derived window, and so goes before this part does.
    if (contentWidget && !contentWidget.IsOwned())
    {
        contentDeletionSubscription = contentWidget->GetDeletionEvents().Subscribe([this] { HoldContent(nullptr); });
    }
}

void CWindowRoot::FollowContentSize(bool follow)
{
    contentSizeSubscription = follow && contentWidget
                                  ? contentWidget->GetSizeEvents().Subscribe([this] { FitToContent(); })
                                  : Core::CCallbackHelper();
}

} // namespace Nuvrel::GUI
