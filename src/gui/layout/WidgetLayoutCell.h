#pragma once

#include "gui/layout/HostLayoutCell.h"
#include "gui/objects/LightWidget.h"

namespace Nuvrel::GUI
{

/// The cell of a native widget. Unless it is given a group size, it keeps the size that the widget has at the first
/// layout. The children lie in the client area, so a cell that fits its content is larger than that by the frame.
class CWidgetLayoutCell : public CHostLayoutCell
{
public:
    /// The widget must be there for every layout. The other arguments arrange the children.
    explicit CWidgetLayoutCell(IWidget& widget, int hMargin = 0, int vMargin = 0, int initialSpacing = 0,
                               Layout::LayoutType type = Layout::LayoutType::Row);

    /// The window-less widget in whose coordinates this cell is placed, or null. It is not owned.
    void SetLightWidgetParent(ILightWidget* parent) { lightParent = parent; }

    /// Deletes the child if it is owned.
    void RemoveChildCell(ILayoutCell* cell) { RemoveCell(cell, true); }

    void SetWidgetVisible(bool show) { SetShowWidget(show); }
    bool GetWidgetVisible() const { return GetShowWidget(); }

    void UpdateSize() override;

protected:
    C2DPoint ToWidgetPosition(const C2DPoint& point) const override;
    C2DPoint GetChildrenOrigin() const override { return widget.GetClientRect().GetOrigin(); }
    Layout::CLengths GetFrameLengths() const override;

private:
    IWidget& widget;
    ILightWidget* lightParent = nullptr;
};

} // namespace Nuvrel::GUI
