#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "datamodel/links/BaseLink.h"
#include "datamodel/links/CaptureSubscription.h"

#include <cstddef>
#include <span>
#include <unordered_set>
#include <vector>

namespace Nuvrel::DataModel
{
/// Watches several sources and writes what they combine to into several destinations. A derived class supplies
/// `Update`. It exists for parameters, strings and curves.
///
/// An object may be on both sides, which keeps a group consistent: one change still makes one pass. On one side it is
/// held once, however often it is added. Capturing any source captures every destination, and releasing any source
/// releases them.
template <class Source, class Destination>
class TMultipleCaptureObjectLink : public CBaseOneWayLink
{
public:
    /// Ends the captures that the link holds.
    ~TMultipleCaptureObjectLink() override;

    /// Both append the object, unless the link holds it on that side already, and push. Null is ignored.
    void AddSource(const Source* source);
    void AddDestination(Destination* destination);

    /// Appends the sources and then the destinations as those do, but pushes once at the end, with no sender: so a
    /// long list costs in proportion to its length.
    void Add(std::span<const Source* const> newSources, std::span<Destination* const> newDestinations);

    /// Ends the captures that the link holds and forgets every object. The options and the enabled state stay.
    void Disconnect() final;

protected:
    /// Writes the destinations. The sender is the source that changed or was added, and null for any other push.
    virtual void Update(const Source* sender) = 0;

    virtual void OnSourceAdded() {}
    virtual void OnSourcesCleared() {}

    /// In the order in which they were added.
    const std::vector<const Source*>& GetSources() const { return sources; }

    /// Calls `visit` with every destination but the one given, which may be null.
    template <class Visit>
    void ForEachDestinationExcept(const Source* excluded, Visit visit)
    {
        // By index, since the listeners of a destination may add to the list or empty it.
        for (std::size_t index = 0; index < destinations.size(); ++index)
        {
            if (destinations[index] != excluded)
            {
                visit(*destinations[index]);
            }
        }
    }

    /// Updates after a change of an option, unless the link is modify-only or disabled. A pause does not hold it back.
    void PushOptions();

private:
    void Start() final;
    void Stop() final { ReleaseGroup(); }

    bool AppendSource(const Source* source);
    bool AppendDestination(Destination* destination);
    void Push(const Source* sender);
    void OnSourceValueChanged(const Source* sender);
    void OnSourceCapture(const Source* sender, bool captured);
    void ForwardCapture(const Source* sender, bool captured);
    void ReleaseGroup();
    void DisconnectAll();

    std::vector<const Source*> sources;
    std::vector<Destination*> destinations;
    std::unordered_set<const Source*> heldSources;
    std::unordered_set<const Destination*> heldDestinations;
    bool groupCaptured = false;

    // Guards against the link's own writes, which come back to it through objects that are on both sides.
    bool updating = false;
    bool pushingOptions = false;
    bool forwardingBegin = false;
    bool forwardingEnd = false;

    std::vector<CCaptureSubscription> subscriptions;
};

extern template class TMultipleCaptureObjectLink<Objects::IConstCaptureParam, Objects::ICaptureParam>;
extern template class TMultipleCaptureObjectLink<Objects::IConstCaptureString, Objects::ICaptureString>;
extern template class TMultipleCaptureObjectLink<Objects::IConstCaptureCurve, Objects::ICaptureCurve>;
} // namespace Nuvrel::DataModel
