#pragma once

#include "dsp/descriptors/InfoList.h"
#include "foundation/containers/DynamicCollection.h"
#include "foundation/system/CriticalSection.h"
#include "plugin/midi/MIDICCSetting.h"

namespace Nuvrel::Audio::Plugin
{

/// The controller settings that the user prefers for one side of a plug-in, under a lock of their own.
/// Lists are copied in and out as far as both go.
class CDefaultCCSettings final : public Serialization::ISerializable
{
public:
    enum class ESide
    {
        Input,
        Output
    };

    /// There are no settings until the parameters are known.
    explicit CDefaultCCSettings(ESide side) : side(side) {}

    /// Copies the descriptors, and makes a factory setting for each.
    void Initialize(const DSP::IParamsInfo& parameters);

    /// Applies `MakeDefaults` to its own settings, without an event.
    void Reset();

    /// The factory assignment: each parameter gets a controller of its own and its whole range, with MIDI off, and with
    /// automation on for inputs only. Types and curves are left alone.
    void MakeDefaults(IMIDICCSettings& destination) const;

    void Get(IMIDICCSettings& destination) const;

    /// Always notifies, and still holds the lock then: each listener sees exactly these settings.
    void Set(const IConstMIDICCSettings& source);
    Core::IEventProvider& GetChangedEventProvider() const { return changed; }

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// Changes neither the number of settings nor those that the stream lacks, and fires no event.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

private:
    const ESide side;
    mutable System::CCriticalSection lock;
    DSP::TInfoList<DataModel::ParamValue> descriptors;
    CoreUtilities::TDynamicCollection<CMIDICCSetting, IMIDICCSetting> settings;
    mutable System::CMTEventProvider changed;
};

} // namespace Nuvrel::Audio::Plugin
