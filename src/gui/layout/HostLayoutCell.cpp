#include "gui/layout/HostLayoutCell.h"

#include <algorithm>

namespace Nuvrel::GUI
{

CHostLayoutCell::CHostLayoutCell(IWidgetBase& widget, int hMargin, int vMargin, int initialSpacing,
                                 Layout::LayoutType type)
    : CGroupLayoutCell(widget.GetSize().width, widget.GetSize().height, hMargin, vMargin, initialSpacing, type),
      hosted(widget), showWidget(widget.GetVisible())
{
    SetFitToContent(false);
}

void CHostLayoutCell::Arrange(const C2DPoint& newPosition, const C2DPoint& newRelativePosition)
{
    // Stored first, in case a listener of the widget starts another layout.
    CLayoutCell::Arrange(newPosition, newRelativePosition);

    UpdateWidgetVisibility();
    hosted.SetPosition(ToWidgetPosition(GetPosition() + GetOffset()));
    hosted.SetSize({std::max(GetSize().width, 0), std::max(GetSize().height, 0)});
    CGroupLayoutCell::Arrange(GetPosition(), GetRelativePosition());
}

void CHostLayoutCell::SetGroupSize(const C2DSize& newSize)
{
    groupSizeFixed = true;
    CGroupLayoutCell::SetGroupSize(newSize);
}

void CHostLayoutCell::SetShowWidget(bool show)
{
    showWidget = show;
    UpdateWidgetVisibility();
}

void CHostLayoutCell::ArrangeChildren(const Layout::CLengths&)
{
    CGroupLayoutCell::ArrangeChildren(Layout::CLengths(GetChildrenOrigin()));
}

void CHostLayoutCell::AdoptWidgetSize(bool forGood)
{
    if (groupSizeFixed)
        return;

    groupSizeFixed = forGood;
    StoreGroupSize(hosted.GetSize());
}

} // namespace Nuvrel::GUI
