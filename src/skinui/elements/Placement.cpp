/*
 * Joins a finished widget to the layout cells and to the widget tree, then makes it the parent of
 * what is nested in its element. PlaceLightWidget either adds a light widget to the one around it
 * or wraps it in an adapter and goes through PlaceWindowWidget. Both routes build their cell with
 * CreateWidgetCell and give the widget to the skin UI. The placement in the scope is the shared
 * state: it must be read for the old parent before it is overwritten with the new one.
 */
#include "skinui/elements/Placement.h"

#include "SkinEngine/parser/ExpansionBudget.h"
#include "gui/light/LightWidgetAdapter.h"
#include "skinui/attributes/LayoutAttributes.h"
#include "skinui/attributes/WidgetAttributes.h"
#include "skinui/connections/OpenCommands.h"
#include "skinui/properties/Publisher.h"

namespace Nuvrel::AppEngine
{

using namespace GUI;

namespace
{

// A given "width" without "height" fits the height to the content but still sets the group size,
// for the sake of the width. Only when both follow the content, or "applySize" is off, is the size
// left unset.
void ApplyCellSize(CHostLayoutCell& cell, const CCellSize& size)
{
    cell.SetFitWidthToContent(size.autoWidth);
    cell.SetFitHeightToContent(size.autoHeight);
    if (size.applySize && !(size.autoWidth && size.autoHeight))
        cell.SetGroupSize(size.size);
}

template <class Cell, class Widget>
Cell& CreateWidgetCell(const CElement& element, Widget& widget, const CCellSize& size)
{
    const auto [hMargin, vMargin] = ReadMargins(element);
    auto owned =
        std::make_unique<Cell>(widget, hMargin, vMargin, element.GetInt("spacing", 0), ReadLayoutType(element));
    // Taken before the cell is moved into the group, as it is still needed for publishing and as
    // the result.
    Cell& cell = *owned;
    ApplyCellSize(cell, size);

    // Stored first, and the cell is added on the left of the "&&", so the cell joins its group
    // even if a layout name was refused. "visible" is published only when both steps succeeded.
    const bool layoutPublished = ReadGroupLayoutAttributes(element, cell);
    if (AddCellToCurrentGroup(element, std::move(owned)) && layoutPublished)
        CPublisher(element).Publish(Property::Visible, cell, &Cell::GetShowWidget, &Cell::SetShowWidget);
    return cell;
}

void PlaceAdapterWidget(const CElement& element, std::unique_ptr<ILightWidget> widget, const CCellSize& size)
{
    // The adapter takes over the pointer, so the reference has to be kept first.
    ILightWidget& root = *widget;
    PlaceWindowWidget(element, std::make_unique<CLightWidgetAdapter>(std::move(widget)), size);
    // Must follow PlaceWindowWidget, which resets the placement to the adapter alone. With the
    // light widget set again, nested light widgets become its children instead of getting windows
    // of their own.
    element.GetContext().GetScope().placement.lightWidget = &root;
}

// Requires a light widget in the current placement; PlaceLightWidget checks this.
void PlaceInContainer(const CElement& element, std::unique_ptr<ILightWidget> widget, const CCellSize& size)
{
    ReadLightWidgetAttributes(element, *widget);
    CreateLightWidgetCell(element, *widget, size);

    CSkinBuildContext& context = element.GetContext();
    CPlacement& placement = context.GetScope().placement;
    // The old parent gets its child before the next line replaces the placement, which also clears
    // the native widget in it.
    placement.lightWidget->AddChild(*widget);
    placement = {.lightWidget = widget.get()};
    context.GetSkinUI().AddLightWidget(std::move(widget));
}

} // namespace

void PlaceLightWidget(const CElement& element, std::unique_ptr<ILightWidget> widget, EMouseDefault mouseDefault,
                      const CCellSize& size)
{
    widget->SetMouseSensitive(element.GetBool("mouse_sensitive", mouseDefault == EMouseDefault::Sensitive));

    const CBuildScope& scope = element.GetContext().GetScope();
    if (scope.lightMode && scope.placement.lightWidget && !element.GetBool("system_widget"))
        PlaceInContainer(element, std::move(widget), size);
    else
        PlaceAdapterWidget(element, std::move(widget), size);
}

void PlaceWindowWidget(const CElement& element, std::unique_ptr<ICreatableWidget> widget, const CCellSize& size)
{
    CSkinBuildContext& context = element.GetContext();
    CPlacement& placement = context.GetScope().placement;

    ReadNativeWidgetAttributes(element, *widget);
    // Uses the light widget of the enclosing placement, null if there is none, and so must run
    // before the placement changes.
    CreateWindowWidgetCell(element, *widget, size).SetLightWidgetParent(placement.lightWidget);
    OpenWidgetLater(context, *widget);
    // Clears the light widget as well: a light widget nested directly in a native one finds no
    // parent and gets an adapter.
    placement = {.nativeWidget = widget.get()};
    context.GetSkinUI().AddNativeWidget(std::move(widget));

    // One too many is still placed, since the caller may hold on to it; the parse stops after this element.
    CExpansionBudget().Spend(CExpansionBudget::Resource::Windows);
}

CWidgetLayoutCell& CreateWindowWidgetCell(const CElement& element, IWidget& widget, const CCellSize& size)
{
    return CreateWidgetCell<CWidgetLayoutCell>(element, widget, size);
}

CLightWidgetLayoutCell& CreateLightWidgetCell(const CElement& element, ILightWidget& widget, const CCellSize& size)
{
    return CreateWidgetCell<CLightWidgetLayoutCell>(element, widget, size);
}

bool AddCellToCurrentGroup(const CElement& element, std::unique_ptr<Layout::IGroupLayoutCell> cell)
{
    // The cell has joined before its options are read, so a refused name does not take it out
    // again. Without options there is nothing to refuse, which counts as success.
    Layout::ILayoutOptions* const options = element.GetContext().AddCell(std::move(cell));
    return !options || ReadCellOptions(element, *options);
}

} // namespace Nuvrel::AppEngine
