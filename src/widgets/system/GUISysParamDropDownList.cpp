/*
 * Translates between the parameter's position and an item's index: Invalidate selects the item,
 * and OnSelectionChanged writes the position.
 */
#include "widgets/system/GUISysParamDropDownList.h"

#include "widgets/controls/ListPositions.h"

namespace Nuvrel::DataModel::GUIWidgets
{

void CGUISysParamDropDownList::Invalidate()
{
    // Until the owner has added items, there is nothing to select.
    if (const int count = GetCount(); count > 0)
        SetCurrentSelection(Controls::PositionToItem(GetControl().GetNormalizedValue(), count));
    CDropDownListWidgetBase::Invalidate();
}

void CGUISysParamDropDownList::OnSelectionChanged(int index)
{
    if (const int count = GetCount(); count > 0)
        WritePosition(Controls::ItemToPosition(index, count));
}

} // namespace Nuvrel::DataModel::GUIWidgets
