#pragma once

#include "foundation/events/MTEventProvider.h"
#include "foundation/values/ValueHolder.h"

namespace Nuvrel::Audio::Plugin
{

/// The control change that was received last. All three numbers are 0 before the first.
class IConstMIDICCMessage
{
public:
    virtual ~IConstMIDICCMessage() = default;

    /// From 1 to 16.
    virtual int GetChannel() const = 0;

    /// The controller and its value, both from 0 to 127.
    virtual int GetNumber() const = 0;
    virtual int GetValue() const = 0;

    /// Fired for a message that differs from the one before.
    virtual Core::IEventProvider& GetChangedEvents() const = 0;

    /// Fired for every message, repeats included.
    virtual Core::IEventProvider& GetReceivedEvents() const = 0;
};

/// A message that can be written. Each write counts as a reception, announced after the change that it may make.
class IMIDICCMessage : public virtual IConstMIDICCMessage
{
public:
    virtual void SetChannel(int channel) = 0;
    virtual void SetNumber(int number) = 0;
    virtual void SetValue(int value) = 0;

    /// Takes all three numbers as one message. With `force`, even a repeat is announced as a change.
    virtual void Set(const IConstMIDICCMessage& source, bool force) = 0;
};

/// A message that one thread writes, without allocating, while any other reads and listens.
class CMIDICCMessage final : public virtual IMIDICCMessage
{
public:
    CMIDICCMessage() = default;
    CMIDICCMessage(int channel, int number, int value) : channel(channel), number(number), value(value) {}

    int GetChannel() const override { return channel.Get(); }
    int GetNumber() const override { return number.Get(); }
    int GetValue() const override { return value.Get(); }
    Core::IEventProvider& GetChangedEvents() const override { return changed; }
    Core::IEventProvider& GetReceivedEvents() const override { return received; }

    void SetChannel(int newChannel) override { Announce(channel.Set(newChannel)); }
    void SetNumber(int newNumber) override { Announce(number.Set(newNumber)); }
    void SetValue(int newValue) override { Announce(value.Set(newValue)); }
    void Set(const IConstMIDICCMessage& source, bool force) override;

private:
    void Announce(bool isChange);

    Core::TValueHolder<int> channel;
    Core::TValueHolder<int> number;
    Core::TValueHolder<int> value;
    mutable System::CMTEventProvider changed;
    mutable System::CMTEventProvider received;
};

} // namespace Nuvrel::Audio::Plugin
