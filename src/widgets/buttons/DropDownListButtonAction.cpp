#include "widgets/buttons/DropDownListButtonAction.h"

#include "gui/light/LightWidgetGeometry.h"
#include "gui/menus/PopupMenu.h"
#include "widgets/controls/ListPositions.h"

namespace Nuvrel::DataModel::GUIWidgets
{

void CDropDownListButtonAction::Execute()
{
    const GUI::IWidget* const host = widget ? widget->GetHostWidget() : nullptr;
    const int count = control.GetEffectivePositionsCount();
    if (!IsEnabled() || !host || count <= 0)
        return;

    GUI::CPopupMenu menu;
    FillMenu(menu, count);
    gesture.Perform([&] {
        const auto self = lifetime.Watch();
        const int chosen = menu.Track(*host, GetMenuPosition());
        if (self.IsAlive() && chosen != GUI::noMenuItem)
            control.SetNormalizedValue(Controls::ItemToPosition(chosen, count));
    });
}

void CDropDownListButtonAction::FillMenu(GUI::IMenu& menu, int count)
{
    menuParam.GetInfo().CopyFrom(control.GetParamInfo());
    for (int index = 0; index < count; ++index)
    {
        menuParam.SetValue(control.PositionToValue(Controls::ItemToPosition(index, count)));
        menu.AddItem(textViewer.GetValue());
    }
    menu.SetItemChecked(Controls::PositionToItem(control.GetNormalizedValue(), count), true);
}

Core::C2DPoint CDropDownListButtonAction::GetMenuPosition() const
{
    const Core::C2DSize size = widget->GetSize();
    return GUI::AddLightWidgetPosition(*widget, {size.width / 2, size.height / 2});
}

} // namespace Nuvrel::DataModel::GUIWidgets
