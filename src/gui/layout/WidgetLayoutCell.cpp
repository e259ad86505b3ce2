#include "gui/layout/WidgetLayoutCell.h"

namespace Nuvrel::GUI
{

CWidgetLayoutCell::CWidgetLayoutCell(IWidget& widget, int hMargin, int vMargin, int initialSpacing,
                                     Layout::LayoutType type)
    : CHostLayoutCell(widget, hMargin, vMargin, initialSpacing, type), widget(widget)
{
}

void CWidgetLayoutCell::UpdateSize()
{
    AdoptWidgetSize(/*forGood=*/true);
    CHostLayoutCell::UpdateSize();
}

C2DPoint CWidgetLayoutCell::ToWidgetPosition(const C2DPoint& point) const
{
    // Until the window is created, the position stays relative to the window-less parent: creating it adds the rest.
    C2DPoint position = point;
    if (lightParent && widget.IsCreated())
        position = position + ToVector(lightParent->GetAbsolutePosition());

    // Layouts count from the parent's outer corner, and windows from its client area.
    if (const IWidget* parent = widget.GetParent())
        position = position - ToVector(parent->GetClientRect().GetOrigin());
    return position;
}

Layout::CLengths CWidgetLayoutCell::GetFrameLengths() const
{
    const C2DSize outer = widget.GetSize();
    const C2DSize client = widget.GetClientSize();
    return {outer.width - client.width, outer.height - client.height};
}

} // namespace Nuvrel::GUI
