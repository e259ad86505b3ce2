#pragma once

#include "dsp/descriptors/InfoList.h"
#include "foundation/values/Value.h"
#include "plugin/internals/PluginObjectLists.h"
#include "plugin/midi/MIDIController.h"
#include "plugin/midi/MIDIEvent.h"
#include "plugin/settings/DefaultSettings.h"

#include <atomic>
#include <vector>

namespace Nuvrel::Audio::Plugin
{

/// The MIDI side of one instance: its controller settings, whether they follow the user's preferences, and the way
/// between control changes and parameters. It takes no lock.
class CPluginMIDI
{
public:
    /// Starts with the settings of the preferences, which must be loaded, and follows them. All three arguments must
    /// outlive this object.
    CPluginMIDI(const DSP::IParamsInfo& inputParamsInfo, const DSP::IParamsInfo& outputParamsInfo,
                IAudioPluginDefaultSettings& preferences);

    IMIDIController& GetController() { return controller; }

    /// Each is true while that side takes over every change of the preferences.
    Core::TIValue<bool>& GetInputFollowsDefaults() { return inputFollowsDefaults; }
    Core::TIValue<bool>& GetOutputFollowsDefaults() { return outputFollowsDefaults; }

    /// Sets every parameter that listens to a control change, as a gesture unless it is in the middle of one.
    /// False, and nothing noted, for any other event.
    bool ProcessInput(const MIDI::IConstMIDIEvent& event, IInputParams& params, CMIDICCMessage& lastMessage) const;

    /// False if the output does not send, or if its control value is the one that was sent last.
    bool FillOutput(int outputIndex, double paramValue, MIDI::CMIDIEvent& event);

    /// Makes every output send its next value, whatever it is.
    void ForgetSentValues();

    double ControlToParamValue(int inputIndex, int controlValue) const;
    int ParamToControlValue(int outputIndex, double paramValue) const;

    /// Its keys in the state of the instance. A side that follows the preferences stores only that fact.
    bool Serialize(Serialization::IWriteDataStream& stream) const;
    void DeSerialize(const Serialization::IReadDataStream& stream);

private:
    void CopyInputDefaults();
    void CopyOutputDefaults();

    const DSP::IParamsInfo& inputsInfo;
    const DSP::IParamsInfo& outputsInfo;
    IAudioPluginDefaultSettings& defaults;

    CMIDIController controller;
    Core::TValue<bool, System::CMTEventProvider> inputFollowsDefaults{true};
    Core::TValue<bool, System::CMTEventProvider> outputFollowsDefaults{true};
    std::vector<std::atomic<int>> lastSent;

    Core::CCallbackHelper inputDefaultsSubscription;
    Core::CCallbackHelper outputDefaultsSubscription;
};

} // namespace Nuvrel::Audio::Plugin
