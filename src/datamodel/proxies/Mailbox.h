#pragma once

#include "foundation/system/CriticalSection.h"

#include <concepts>
#include <optional>
#include <utility>

namespace Nuvrel::DataModel
{
/// A value that one thread shows and another keeps sending. Of the values that wait, only the newest is kept.
///
/// Values that can be compared are not news if they equal the one on show. That comparison and the taking over happen
/// under one lock, so the sender never decides against a value that is just being replaced. Under the lock values are
/// only compared and moved: they are made before it is taken, and freed after it is released.
template <class Value>
class TMailbox
{
public:
    /// For the sender. True if the receiver must now be asked to call `Receive`; false if it has been asked already,
    /// or if there is no news.
    [[nodiscard]] bool Send(Value value)
    {
        std::optional<Value> newest(std::move(value));
        const Core::CAutoLock guard(lock);
        const bool wasEmpty = !waiting;
        if (wasEmpty && IsShown(*newest))
        {
            return false;
        }
        waiting.swap(newest);
        return wasEmpty;
    }

    /// For the receiver. Puts the waiting value on show, and tells whether that was news.
    bool Receive()
    {
        std::optional<Value> taken;
        const Core::CAutoLock guard(lock);
        waiting.swap(taken);
        if (!taken || IsShown(*taken))
        {
            return false;
        }
        std::swap(shown, *taken);
        return true;
    }

    /// For the receiver. Shows a value of its own, and gives back the previous one.
    Value Show(Value value)
    {
        const Core::CAutoLock guard(lock);
        return std::exchange(shown, std::move(value));
    }

    /// For the receiver, who alone changes it and so needs no lock.
    const Value& GetShown() const { return shown; }

private:
    bool IsShown(const Value& value) const
    {
        if constexpr (std::equality_comparable<Value>)
        {
            return value == shown;
        }
        else
        {
            return false;
        }
    }

    System::CCriticalSection lock;
    Value shown{};
    std::optional<Value> waiting;
};
} // namespace Nuvrel::DataModel
