#pragma once

#include "foundation/commands/AnyCommand.h"
#include "foundation/commands/MemberCommand.h"
#include "foundation/events/CallbackHelper.h"
#include "foundation/events/ListenerList.h"

#include <atomic>
#include <concepts>
#include <memory>
#include <type_traits>

namespace Nuvrel::Core
{

/// An event, as those who listen to it see it.
///
/// Listeners run on the thread that fires the event, in the order of their registration, once for each registration.
/// Prefer Subscribe, which cannot leave a dead listener behind.
template <class... Args>
class TIArgEventProvider
{
public:
    using Listener = TIArgNotify<Args...>;

    virtual ~TIArgEventProvider() = default;

    /// Registers a lambda, a command or another event for as long as the result lives.
    virtual CCallbackHelper Subscribe(TAnyListener<Args...> listener) = 0;

    /// Registers a listener, which is not owned and must be removed before it dies.
    virtual void AddListener(Listener& listener) = 0;

    /// Subscribes a member function. With a null object, nothing is registered.
    template <class C>
    CCallbackHelper AddListener(std::type_identity_t<C>* object, void (C::*member)(Args...))
    {
        return object ? Subscribe(TBoundMember(object, member)) : CCallbackHelper();
    }

    /// Ends every registration of the listener.
    void RemoveListener(const Listener& listener)
    {
        while (RemoveFirstRegistration(listener))
        {
        }
    }

    /// Ends the first registration of the listener. If asked to, then deletes the listener, registered or not, and
    /// clears the pointer. Does nothing with a null pointer.
    template <std::derived_from<Listener> L>
    void Disconnect(L*& listener, bool deleteListener)
    {
        if (listener)
        {
            RemoveFirstRegistration(*listener);
        }
        if (deleteListener)
        {
            const std::unique_ptr<L> deleted(std::exchange(listener, nullptr));
        }
    }

private:
    /// False if the listener is not registered.
    virtual bool RemoveFirstRegistration(const Listener& listener) = 0;
};

/// An event without arguments, as those who listen to it see it.
using IEventProvider = TIArgEventProvider<>;

/// An event, as its owner sees it: Notify fires it. Being a listener itself, it can relay another event.
///
/// A running listener may add and remove listeners, itself included, and may destroy the event. If it fires the event
/// again, the nested round starts from the first listener, skips those that are running, and replaces the rest of the
/// outer round. A listener added during a round is called in it, unless the last listener has already been reached.
///
/// For one thread at a time; see System::CMTEventProvider. Firing allocates nothing. Watching an object does not change
/// it, so owners declare their events `mutable` and hand them out from constant functions.
template <class... Args>
class TArgEventProvider : public TIArgEventProvider<Args...>, public TIArgNotify<Args...>
{
public:
    using Listener = TIArgNotify<Args...>;
    using TIArgEventProvider<Args...>::AddListener;

    TArgEventProvider() : TArgEventProvider(nullptr) {}
    TArgEventProvider(const TArgEventProvider&) = delete;
    TArgEventProvider& operator=(const TArgEventProvider&) = delete;
    ~TArgEventProvider() override { listeners->Clear(); }

    CCallbackHelper Subscribe(TAnyListener<Args...> listener) final
    {
        return listener ? CCallbackHelper(listeners, listeners->Add(std::move(listener))) : CCallbackHelper();
    }

    void AddListener(Listener& listener) final { listeners->Add(listener); }

    void Notify(Args... args) final
    {
        if (!enabled)
        {
            ++droppedCount;
            return;
        }
        const auto keptAlive = listeners;
        keptAlive->Notify(std::forward<Args>(args)...);
    }

    /// While the event is disabled its notifications are counted and lost. Enabling it clears the count.
    void SetEnabled(bool enable)
    {
        enabled = enable;
        if (enable)
        {
            droppedCount = 0;
        }
    }

    bool IsEnabled() const { return enabled; }
    int GetDroppedCount() const { return droppedCount; }

protected:
    /// An event that holds a re-entrant lock during each operation.
    explicit TArgEventProvider(std::unique_ptr<ILock> lock)
        : listeners(std::make_shared<TListenerList<Args...>>(std::move(lock)))
    {
    }

private:
    bool RemoveFirstRegistration(const Listener& listener) final { return listeners->Remove(listener); }

    const std::shared_ptr<TListenerList<Args...>> listeners;
    std::atomic<int> droppedCount{0};
    std::atomic<bool> enabled{true};
};

/// An event without arguments, as its owner sees it.
class CEventProvider : public TArgEventProvider<>
{
public:
    using TArgEventProvider::TArgEventProvider;
};

// Nearly every file uses these; they are compiled once.
extern template class TListenerList<>;
extern template class TArgEventProvider<>;

} // namespace Nuvrel::Core
