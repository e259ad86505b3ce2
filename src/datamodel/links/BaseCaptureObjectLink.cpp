/*
 * Carries value changes and captures from a watched source to a destination. SetSource subscribes
 * to the source's three events, whose handlers act only while the link is active and leave the
 * writing to the derived Update. Start and Stop, called through the base class's switches, take up
 * and let go of the destination, and holdsDestinationCapture records whether a capture is still
 * owed an end.
 */
#include "datamodel/links/BaseCaptureObjectLink.h"

#include "foundation/values/ScopedValue.h"

#include <utility>

namespace Nuvrel::DataModel
{
template <class Source, class Destination>
TBaseCaptureObjectLink<Source, Destination>::TBaseCaptureObjectLink(const Source* initialSource,
                                                                    Destination* initialDestination)
    : destination(initialDestination)
{
    SetSource(initialSource);
}

template <class Source, class Destination>
TBaseCaptureObjectLink<Source, Destination>::~TBaseCaptureObjectLink()
{
    // The derived part is already gone and Update is pure here, so no source event may arrive any
    // more.
    subscription.Disconnect();
    SetEnabled(false);
    ReleaseDestination(); // A derived class may have deferred it.
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::SetSource(const Source* newSource)
{
    Rewire([&] {
        subscription.Disconnect();
        OnSourceDetach();
        source = newSource;
        if (source)
        {
            // The lambdas make virtual calls when an event comes, so a source given to the
            // constructor still reaches the overrides later.
            subscription = {*source, [this] { OnSourceValueChanged(); }, [this] { OnSourceCaptureBegin(); },
                            [this] { OnSourceCaptureEnd(); }};
        }
        OnSourceAttach();
    });
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::SetDestination(Destination* newDestination)
{
    if (newDestination != destination)
    {
        ReleaseDestination();
        destination = newDestination;
        OnDestinationChanged();
    }
    if (destination)
    {
        Push();
    }
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::Disconnect()
{
    SetDestination(nullptr);
    SetSource(nullptr);
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::OnSourceCaptureBegin()
{
    if (IsActive() && destination)
    {
        // Set before the call, so that if the begin event leads to ReleaseDestination, the capture
        // is ended.
        holdsDestinationCapture = true;
        destination->BeginCapture();
    }
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::OnSourceValueChanged()
{
    if (IsActive())
    {
        Update();
    }
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::OnSourceCaptureEnd()
{
    if (IsActive() && destination)
    {
        holdsDestinationCapture = false;
        destination->EndCapture();
    }
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::ReleaseDestination()
{
    // Cleared before EndCapture, so a listener that comes back here does not end the capture
    // twice.
    if (std::exchange(holdsDestinationCapture, false))
    {
        destination->EndCapture();
    }
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::Push()
{
    // A skin can make one of the link's own options its destination, so that each push would cause another.
    if (const CPropagationStep step; step.IsAllowed() && !IsModifyOnly() && !pushing)
    {
        const Core::TScopedValue guard(pushing, true);
        OnSourceValueChanged();
    }
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::Start()
{
    if (!source)
    {
        return;
    }
    // A paused link takes nothing here, as the handler tests IsActive; Resume runs Start again.
    if (source->IsCaptured())
    {
        OnSourceCaptureBegin();
    }
    OnEnable();
    Push();
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::Stop()
{
    if (source)
    {
        RequestRelease();
        OnDisable();
    }
}

template <class Source, class Destination>
void TBaseCaptureObjectLink<Source, Destination>::Resume()
{
    // If the source was let go during the pause, its end event was ignored, so Stop asks for the
    // release now. Unlike the base version, this leaves the enabled state alone and its listeners
    // silent.
    Stop();
    Start();
}

template class TBaseCaptureObjectLink<Objects::IConstCaptureParam, Objects::ICaptureParam>;
template class TBaseCaptureObjectLink<Objects::IConstCaptureParam, Objects::ICaptureString>;
template class TBaseCaptureObjectLink<Objects::IConstCaptureString, Objects::ICaptureString>;
template class TBaseCaptureObjectLink<Objects::IConstCaptureCurve, Objects::ICaptureCurve>;
} // namespace Nuvrel::DataModel
