#pragma once

#include "gui/layout/HostLayoutCell.h"
#include "gui/objects/LightWidget.h"

namespace Nuvrel::GUI
{

/// The cell of a window-less widget. Until it is given a group size, each layout takes the widget's present size.
class CLightWidgetLayoutCell : public CHostLayoutCell
{
public:
    /// The widget must be there for every layout. The other arguments arrange the children.
    explicit CLightWidgetLayoutCell(ILightWidget& widget, int hMargin = 0, int vMargin = 0, int initialSpacing = 0,
                                    Layout::LayoutType type = Layout::LayoutType::Row)
        : CHostLayoutCell(widget, hMargin, vMargin, initialSpacing, type)
    {
    }

    void UpdateSize() override
    {
        AdoptWidgetSize(/*forGood=*/false);
        CHostLayoutCell::UpdateSize();
    }
};

} // namespace Nuvrel::GUI
