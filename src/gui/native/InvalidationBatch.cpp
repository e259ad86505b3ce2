#include "gui/native/InvalidationBatch.h"

#include "gui/native/WidgetBase.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Nuvrel::GUI
{

/// What the outermost batch of a thread has gathered.
struct CInvalidationState
{
    struct CWidgetAreas
    {
        CWidgetBase* widget;
        std::vector<C2DRectangle> areas;
    };

    /// In the order in which the widgets first asked.
    std::vector<CWidgetAreas> widgets;

    void HandOver()
    {
        // Taken out first: a widget that is told may invalidate more, or be destroyed by what it calls.
        for (auto& [widget, areas] : std::exchange(widgets, {}))
        {
            widget->InvalidateNow(areas);
        }
    }
};

namespace
{

// A plain pointer, so that the thread has nothing to destroy at its end.
thread_local CInvalidationState* current = nullptr;

} // namespace

CInvalidationBatch::CInvalidationBatch()
{
    if (!current)
    {
        state = std::make_unique<CInvalidationState>();
        current = state.get();
    }
}

CInvalidationBatch::~CInvalidationBatch()
{
    if (state)
    {
        // Once no longer current, what is invalidated while handing over reaches the system at once.
        current = nullptr;
        state->HandOver();
    }
}

bool CInvalidationBatch::Gather(CWidgetBase& widget, const C2DRectangle& area)
{
    if (!current)
    {
        return false;
    }
    auto& widgets = current->widgets;
    auto found =
        std::find_if(widgets.begin(), widgets.end(), [&](const auto& entry) { return entry.widget == &widget; });
    if (found == widgets.end())
    {
        found = widgets.insert(widgets.end(), {&widget, {}});
    }
    if (std::find(found->areas.begin(), found->areas.end(), area) == found->areas.end())
    {
        found->areas.push_back(area);
    }
    return true;
}

void CInvalidationBatch::Forget(const CWidgetBase& widget)
{
    if (current)
    {
        std::erase_if(current->widgets, [&](const auto& entry) { return entry.widget == &widget; });
    }
}

void CInvalidationBatch::HandOver()
{
    if (current)
    {
        current->HandOver();
    }
}

CInvalidationBatch::CMessageScope::CMessageScope() : interrupted(current)
{
    if (interrupted)
    {
        current = nullptr;
        interrupted->HandOver();
    }
}

CInvalidationBatch::CMessageScope::~CMessageScope()
{
    if (interrupted)
    {
        current = interrupted;
    }
}

} // namespace Nuvrel::GUI
