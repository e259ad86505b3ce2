#pragma once

#include "datamodel/actions/Action.h"
#include "foundation/threads/AsyncCommand.h"

#include <functional>
#include <utility>

namespace Nuvrel::DataModel::Objects
{
/// The base of the actions that are made of an object's member functions. Any callable that takes the object will do
/// in place of a member function. The object must outlive the action.
template <class Owner>
class TBaseActionWrapper : public CBaseAction
{
public:
    using Operation = std::function<void(Owner&)>;
    using EnabledGetter = std::function<bool(Owner&)>;
    using EventGetter = std::function<Core::IEventProvider&(Owner&)>;

    /// What the getter says; without one, the action's own flag, which starts set.
    bool IsEnabled() const override { return isEnabled ? isEnabled(owner) : enabled; }

protected:
    TBaseActionWrapper(Owner& owner, Operation operation, EnabledGetter isEnabled)
        : owner(owner), operation(std::move(operation)), isEnabled(std::move(isEnabled))
    {
    }

    void Run() { operation(owner); }

    Owner& owner;
    bool enabled = true;

private:
    Operation operation;
    EnabledGetter isEnabled;
};

/// An action that calls a member function at once:
///
///     TActionWrapper<CEditor> save{editor, &CEditor::Save};
template <class Owner>
class TActionWrapper final : public TBaseActionWrapper<Owner>, public virtual IAction
{
    using Base = TBaseActionWrapper<Owner>;

public:
    using EnabledSetter = std::function<void(Owner&, bool)>;

    /// The last three are for an owner that keeps the enabled state itself; each is optional. Its event is relayed.
    TActionWrapper(Owner& owner, typename Base::Operation operation, typename Base::EnabledGetter isEnabled = {},
                   EnabledSetter setEnabled = {}, const typename Base::EventGetter& getEvent = {})
        : Base(owner, std::move(operation), std::move(isEnabled)), setEnabled(std::move(setEnabled)),
          relay(getEvent ? getEvent(owner).Subscribe(enableChanged) : Core::CCallbackHelper())
    {
    }

    void Execute() override
    {
        if (this->IsEnabled())
        {
            this->Run();
        }
    }

    void SetEnabled(bool enable) override
    {
        if (enable == this->IsEnabled())
        {
            return;
        }
        this->enabled = enable;
        if (setEnabled)
        {
            setEnabled(this->owner, enable);
        }
        const bool announcedByOwner = setEnabled && relay.IsConnected();
        if (!announcedByOwner)
        {
            enableChanged.Notify();
        }
    }

    Core::IEventProvider& GetEnableChangedEventProvider() const override { return enableChanged; }

private:
    EnabledSetter setEnabled;
    mutable Core::CEventProvider enableChanged;
    Core::CCallbackHelper relay;
};

/// An action that posts the call of a member function, for work that destroys the very widget that asked for it.
///
/// Only the owner decides whether it is enabled. Calls that are still queued when the action is destroyed do nothing;
/// destroy it on the invoker's thread.
template <class Owner>
class TConstAsyncActionWrapper final : public TBaseActionWrapper<Owner>
{
    using Base = TBaseActionWrapper<Owner>;

public:
    /// The getter and the event are optional. The invoker must outlive the action.
    TConstAsyncActionWrapper(System::IThreadInvoker& invoker, Owner& owner, typename Base::Operation operation,
                             typename Base::EnabledGetter isEnabled = {},
                             const typename Base::EventGetter& getEvent = {})
        : Base(owner, std::move(operation), std::move(isEnabled)), post(invoker, this, &TConstAsyncActionWrapper::Run),
          enableChanged(getEvent ? getEvent(owner) : neverFired)
    {
    }

    void Execute() override
    {
        if (this->IsEnabled())
        {
            post.Execute();
        }
    }

    /// The owner's own event, if there is one.
    Core::IEventProvider& GetEnableChangedEventProvider() const override { return enableChanged; }

private:
    System::TAsyncCommand<Base> post;
    Core::CEventProvider neverFired;
    Core::IEventProvider& enableChanged;
};
} // namespace Nuvrel::DataModel::Objects
