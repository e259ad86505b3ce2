#include "gui/native/InvalidationBatch.h"

#include "foundation/threads/StackFrames.h"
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
    const CInvalidationBatch* owner = nullptr;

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

/// The batch open on this thread, unless its owner's frame is seen to have left the stack without ending it.
///
/// An outermost batch among the frames of a window's callback that the system abandoned would gather for good and never
/// hand over, and no window of the thread would be painted again. Batches and message scopes are made where messages
/// come in and commands start, above where the last abandoned batch stood, and drop it as soon as the thread goes on.
/// No frame makes two of them, so an owner below the one being made at `place` has gone.
CInvalidationState* GetCurrent(const void* place)
{
    if (current && Threads::HasLeftTheStack(current->owner, place))
    {
        // Its widgets may have gone since, and its owner will never end it.
        delete std::exchange(current, nullptr);
    }
    return current;
}

} // namespace

CInvalidationBatch::CInvalidationBatch()
{
    if (!GetCurrent(this))
    {
        state = std::make_unique<CInvalidationState>();
        state->owner = this;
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

CInvalidationBatch::CMessageScope::CMessageScope() : interrupted(GetCurrent(this))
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
