#include "plugin/settings/DefaultCCSettings.h"

#include "foundation/serialization/VectorSerializer.h"

#include <algorithm>

namespace Nuvrel::Audio::Plugin
{
namespace
{

constexpr const char* itemPrefix = "item";

} // namespace

void CDefaultCCSettings::Initialize(const DSP::IParamsInfo& parameters)
{
    const Core::CAutoLock guard(lock);
    descriptors.Assign(parameters);
    settings.SetCount(descriptors.GetCount());
    MakeDefaults(settings);
}

void CDefaultCCSettings::Reset()
{
    const Core::CAutoLock guard(lock);
    MakeDefaults(settings);
}

void CDefaultCCSettings::MakeDefaults(IMIDICCSettings& destination) const
{
    const Core::CAutoLock guard(lock);
    const int count = std::min(destination.GetCount(), descriptors.GetCount());
    const bool isInput = side == ESide::Input;

    // Inputs listen to every channel for as long as the controller numbers suffice to tell them apart.
    const bool anyChannel = isInput && count <= MIDIControllerCount;
    const int firstNumber = isInput ? 0 : 1;

    for (int index = 0; index < count; ++index)
    {
        const int slot = firstNumber + index;
        const int channel = FirstMIDIChannel + slot / MIDIControllerCount % LastMIDIChannel;

        IMIDICCSetting& setting = *destination.GetItem(index);
        setting.SetChannel(anyChannel ? AnyMIDIChannel : channel);
        setting.SetMIDIEnabled(false);
        setting.SetAutomationEnabled(isInput);
        setting.SetNumber(slot % MIDIControllerCount);
        setting.SetMin(descriptors[index].GetMin());
        setting.SetMax(descriptors[index].GetMax());
    }
}

void CDefaultCCSettings::Get(IMIDICCSettings& destination) const
{
    const Core::CAutoLock guard(lock);
    CopyMIDICCSettings(settings, destination);
}

void CDefaultCCSettings::Set(const IConstMIDICCSettings& source)
{
    const Core::CAutoLock guard(lock);
    CopyMIDICCSettings(source, settings);
    changed.Notify();
}

bool CDefaultCCSettings::Serialize(Serialization::IWriteDataStream& stream) const
{
    const Core::CAutoLock guard(lock);
    return Serialization::TVectorSerializer(settings, itemPrefix).Serialize(stream);
}

bool CDefaultCCSettings::DeSerialize(const Serialization::IReadDataStream& stream)
{
    const Core::CAutoLock guard(lock);
    return Serialization::TVectorDeSerializer(settings, itemPrefix).DeSerialize(stream);
}

} // namespace Nuvrel::Audio::Plugin
