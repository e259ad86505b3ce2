/*
 * Moves a destination by the clock: Update restarts the watch and lets StartTransition fix the two
 * ends, then each Tick hands the elapsed share to ApplyProgress until it reaches 1 or the
 * destination has arrived. A release asked for on the way waits in captureEndPending, and
 * ReleaseIfDue carries it out once transitionRunning is false.
 */
#include "datamodel/links/animation/CaptureObjectTimeLink.h"

#include "foundation/values/ScopedValue.h"

#include <algorithm>

namespace Nuvrel::DataModel
{
template <class Source, class Destination>
TCaptureObjectTimeLink<Source, Destination>::TCaptureObjectTimeLink(System::ITimerProvider& timers,
                                                                    const Source* initialSource,
                                                                    Destination* initialDestination)
    : TBaseCaptureObjectLink<Source, Destination>(initialSource, initialDestination),
      timer(timers, defaultRefreshTimeMs, [this] { Tick(); })
{
}

template <class Source, class Destination>
void TCaptureObjectTimeLink<Source, Destination>::SetRefreshTime(int milliseconds)
{
    if (milliseconds != timer.GetPeriod())
    {
        timer.SetPeriod(milliseconds);
    }
}

template <class Source, class Destination>
void TCaptureObjectTimeLink<Source, Destination>::Update()
{
    clock.Start();
    transitionRunning = StartTransition();
    // GetProgress gives 1 here, so this one tick makes the whole change without waiting for the
    // timer.
    if (durationMs <= 0)
    {
        Tick();
    }
    // If StartTransition found no way to go, Tick returns early from now on, and a release still
    // pending from the last transition would never be made.
    ReleaseIfDue();
}

template <class Source, class Destination>
void TCaptureObjectTimeLink<Source, Destination>::OnDestinationChanged()
{
    // The noted start and end belong to the former destination, and ApplyProgress may rely on
    // there being one, so no later tick may go on with them.
    transitionRunning = false;
    captureEndPending = false;
}

template <class Source, class Destination>
void TCaptureObjectTimeLink<Source, Destination>::OnSourceCaptureBegin()
{
    if (!this->HoldsDestinationCapture())
    {
        TBaseCaptureObjectLink<Source, Destination>::OnSourceCaptureBegin();
    }
    else if (this->IsEnabled()) // A disabled link would miss the end of the new gesture, and never let go.
    {
        // The destination is still held from the last gesture. Dropping the pending release lets
        // that hold serve the new gesture too, until its own end.
        captureEndPending = false;
    }
}

template <class Source, class Destination>
void TCaptureObjectTimeLink<Source, Destination>::OnSourceCaptureEnd()
{
    // A running transition counts even when the link is no longer active, or the destination that
    // it holds would not be let go at its end.
    if (transitionRunning || this->IsActive())
    {
        RequestRelease();
    }
}

template <class Source, class Destination>
void TCaptureObjectTimeLink<Source, Destination>::RequestRelease()
{
    captureEndPending = this->HoldsDestinationCapture();
    ReleaseIfDue();
}

template <class Source, class Destination>
void TCaptureObjectTimeLink<Source, Destination>::Tick()
{
    if (!transitionRunning)
    {
        return;
    }

    // Ended before the last write, whose listeners may well start the next transition.
    const double progress = GetProgress();
    transitionRunning = progress < 1;
    // A write may start a new transition through its listeners. The flag is cleared below only
    // when nothing was written, so that new transition is not cut short.
    if (const Core::TScopedValue guard(applying, true); !ApplyProgress(progress))
    {
        transitionRunning = false;
    }
    ReleaseIfDue();
}

template <class Source, class Destination>
double TCaptureObjectTimeLink<Source, Destination>::GetProgress() const
{
    // With 250 ms, a tick at 100 ms gives 0.4 and one at 300 ms gives 1. A duration of 0 or less
    // never reaches the division.
    return durationMs > 0 ? std::min(clock.GetElapsedMilliseconds() / durationMs, 1.0) : 1;
}

template <class Source, class Destination>
void TCaptureObjectTimeLink<Source, Destination>::ReleaseIfDue()
{
    if (captureEndPending && !transitionRunning)
    {
        // Cleared before the release, so that a call back into the link from there finds nothing
        // left to release.
        captureEndPending = false;
        this->ReleaseDestination();
    }
}

template class TCaptureObjectTimeLink<Objects::IConstCaptureParam, Objects::ICaptureParam>;
} // namespace Nuvrel::DataModel
