#pragma once

#include "datamodel/mapping/ResponseCurve.h"
#include "foundation/containers/Vector.h"
#include "foundation/events/MTEventProvider.h"
#include "foundation/serialization/Serializable.h"
#include "foundation/values/ValueHolder.h"
#include "plugin/midi/MIDILimits.h"

namespace Nuvrel::Audio::Plugin
{

/// The kind of message that a setting listens to.
enum class EMIDICCType : int
{
    ControlChange = 0,
    NoteOnOff = 1,
    Note = 2
};

/// Binds one parameter to a MIDI controller and to the host's automation. ControlMapping.h applies it.
///
/// Any thread may read and write it, one value at a time. Setters check no range, and notify only on a change.
class IMIDICCSetting
{
public:
    virtual ~IMIDICCSetting() = default;

    virtual bool IsMIDIEnabled() const = 0;
    virtual void SetMIDIEnabled(bool enable) = 0;

    virtual EMIDICCType GetType() const = 0;
    virtual void SetType(EMIDICCType type) = 0;

    /// From 1 to 16, or `AnyMIDIChannel`.
    virtual int GetChannel() const = 0;
    virtual void SetChannel(int channel) = 0;

    /// The controller, from 0 to 127.
    virtual int GetNumber() const = 0;
    virtual void SetNumber(int number) = 0;

    virtual bool IsAutomationEnabled() const = 0;
    virtual void SetAutomationEnabled(bool enable) = 0;

    virtual DataModel::Objects::EParamValueCurve GetCurve() const = 0;
    virtual void SetCurve(DataModel::Objects::EParamValueCurve curve) = 0;

    /// The values, in the parameter's unit, at the two ends of the control's travel. Swapped, they reverse it.
    virtual double GetMin() const = 0;
    virtual void SetMin(double value) = 0;
    virtual double GetMax() const = 0;
    virtual void SetMax(double value) = 0;

    /// Fired after a change of any value, on the thread that made it.
    virtual Core::IEventProvider& GetChangedEvents() const = 0;
};

/// The settings of a plug-in's input or output parameters, in the order of those.
using IConstMIDICCSettings = Containers::IConstVector<IMIDICCSetting>;
using IMIDICCSettings = Containers::IVector<IMIDICCSetting>;

/// Gives each destination setting all the values of its source, through its setters, as far as both lists go.
void CopyMIDICCSettings(const IConstMIDICCSettings& source, IMIDICCSettings& destination);

/// A setting that can be copied and stored. It starts as linear control change 0 on any channel, with MIDI off and an
/// empty range. A copy has no listeners, and assignment does not notify.
class CMIDICCSetting : public virtual IMIDICCSetting, public virtual Serialization::ISerializable
{
public:
    CMIDICCSetting() : CMIDICCSetting(false) {}

    /// The flag is the state of automation at first, and after reading a record that is too old to have one.
    explicit CMIDICCSetting(bool automatedByDefault);

    /// A copy for editing, whose automation is off by default.
    explicit CMIDICCSetting(const IMIDICCSetting& source);
    CMIDICCSetting(const CMIDICCSetting& other);
    CMIDICCSetting& operator=(const CMIDICCSetting& other);

    /// Whatever the defaults of their automation.
    bool operator==(const CMIDICCSetting& other) const;

    bool IsMIDIEnabled() const override { return midiEnabled.Get(); }
    EMIDICCType GetType() const override { return type.Get(); }
    int GetChannel() const override { return channel.Get(); }
    int GetNumber() const override { return number.Get(); }
    bool IsAutomationEnabled() const override { return automationEnabled.Get(); }
    DataModel::Objects::EParamValueCurve GetCurve() const override { return curve.Get(); }
    double GetMin() const override { return minimum.Get(); }
    double GetMax() const override { return maximum.Get(); }

    void SetMIDIEnabled(bool enable) override { Change(midiEnabled, enable); }
    void SetType(EMIDICCType value) override { Change(type, value); }
    void SetChannel(int value) override { Change(channel, value); }
    void SetNumber(int value) override { Change(number, value); }
    void SetAutomationEnabled(bool enable) override { Change(automationEnabled, enable); }
    void SetCurve(DataModel::Objects::EParamValueCurve value) override { Change(curve, value); }
    void SetMin(double value) override { Change(minimum, value); }
    void SetMax(double value) override { Change(maximum, value); }

    Core::IEventProvider& GetChangedEvents() const override { return changed; }

    /// A curve or a type that has no name is left out, and fails the write.
    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// Reads a record of any version, and notifies once if that changed anything. A value that cannot be read stays,
    /// except that a complete record without a known curve is linear.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

private:
    struct Values;

    /// Stores all the values without notifying.
    void Assign(const Values& values);

    template <class T>
    void Change(Core::TValueHolder<T>& field, T value)
    {
        if (field.Set(value))
        {
            changed.Notify();
        }
    }

    Core::TValueHolder<int> channel{AnyMIDIChannel};
    Core::TValueHolder<int> number;
    Core::TValueHolder<bool> midiEnabled;
    Core::TValueHolder<bool> automationEnabled;
    Core::TValueHolder<double> minimum;
    Core::TValueHolder<double> maximum;
    Core::TValueHolder<DataModel::Objects::EParamValueCurve> curve{DataModel::Objects::EParamValueCurve::Linear};
    Core::TValueHolder<EMIDICCType> type{EMIDICCType::ControlChange};
    bool automationDefault = false;
    mutable System::CMTEventProvider changed;
};

/// The setting of an input parameter, which the host may automate unless the user says otherwise.
class CInputMIDICCSetting final : public CMIDICCSetting
{
public:
    CInputMIDICCSetting() : CMIDICCSetting(true) {}
};

} // namespace Nuvrel::Audio::Plugin
