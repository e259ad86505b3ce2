#include "gui/layout/LayoutCell.h"

#include "gui/layout/BaseGroupLayoutCell.h"

#include <utility>

namespace Nuvrel::Layout
{

void CLayoutCell::SetSize(const C2DSize& requested)
{
    if (requested == size || (isExplicit.horizontal && isExplicit.vertical))
        return;

    if (!isExplicit.horizontal)
        size.width = requested.width;
    if (!isExplicit.vertical)
        size.height = requested.height;
    dirty = true;
    sizeChanged.Notify();
}

void CLayoutCell::Relayout()
{
    LayoutAt(GetPosition());
}

void CLayoutCell::LayoutAt(const C2DPoint& newPosition)
{
    UpdateSize();
    Arrange(newPosition, {});
}

void CLayoutCell::Arrange(const C2DPoint& newPosition, const C2DPoint& newRelativePosition)
{
    StorePosition(newPosition);
    StoreRelativePosition(newRelativePosition);
}

void CLayoutCell::DetachFromParent()
{
    if (IGroupLayoutCell* group = std::exchange(parent, nullptr))
        group->RemoveCell(this, false);
}

void CLayoutCell::SetVisible(bool show)
{
    if (show == visible)
        return;

    visible = show;
    needsArranging = true;
    Update();
}

bool CLayoutCell::IsVisible() const
{
    return visible && (!parent || parent->IsVisible());
}

void CLayoutCell::SetAutoLayout(bool enabled)
{
    autoLayout = enabled;
    if (enabled && dirty)
        Update();
}

void CLayoutCell::Update()
{
    dirty = true;
    if (!autoLayout)
        return;

    const bool wasNotifying = SetNotificationsEnabled(false);
    const C2DSize previousSize = size;
    UpdateSize();
    if (parent && (needsArranging || size != previousSize))
        parent->Update();
    else
        ArrangeInPlace();

    needsArranging = false;
    SetNotificationsEnabled(wasNotifying);
}

bool CLayoutCell::SetNotificationsEnabled(bool enabled)
{
    if (enabled == AreNotificationsEnabled())
        return enabled;

    sizeChanged.SetEnabled(enabled);
    relativePositionChanged.SetEnabled(enabled);
    if (!enabled)
    {
        announcedSize = size;
        announcedRelativePosition = relativePosition;
        return true;
    }

    // Decided now: a listener of the size may start a layout, which overwrites what was announced.
    const bool moved = relativePosition != announcedRelativePosition;
    if (size != announcedSize)
        sizeChanged.Notify();
    if (moved)
        relativePositionChanged.Notify();
    return false;
}

void CLayoutCell::SetExplicitSize(const C2DSize& newSize)
{
    isExplicit = {true, true};
    ChangeExplicitSize(newSize);
}

void CLayoutCell::SetExplicitHeight(int height)
{
    isExplicit.vertical = true;
    ChangeExplicitSize({size.width, height});
}

void CLayoutCell::SetExplicitWidth(int width)
{
    isExplicit.horizontal = true;
    ChangeExplicitSize({width, size.height});
}

void CLayoutCell::SetOffset(const C2DVector& newOffset)
{
    if (newOffset == offset)
        return;

    offset = newOffset;
    ArrangeInPlace();
}

void CLayoutCell::OnSizeChanged()
{
    dirty = true;
    sizeChanged.Notify();
    if (!autoLayout)
        return;

    if (parent)
        parent->Update();
    else
        ArrangeInPlace();
}

void CLayoutCell::StoreRelativePosition(const C2DPoint& newRelativePosition)
{
    if (newRelativePosition == relativePosition)
        return;

    relativePosition = newRelativePosition;
    relativePositionChanged.Notify();
}

void CLayoutCell::ChangeExplicitSize(const C2DSize& newSize)
{
    if (newSize == size)
        return;

    size = newSize;
    OnSizeChanged();
}

void CLayoutCell::ArrangeInPlace()
{
    Arrange(GetPosition(), GetRelativePosition());
}

} // namespace Nuvrel::Layout
