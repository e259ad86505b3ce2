/*
 * Answers for the counters of two filters as if they were one, skipping a filter that has none.
 * The counters are looked up afresh on each call, so no pointer to one is kept.
 */
#include "dsp/frame/OutputDataSyncMux.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
template <class Action>
void COutputDataSyncMux::ForEachCounter(Action action) const
{
    for (IFilter* filter : filters)
    {
        if (IOutputDataSync* counter = filter->GetOutputDataSync())
        {
            action(*counter);
        }
    }
}

bool COutputDataSyncMux::HasCounter() const
{
    return std::ranges::any_of(filters, [](IFilter* filter) { return filter->GetOutputDataSync() != nullptr; });
}

bool COutputDataSyncMux::IsDue() const
{
    bool due = false;
    // Once one counter is due, the other is not asked.
    ForEachCounter([&](const IOutputDataSync& counter) { due = due || counter.IsDue(); });
    return due;
}

void COutputDataSyncMux::ResetCount()
{
    // Both start again together, so a counter that was not yet due loses its count too.
    ForEachCounter([](IOutputDataSync& counter) { counter.ResetCount(); });
}

void COutputDataSyncMux::SetRefreshRate(double rate)
{
    ForEachCounter([rate](IOutputDataSync& counter) { counter.SetRefreshRate(rate); });
}

double COutputDataSyncMux::GetRefreshRate() const
{
    double highest = 0;
    ForEachCounter([&](const IOutputDataSync& counter) { highest = std::max(highest, counter.GetRefreshRate()); });
    return highest;
}
} // namespace Nuvrel::Audio::DSP
