#pragma once

#include "gui/layout/GroupLayoutCell.h"
#include "gui/objects/WidgetBase.h"

namespace Nuvrel::GUI
{

/// A group that stands for a widget: arranging it shows, places and sizes the widget, and lays the children out inside
/// it, in the widget's own coordinates. The cell's offset moves the widget itself.
///
/// At first the cell has the widget's size, and does not fit its content.
class CHostLayoutCell : public Layout::CGroupLayoutCell
{
public:
    void Arrange(const C2DPoint& newPosition, const C2DPoint& newRelativePosition) override;

    /// From now on the widget's own size no longer counts.
    void SetGroupSize(const C2DSize& newSize) override;

    /// Hides the widget while the cell keeps its space. The widget shows only if the cell is visible too.
    virtual void SetShowWidget(bool show);
    virtual bool GetShowWidget() const { return showWidget; }

protected:
    CHostLayoutCell(IWidgetBase& widget, int hMargin, int vMargin, int initialSpacing, Layout::LayoutType type);

    /// The position to give the widget so that it lies at a point of the layout around this cell.
    virtual C2DPoint ToWidgetPosition(const C2DPoint& point) const { return point; }

    /// Where the area of the children begins, from the widget's corner.
    virtual C2DPoint GetChildrenOrigin() const { return {}; }

    void ArrangeChildren(const Layout::CLengths& origin) override;

    /// Takes the widget's present size as the group size, unless that has been fixed. `forGood` fixes it.
    void AdoptWidgetSize(bool forGood);

private:
    void UpdateWidgetVisibility() { hosted.SetVisible(showWidget && IsVisible()); }

    IWidgetBase& hosted;
    bool showWidget;
    bool groupSizeFixed = false;
};

} // namespace Nuvrel::GUI
