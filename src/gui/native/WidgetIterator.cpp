#include "gui/native/WidgetIterator.h"

#include "gui/native/WidgetAdapter.h"

namespace Nuvrel::GUI
{

void CWidgetIterator::First()
{
    current = GetOrCreateWidgetByHandle(GetWindow(parent.GetHandle(), GW_CHILD));
}

void CWidgetIterator::Last()
{
    current = GetOrCreateWidgetByHandle(GetWindow(GetWindow(parent.GetHandle(), GW_CHILD), GW_HWNDLAST));
}

void CWidgetIterator::Next()
{
    Step(GW_HWNDNEXT);
}

void CWidgetIterator::Previous()
{
    Step(GW_HWNDPREV);
}

void CWidgetIterator::Step(UINT direction)
{
    if (current)
    {
        current = GetOrCreateWidgetByHandle(GetWindow(current->GetHandle(), direction));
    }
}

} // namespace Nuvrel::GUI
