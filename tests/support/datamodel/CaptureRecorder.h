#pragma once

#include "foundation/values/Capture.h"
#include "foundation/values/ValueChangedEventProvider.h"

#include <string>
#include <utility>
#include <vector>

namespace Nuvrel::Testing
{
/// Writes down the events of a capture object in their order, as words: "begin value value end". For one thread.
class CCaptureRecorder
{
public:
    CCaptureRecorder() = default;

    template <class Object>
    explicit CCaptureRecorder(const Object& object)
    {
        WatchCapture(object);
        Watch(object.GetValueChangedEventProvider(), "value");
    }

    /// Writes down the two ends of a capture that has no value.
    void WatchCapture(const Core::IConstCapture& capture)
    {
        Watch(capture.GetCaptureBeginEventProvider(), "begin");
        Watch(capture.GetCaptureEndEventProvider(), "end");
    }

    /// Writes down one more event, under the given word.
    void Watch(Core::IEventProvider& event, const std::string& word)
    {
        subscriptions.push_back(event.Subscribe([this, word] { events += events.empty() ? word : " " + word; }));
    }

    /// The events since the last call.
    std::string Take() { return std::exchange(events, {}); }

private:
    std::string events;
    std::vector<Core::CCallbackHelper> subscriptions;
};
} // namespace Nuvrel::Testing
