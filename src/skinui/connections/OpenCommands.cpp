/*
 * Queues the creation of windows and child widgets on the context's open list, copying the
 * placement now because the scope will have moved on by the time a command runs.
 */
#include "skinui/connections/OpenCommands.h"

namespace Nuvrel::AppEngine
{
namespace
{

bool CreateIn(const CPlacement& parent, GUI::IChildCreate& child)
{
    if (parent.lightWidget)
        return child.CreateInLightWidget(*parent.lightWidget);
    return parent.nativeWidget && child.CreateInWidget(*parent.nativeWidget);
}

} // namespace

void OpenWindowLater(CSkinBuildContext& context, GUI::IChildCreate& window)
{
    context.GetOpenList().Open(window, [&window, parent = context.GetScope().placement] { CreateIn(parent, window); });
}

void OpenWidgetLater(CSkinBuildContext& context, GUI::ICreatableWidget& widget)
{
    const CPlacement parent = context.GetScope().placement;
    const GUI::IWidget* const below = context.GetLastClosed().nativeWidget;
    context.GetOpenList().Open(widget, [&widget, parent, below] {
        // Without a last closed native widget, or when creation fails, the stacking order is left
        // alone.
        if (CreateIn(parent, widget) && below)
            widget.PlaceAbove(*below);
    });
}

} // namespace Nuvrel::AppEngine
