#include "datamodel/links/multiple/MultipleCaptureObjectLink.h"

#include "foundation/values/ScopedValue.h"

#include <algorithm>

namespace Nuvrel::DataModel
{
template <class Source, class Destination>
TMultipleCaptureObjectLink<Source, Destination>::~TMultipleCaptureObjectLink()
{
    DisconnectAll();
    SetEnabled(false);
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::AddSource(const Source* source)
{
    if (!source)
    {
        return;
    }
    sources.push_back(source);
    subscriptions.emplace_back(
        *source, [this, source] { OnSourceValueChanged(source); }, [this, source] { OnSourceCapture(source, true); },
        [this, source] { OnSourceCapture(source, false); });
    OnSourceAdded();
    Push(source);
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::AddDestination(Destination* destination)
{
    if (destination)
    {
        destinations.push_back(destination);
        Push(nullptr);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::Disconnect()
{
    DisconnectAll();
    ReleaseGroup();
    destinations.clear();
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::PushOptions()
{
    if (const CPropagationStep step; step.IsAllowed() && IsEnabled() && !IsModifyOnly() && !pushingOptions)
    {
        const Core::TScopedValue guard(pushingOptions, true);
        Update(nullptr);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::Start()
{
    if (std::ranges::any_of(sources, [](const Source* source) { return source->IsCaptured(); }))
    {
        OnSourceCapture(nullptr, true);
    }
    Push(nullptr);
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::Push(const Source* sender)
{
    if (const CPropagationStep step; step.IsAllowed() && !IsModifyOnly())
    {
        OnSourceValueChanged(sender);
    }
}

template <class Source, class Destination>
void TMultipleCaptureObjectLink<Source, Destination>::OnSourceValueChanged(const Source* sender)
{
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
    groupCaptured = captured;
    bool& forwarding = captured ? forwardingBegin : forwardingEnd;
    if (forwarding)
    {
        return;
    }
    const Core::TScopedValue guard(forwarding, true);
    ForEachDestinationExcept(sender, [captured](Destination& destination) {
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
    OnSourcesCleared();
}

template class TMultipleCaptureObjectLink<Objects::IConstCaptureParam, Objects::ICaptureParam>;
template class TMultipleCaptureObjectLink<Objects::IConstCaptureString, Objects::ICaptureString>;
template class TMultipleCaptureObjectLink<Objects::IConstCaptureCurve, Objects::ICaptureCurve>;
} // namespace Nuvrel::DataModel
