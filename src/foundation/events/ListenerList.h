#pragma once

#include "foundation/events/CallbackHelper.h"
#include "foundation/events/Notify.h"
#include "foundation/ownership/Ownership.h"
#include "foundation/threads/Lock.h"

#include <algorithm>
#include <list>
#include <memory>
#include <unordered_map>
#include <utility>

namespace Nuvrel::Core
{

/// The inside of an event provider: its registrations, and a walk over them that survives whatever a listener does.
///
/// It is an object of its own so that subscriptions and a running walk can outlive the provider.
template <class... Args>
class TListenerList final : public IRegistrations
{
public:
    using Listener = TIArgNotify<Args...>;

    /// The lock, if there is one, is held during every operation and must be re-entrant.
    explicit TListenerList(std::unique_ptr<ILock> optionalLock) : lock(std::move(optionalLock)) {}

    Id Add(TOwnership<Listener> listener)
    {
        const CAutoLock guard(lock.get());
        entries.push_back({std::move(listener), ++lastId});
        places.emplace(lastId, std::prev(entries.end()));
        return lastId;
    }

    /// Ends the first registration of the listener, and tells whether it had one.
    bool Remove(const Listener& listener)
    {
        return RemoveFirst([&](const Entry& entry) { return entry.listener.Get() == &listener; });
    }

    void Cancel(Id id) override
    {
        const CAutoLock guard(lock.get());
        if (const auto place = places.find(id); place != places.end() && !place->second->removed)
        {
            MarkRemoved(place->second);
        }
    }

    void Clear()
    {
        while (RemoveFirst([](const Entry&) { return true; }))
        {
        }
    }

    void Notify(Args... args)
    {
        const CAutoLock guard(lock.get());
        cursor = entries.begin();
        while (cursor != entries.end())
        {
            const auto entry = cursor++;
            if (entry->running)
            {
                continue;
            }
            entry->running = true;
            entry->listener->Notify(args...);
            entry->running = false;
            if (entry->removed)
            {
                Erase(entry);
            }
        }
    }

private:
    struct Entry
    {
        TOwnership<Listener> listener;
        Id id = 0;
        bool running = false;
        bool removed = false; // While it ran: the entry, and a lambda in it, stay until the call returns.
    };

    using Position = typename std::list<Entry>::iterator;

    template <class Predicate>
    bool RemoveFirst(Predicate matches)
    {
        const CAutoLock guard(lock.get());
        const auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& candidate) {
            return !candidate.removed && matches(candidate);
        });
        if (entry == entries.end())
        {
            return false;
        }
        MarkRemoved(entry);
        return true;
    }

    void MarkRemoved(Position entry)
    {
        entry->removed = true;
        if (!entry->running)
        {
            Erase(entry);
        }
    }

    void Erase(Position entry)
    {
        if (entry == cursor)
        {
            ++cursor;
        }
        // An owned listener dies only once the list is whole again, since its destructor may come back here.
        const TOwnership<Listener> listener = std::move(entry->listener);
        places.erase(entry->id);
        entries.erase(entry);
    }

    const std::unique_ptr<ILock> lock;
    std::list<Entry> entries;
    /// Where each registration is, so that a subscription of thousands ends at once.
    std::unordered_map<Id, Position> places;
    Position cursor = entries.end(); // The entry that the walk visits next; nested walks share it.
    Id lastId = 0;
};

} // namespace Nuvrel::Core
