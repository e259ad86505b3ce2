#pragma once

#include "gui/layout/LightWidgetLayoutCell.h"
#include "gui/layout/WidgetLayoutCell.h"
#include "gui/objects/CreatableWidget.h"
#include "skinui/elements/CellSize.h"

#include <memory>

/// \file
/// The last step of every element that takes up space: it joins the trees of cells and of widgets, and becomes the
/// parent of the elements nested in it.
///
/// What is placed lives until the skin is cleared, even if the element has failed.

namespace Nuvrel::AppEngine
{

/// Whether a widget takes the mouse when its element has no "mouse_sensitive".
enum class EMouseDefault
{
    Passive,
    Sensitive
};

/// Reads the attributes of all widgets and of all cells, and publishes their properties and "visible".
///
/// The widget becomes a child of the window-less widget around it. It gets a native window of its own if there is no
/// such widget, if light mode is off, or if the element asks for a "system_widget".
void PlaceLightWidget(const CElement& element, std::unique_ptr<GUI::ILightWidget> widget, EMouseDefault mouseDefault,
                      const CCellSize& size);

/// The same for a native widget, `ReadNativeWidgetAttributes` included. Its window is created at the end of the build.
void PlaceWindowWidget(const CElement& element, std::unique_ptr<GUI::ICreatableWidget> widget, const CCellSize& size);

/// Only the cell, for a native widget that somebody else owns and creates: the skin window.
GUI::CWidgetLayoutCell& CreateWindowWidgetCell(const CElement& element, GUI::IWidget& widget, const CCellSize& size);
/// The same for a window-less widget, which somebody else makes the child of another.
GUI::CLightWidgetLayoutCell& CreateLightWidgetCell(const CElement& element, GUI::ILightWidget& widget,
                                                   const CCellSize& size);

/// Adds a cell to the enclosing group with the element's cell options. False if one of their names was refused.
bool AddCellToCurrentGroup(const CElement& element, std::unique_ptr<Layout::IGroupLayoutCell> cell);

} // namespace Nuvrel::AppEngine
