#include "plugin/internals/PluginMIDI.h"

#include "foundation/numeric/Saturate.h"
#include "foundation/serialization/SerializerFunction.h"
#include "foundation/serialization/VectorSerializer.h"

#include <algorithm>

namespace Nuvrel::Audio::Plugin
{
using namespace Serialization;

namespace
{

constexpr int maxControlValue = 127;
constexpr int controlChangeLength = 3;
constexpr int nothingSent = -1;

struct SideKeys
{
    const char* followsDefaults;
    const char* settings;
};

constexpr SideKeys inputKeys{"MIDIInputDefault", "MIDIInputSettings"};
constexpr SideKeys outputKeys{"MIDIOutputDefault", "MIDIOutputSettings"};
constexpr const char* settingPrefix = "setting";

bool ListensTo(const IMIDICCSetting& setting, int channel, int number)
{
    return setting.IsMIDIEnabled() && setting.GetType() == EMIDICCType::ControlChange &&
           (setting.GetChannel() == AnyMIDIChannel || setting.GetChannel() == channel) && setting.GetNumber() == number;
}

/// A parameter that the user is holding stays held.
void SetFromController(DataModel::Objects::ICaptureParam& param, double value)
{
    const bool held = param.IsCaptured();
    param.BeginCapture();
    param.SetValue(value);
    if (!held)
    {
        param.EndCapture();
    }
}

template <class Settings>
bool WriteSide(IWriteDataStream& stream, SideKeys keys, bool followsDefaults, const Settings& settings)
{
    bool written = stream.WriteBool(keys.followsDefaults, followsDefaults);
    if (!followsDefaults)
    {
        written &= stream.WriteObject(keys.settings, TVectorSerializer(settings, settingPrefix));
    }
    return written;
}

template <class Settings, class CopyDefaults>
void ReadSide(const IReadDataStream& stream, SideKeys keys, Core::TIValue<bool>& followsDefaults, Settings& settings,
              CopyDefaults copyDefaults)
{
    bool follows = followsDefaults.GetValue();
    stream.ReadBool(keys.followsDefaults, follows);

    // An undo step holds only what differs, so the instance's own settings must still be there for it to apply to.
    if (follows || !stream.IsIncremental())
    {
        copyDefaults();
    }
    // After the copy, which an editor may take for the user's leaving the defaults.
    followsDefaults.SetValue(follows);
    if (!follows)
    {
        ReadObject(stream, keys.settings, TVectorDeSerializer(settings, settingPrefix));
    }
}

} // namespace

CPluginMIDI::CPluginMIDI(const DSP::IParamsInfo& inputParamsInfo, const DSP::IParamsInfo& outputParamsInfo,
                         IAudioPluginDefaultSettings& preferences)
    : inputsInfo(inputParamsInfo), outputsInfo(outputParamsInfo), defaults(preferences),
      controller(inputsInfo.GetCount(), outputsInfo.GetCount()), lastSent(outputsInfo.GetCount())
{
    ForgetSentValues();

    // Subscribed first, so that a change in another instance cannot fall between the copy and the subscription.
    inputDefaultsSubscription = defaults.GetInputCCSettingsChangedEventProvider().Subscribe([this] {
        if (inputFollowsDefaults.GetValue())
        {
            CopyInputDefaults();
        }
    });
    outputDefaultsSubscription = defaults.GetOutputCCSettingsChangedEventProvider().Subscribe([this] {
        if (outputFollowsDefaults.GetValue())
        {
            CopyOutputDefaults();
        }
    });
    CopyInputDefaults();
    CopyOutputDefaults();
}

void CPluginMIDI::CopyInputDefaults()
{
    defaults.GetInputCCSettings(controller.GetInputSettings());
}

void CPluginMIDI::CopyOutputDefaults()
{
    defaults.GetOutputCCSettings(controller.GetOutputSettings());
}

bool CPluginMIDI::ProcessInput(const MIDI::IConstMIDIEvent& event, IInputParams& params,
                               CMIDICCMessage& lastMessage) const
{
    if (event.GetType() != MIDI::EMIDIEventType::ControlChange)
    {
        return false;
    }
    const int channel = event.GetChannel() + FirstMIDIChannel;
    const int number = event.GetData1();
    const int value = event.GetData2();
    lastMessage.SetChannel(channel);
    lastMessage.SetNumber(number);
    lastMessage.SetValue(value);

    const bool complete = value != MIDI::IConstMIDIEvent::MissingField;
    const auto& settings = controller.GetInputSettings();
    for (int index = 0; complete && index < settings.GetCount(); ++index)
    {
        if (ListensTo(*settings.GetItem(index), channel, number))
        {
            SetFromController(*params.GetItem(index), ControlToParamValue(index, value));
        }
    }
    return true;
}

bool CPluginMIDI::FillOutput(int outputIndex, double paramValue, MIDI::CMIDIEvent& event)
{
    const IMIDICCSetting& setting = *controller.GetOutputSettings().GetItem(outputIndex);
    if (!setting.IsMIDIEnabled())
    {
        return false;
    }
    const int value = ParamToControlValue(outputIndex, paramValue);
    if (lastSent[outputIndex].exchange(value) == value)
    {
        return false;
    }

    event.Resize(controlChangeLength);
    event.SetType(MIDI::EMIDIEventType::ControlChange);
    // A setting for any channel sends on the last: only the low four bits are kept.
    event.SetChannel(Core::SaturatingSubtract(setting.GetChannel(), FirstMIDIChannel));
    event.SetData1(setting.GetNumber());
    event.SetData2(value);
    event.SetTime(0);
    return true;
}

void CPluginMIDI::ForgetSentValues()
{
    for (std::atomic<int>& value : lastSent)
    {
        value = nothingSent;
    }
}

double CPluginMIDI::ControlToParamValue(int inputIndex, int controlValue) const
{
    return MapControlToParamValue(*inputsInfo.GetItem(inputIndex), *controller.GetInputSettings().GetItem(inputIndex),
                                  static_cast<double>(controlValue) / maxControlValue);
}

int CPluginMIDI::ParamToControlValue(int outputIndex, double paramValue) const
{
    const double position = MapParamToControlValue(*outputsInfo.GetItem(outputIndex),
                                                   *controller.GetOutputSettings().GetItem(outputIndex), paramValue);
    return std::clamp(Core::RoundToInt(position * maxControlValue), 0, maxControlValue);
}

bool CPluginMIDI::Serialize(IWriteDataStream& stream) const
{
    bool written = WriteSide(stream, inputKeys, inputFollowsDefaults.GetValue(), controller.GetInputSettings());
    written &= WriteSide(stream, outputKeys, outputFollowsDefaults.GetValue(), controller.GetOutputSettings());
    return written;
}

void CPluginMIDI::DeSerialize(const IReadDataStream& stream)
{
    ReadSide(stream, inputKeys, inputFollowsDefaults, controller.GetInputSettings(), [this] { CopyInputDefaults(); });
    ReadSide(stream, outputKeys, outputFollowsDefaults, controller.GetOutputSettings(),
             [this] { CopyOutputDefaults(); });
}

} // namespace Nuvrel::Audio::Plugin
