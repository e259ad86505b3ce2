#include "gui/layout/LayoutOptions.h"

namespace Nuvrel::Layout
{

template <class Field, class Value>
void CLayoutOptions::Change(Field& field, Value value)
{
    if (field == value)
        return;

    field = value;
    changed.Notify();
}

void CLayoutOptions::SetVAlign(Alignment alignment)
{
    Change(values.alignment.vertical, alignment);
}

void CLayoutOptions::SetHAlign(Alignment alignment)
{
    Change(values.alignment.horizontal, alignment);
}

void CLayoutOptions::SetHPosition(int x)
{
    Change(values.position.horizontal, x);
}

void CLayoutOptions::SetVPosition(int y)
{
    Change(values.position.vertical, y);
}

void CLayoutOptions::SetWidth(float fraction)
{
    Change(values.relativeLength.horizontal, fraction);
}

void CLayoutOptions::SetHeight(float fraction)
{
    Change(values.relativeLength.vertical, fraction);
}

void CLayoutOptions::SetFlex(float flex)
{
    Change(values.flex, flex);
}

int GetFractionOf(Length length, float fraction)
{
    // In single precision, like the fraction: in double, 70% of 100 would come to 69.
    return Core::SaturateToInt(static_cast<float>(length) * fraction);
}

} // namespace Nuvrel::Layout
