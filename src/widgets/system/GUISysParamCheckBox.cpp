/*
 * Carries the parameter's position to the mark in Invalidate, and the mark to the parameter in
 * OnClick.
 */
#include "widgets/system/GUISysParamCheckBox.h"

namespace Nuvrel::DataModel::GUIWidgets
{

void CGUISysParamCheckBox::Invalidate()
{
    // A position of exactly 0.5 counts as unchecked.
    if (const bool checked = GetControl().GetNormalizedValue() > 0.5; checked != IsChecked())
        SetChecked(checked);
    CCheckBoxBase::Invalidate();
}

void CGUISysParamCheckBox::OnClick()
{
    WritePosition(IsChecked() ? 1 : 0);
}

} // namespace Nuvrel::DataModel::GUIWidgets
