#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Nuvrel::Core
{

/// What a subscription knows of its event, whatever the arguments of that event are.
class IRegistrations
{
public:
    using Id = std::uint64_t;

    virtual ~IRegistrations() = default;

    /// Ends one registration, if it still exists.
    virtual void Cancel(Id id) = 0;
};

/// An event that accepts the listener.
template <class Provider, class Listener>
concept EventFor =
    requires(Provider& provider, Listener&& listener) { provider.Subscribe(std::forward<Listener>(listener)); };

/// A subscription: keeps a listener registered with an event for as long as it lives.
///
///     CCallbackHelper subscription = value.GetValueChangedEventProvider().Subscribe([this] { Repaint(); });
///
/// Assigning another subscription ends this one. It may outlive its event, and its own listener may end it.
/// Declare it after the members that the listener uses, so that it ends before they are destroyed.
/// It has no lock of its own and relies on that of the event.
class [[nodiscard]] CCallbackHelper
{
public:
    /// Subscribed to nothing.
    CCallbackHelper() = default;

    /// The same as provider.Subscribe(listener).
    template <class Listener, EventFor<Listener> Provider>
    CCallbackHelper(Provider& provider, Listener&& listener)
        : CCallbackHelper(provider.Subscribe(std::forward<Listener>(listener)))
    {
    }

    /// For event providers: takes charge of a registration.
    CCallbackHelper(std::weak_ptr<IRegistrations> list, IRegistrations::Id registration);

    CCallbackHelper(CCallbackHelper&& other) noexcept = default;
    CCallbackHelper& operator=(CCallbackHelper&& other) noexcept;
    ~CCallbackHelper();

    /// Ends the subscription now.
    void Disconnect();

    /// False once the subscription has ended or its event is gone.
    bool IsConnected() const { return !registrations.expired(); }

private:
    std::weak_ptr<IRegistrations> registrations;
    IRegistrations::Id id = 0;
};

} // namespace Nuvrel::Core

namespace Nuvrel::CoreUtilities
{

using Core::CCallbackHelper;

} // namespace Nuvrel::CoreUtilities
