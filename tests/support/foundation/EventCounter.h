#pragma once

#include "foundation/events/EventProvider.h"

#include <atomic>

namespace Nuvrel::Testing
{

/// Counts how often an event fires, with or without arguments, on any thread.
class CEventCounter
{
public:
    template <class... Args>
    explicit CEventCounter(Core::TIArgEventProvider<Args...>& event)
        : subscription(event.Subscribe([this](Args...) { ++count; }))
    {
    }

    int GetCount() const { return count; }

    /// The count, which then starts again from 0.
    int TakeCount() { return count.exchange(0); }

private:
    std::atomic<int> count{0};
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::Testing
