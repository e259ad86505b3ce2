#pragma once

#include "foundation/containers/DynamicCollection.h"
#include "plugin/midi/ControlMapping.h"
#include "plugin/midi/MIDICCMessage.h"
#include "plugin/midi/MIDICCSetting.h"

namespace Nuvrel::Audio::Plugin
{

/// Tells which controller drives each input parameter of an instance and which one each output parameter sends, and
/// remembers the control change that arrived last.
///
/// The lists never change their length and their settings never move, so any thread may use them.
class IMIDIController
{
public:
    virtual ~IMIDIController() = default;

    /// The first is that of "Bypass".
    virtual const IMIDICCSettings& GetInputSettings() const = 0;
    virtual IMIDICCSettings& GetInputSettings() = 0;

    virtual const IMIDICCSettings& GetOutputSettings() const = 0;
    virtual IMIDICCSettings& GetOutputSettings() = 0;

    /// Written on the thread that delivers MIDI. Others watch it through a `CConstMIDICCMessageTimerProxy`.
    virtual IMIDICCMessage& GetLastMessage() = 0;
};

/// A controller whose settings are all new. Its owner sees the lists as ranges of serializable settings.
class CMIDIController final : public IMIDIController
{
public:
    using CInputSettings = CoreUtilities::TDynamicCollection<CInputMIDICCSetting, IMIDICCSetting>;
    using COutputSettings = CoreUtilities::TDynamicCollection<CMIDICCSetting, IMIDICCSetting>;

    CMIDIController(int inputCount, int outputCount) : inputSettings(inputCount), outputSettings(outputCount) {}

    const CInputSettings& GetInputSettings() const override { return inputSettings; }
    CInputSettings& GetInputSettings() override { return inputSettings; }
    const COutputSettings& GetOutputSettings() const override { return outputSettings; }
    COutputSettings& GetOutputSettings() override { return outputSettings; }
    IMIDICCMessage& GetLastMessage() override { return lastMessage; }

private:
    CInputSettings inputSettings;
    COutputSettings outputSettings;
    CMIDICCMessage lastMessage;
};

} // namespace Nuvrel::Audio::Plugin
