/*
 * Wraps a window widget or a light widget in a layout cell, so that LineUp can mix both kinds in
 * one call; the caller owns each new cell until it hands it to a group.
 */
#include "editor/settings/FormLayout.h"

#include "gui/layout/LightWidgetLayoutCell.h"
#include "gui/layout/WidgetLayoutCell.h"

namespace Nuvrel::Audio::Plugin::FormLayout
{

Cell CellOf(GUI::IWidget& widget)
{
    return std::make_unique<GUI::CWidgetLayoutCell>(widget);
}

Cell CellOf(GUI::ILightWidget& widget)
{
    return std::make_unique<GUI::CLightWidgetLayoutCell>(widget);
}

Cell EmptyCell()
{
    return std::make_unique<Layout::CLayoutCell>();
}

Layout::CLayoutOptions Aligned(Layout::Alignment horizontal, Layout::Alignment vertical)
{
    Layout::CLayoutOptions options;
    options.SetHAlign(horizontal);
    options.SetVAlign(vertical);
    return options;
}

} // namespace Nuvrel::Audio::Plugin::FormLayout
