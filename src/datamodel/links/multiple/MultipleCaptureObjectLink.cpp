/*
 * Carries values and captures from a group of sources to a group of destinations. Subscriptions
 * report source changes, which reach the derived `Update` through `OnSourceValueChanged`;
 * additions and starts get there through `Push`, and option changes through `PushOptions`.
 * Captures take a separate path through `ForwardCapture`. Since an object may be on both sides,
 * writes can call back into the link, and the guard flags stop that recursion. When taking the
 * link apart, subscriptions must go first and destinations last.
 */
#include "datamodel/links/multiple/MultipleCaptureObjectLink.h"

#include "foundation/values/ScopedValue.h"

#include <algorithm>

namespace Nuvrel::DataModel
{
template <class Source, class Destination>
TMultipleCaptureObjectLink<Source, Destination>::~TMultipleCaptureObjectLink()
{
    // The sources go first, so that none calls back during the rest. The destinations stay listed,
    // since releasing a captured group needs them. The derived part is already destroyed here, so
    // `OnSourcesCleared` runs as this class defines it.
    DisconnectAll();
    SetEnabled(false);
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::AddSource(const Source* source)
{
    if (AppendSource(source))
    {
        Push(source);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::AddDestination(Destination* destination)
{
    if (AppendDestination(destination))
    {
        Push(nullptr);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::Add(std::span<const Source* const> newSources,
                                                          std::span<Destination* const> newDestinations)
{
    bool added = false;
    for (const Source* const source : newSources)
    {
        // `|=` always evaluates the call, so every object is appended even after one has set the
        // flag.
        added |= AppendSource(source);
    }
    for (Destination* const destination : newDestinations)
    {
        added |= AppendDestination(destination);
    }
    if (added)
    {
        Push(nullptr);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::Disconnect()
{
    DisconnectAll();
    // Needs the destinations, so it must run before they are cleared; otherwise they would remain
    // captured.
    ReleaseGroup();
    destinations.clear();
    heldDestinations.clear();
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::PushOptions()
{
    // Calls `Update` directly, because `OnSourceValueChanged` would refuse while the link is
    // inactive. Its own flag stops recursion, so an option that changes during an ordinary update
    // is still pushed.
    if (const CPropagationStep step; step.IsAllowed() && IsEnabled() && !IsModifyOnly() && !pushingOptions)
    {
        const Core::TScopedValue guard(pushingOptions, true);
        Update(nullptr);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::Start()
{
    // A link may start while a source is already captured. The destinations then begin their
    // capture before the first value is written to them.
    if (std::ranges::any_of(sources, [](const Source* source) { return source->IsCaptured(); }))
    {
        OnSourceCapture(nullptr, true);
    }
    Push(nullptr);
}

template <class Source, class Destination>
bool TMultipleCaptureObjectLink<Source, Destination>::AppendSource(const Source* source)
{
    // Null is tested before the insertion, so neither the set nor the vector ever holds it. The
    // set makes the duplicate test cheap, while the vector keeps the order.
    if (!source || !heldSources.insert(source).second)
    {
        return false;
    }
    sources.push_back(source);
    // The callbacks hold `this` and the bare source pointer, so the subscription must not outlive
    // either.
    subscriptions.emplace_back(
        *source, [this, source] { OnSourceValueChanged(source); }, [this, source] { OnSourceCapture(source, true); },
        [this, source] { OnSourceCapture(source, false); });
    OnSourceAdded();
    return true;
}

template <class Source, class Destination>
bool TMultipleCaptureObjectLink<Source, Destination>::AppendDestination(Destination* destination)
{
    if (!destination || !heldDestinations.insert(destination).second)
    {
        return false;
    }
    destinations.push_back(destination);
    return true;
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::Push(const Source* sender)
{
    // The step lives until the end of the `if`, and so spans the whole update. A modify-only link
    // stops here, but still follows changes of its sources, which do not come through `Push`.
    if (const CPropagationStep step; step.IsAllowed() && !IsModifyOnly())
    {
        OnSourceValueChanged(sender);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::OnSourceValueChanged(const Source* sender)
{
    // A destination that is also a source reports the link's own write back to here; `updating`
    // drops that report.
    if (IsActive() && !updating)
    {
        const Core::TScopedValue guard(updating, true);
        Update(sender);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::OnSourceCapture(const Source* sender, bool captured)
{
    if (IsActive())
    {
        ForwardCapture(sender, captured);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::ForwardCapture(const Source* sender, bool captured)
{
    // Recorded before the guard can return, so that `ReleaseGroup` sees the latest state even
    // after a nested call.
    groupCaptured = captured;
    // Each direction has its own guard, so a release during a begin still gets through. With A and
    // B on both sides, capturing A begins B; the report from B finds `forwardingBegin` set and
    // stops.
    bool& forwarding = captured ? forwardingBegin : forwardingEnd;
    if (forwarding)
    {
        return;
    }
    const Core::TScopedValue guard(forwarding, true);
    ForEachDestinationExcept(sender, [captured](Destination& destination) {
        // Only a destination in the opposite state is touched, so one that is already captured
        // gets no second begin.
        if (captured && !destination.IsCaptured())
        {
            destination.BeginCapture();
        }
        else if (!captured && destination.IsCaptured())
        {
            destination.EndCapture();
        }
    });
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::ReleaseGroup()
{
    // An idle group is left alone, so stopping the link then ends no capture that something else
    // began.
    if (groupCaptured)
    {
        ForwardCapture(nullptr, false);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::DisconnectAll()
{
    subscriptions.clear();
    sources.clear();
    heldSources.clear();
    OnSourcesCleared();
}

// The member bodies are visible only here, so another pair of types needs a line here and its
// `extern` twin in the header.
template class TMultipleCaptureObjectLink<Objects::IConstCaptureParam, Objects::ICaptureParam>;
template class TMultipleCaptureObjectLink<Objects::IConstCaptureString, Objects::ICaptureString>;
template class TMultipleCaptureObjectLink<Objects::IConstCaptureCurve, Objects::ICaptureCurve>;
} // namespace Nuvrel::DataModel
