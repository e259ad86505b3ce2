#pragma once

#include "gui/layout/GroupLayoutCell.h"
#include "gui/objects/LightWidget.h"

#include <memory>

/// \file
/// Shorthands for the layouts of the windows that are built in code. Widgets keep the size that they have.

namespace Nuvrel::Audio::Plugin::FormLayout
{

using Cell = std::unique_ptr<Layout::ILayoutCell>;

Cell CellOf(GUI::IWidget& widget);
Cell CellOf(GUI::ILightWidget& widget);
Cell EmptyCell();

Layout::CLayoutOptions Aligned(Layout::Alignment horizontal, Layout::Alignment vertical = Layout::Alignment::Center);

/// The widgets one after the other, each centred across the line.
template <class... Widgets>
std::unique_ptr<Layout::CGroupLayoutCell> LineUp(Layout::LayoutType type, int spacing, Widgets&... widgets)
{
    auto group = std::make_unique<Layout::CGroupLayoutCell>(0, 0, 0, 0, spacing, type);
    (group->AddCell(CellOf(widgets)), ...);
    return group;
}

/// Adds the widgets to a column as one row, at its left.
template <class... Widgets>
void AddRow(Layout::IGroupLayoutCell& column, int spacing, Widgets&... widgets)
{
    column.AddCell(LineUp(Layout::LayoutType::Row, spacing, widgets...), Aligned(Layout::Alignment::Start));
}

} // namespace Nuvrel::Audio::Plugin::FormLayout
