#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "datamodel/links/BaseLink.h"
#include "datamodel/links/CaptureSubscription.h"

namespace Nuvrel::DataModel
{
/// Watches one object and writes another. It forwards the captured state too, so that dragging the source also holds
/// the destination. A derived class supplies `Update`.
///
/// It exists from each of parameter, string and curve to its own kind, and from parameter to string.
template <class Source, class Destination>
class TBaseCaptureObjectLink : public CBaseOneWayLink
{
public:
    /// Either end may be null, here and in the setters. The hooks of a derived class do not run for these two.
    explicit TBaseCaptureObjectLink(const Source* initialSource = nullptr, Destination* initialDestination = nullptr);

    /// Ends the capture that the link holds.
    ~TBaseCaptureObjectLink() override;

    /// An enabled link is disabled for the exchange, and so catches up with the new source afterwards.
    void SetSource(const Source* newSource);
    const Source* GetSource() const { return source; }

    /// Ends the capture that the link holds on the old destination, and pushes into the new one.
    void SetDestination(Destination* newDestination);
    Destination* GetDestination() const { return destination; }

    /// Forgets both ends. The options and the enabled state stay.
    void Disconnect() final;

protected:
    /// Writes the destination from the source. Called only while the link is active, but either end may be missing.
    virtual void Update() = 0;

    /// Run when a link with a source is enabled, before its first push, and when it is disabled. Resuming runs both.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Run just before and just after the source is exchanged.
    virtual void OnSourceDetach() {}
    virtual void OnSourceAttach() {}

    virtual void OnDestinationChanged() {}

    virtual void OnSourceCaptureBegin();
    virtual void OnSourceValueChanged();
    virtual void OnSourceCaptureEnd();

    /// The link has no more reason to hold its destination. It lets go at once, unless a derived class defers that.
    virtual void RequestRelease() { ReleaseDestination(); }

    /// Ends the capture that the link holds, if it holds one.
    void ReleaseDestination();
    bool HoldsDestinationCapture() const { return holdsDestinationCapture; }

    /// Updates for another reason than a change of the source, unless the link is modify-only or not active.
    void Push();

private:
    void Start() final;
    void Stop() final;
    void Resume() final;

    const Source* source = nullptr;
    Destination* destination;
    bool holdsDestinationCapture = false;
    bool pushing = false;
    CCaptureSubscription subscription;
};

extern template class TBaseCaptureObjectLink<Objects::IConstCaptureParam, Objects::ICaptureParam>;
extern template class TBaseCaptureObjectLink<Objects::IConstCaptureParam, Objects::ICaptureString>;
extern template class TBaseCaptureObjectLink<Objects::IConstCaptureString, Objects::ICaptureString>;
extern template class TBaseCaptureObjectLink<Objects::IConstCaptureCurve, Objects::ICaptureCurve>;
} // namespace Nuvrel::DataModel
