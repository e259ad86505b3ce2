#pragma once

#include "foundation/values/Enable.h"
#include "plugin/midi/MIDICCMessage.h"
#include "plugin/midi/MIDICCSetting.h"

namespace Nuvrel::Audio::Plugin
{

/// MIDI learn: while it is enabled, gives a setting the controller number and the channel of whatever the user moves.
///
/// Only a message that arrives while it is enabled counts: the one that came before, however recent, is not taken, and
/// without MIDI the setting stays as it is. It stays enabled afterwards, so that the user can try another control, and
/// it leaves the rest of the setting alone, the MIDI switch included. It belongs to the thread on which the message
/// fires, normally that of a timer proxy.
class CMIDILearner final : public Core::CEnable
{
public:
    /// The message and the setting must outlive the learner.
    CMIDILearner(const IConstMIDICCMessage& message, IMIDICCSetting& setting, bool startEnabled);

private:
    void Learn();

    const IConstMIDICCMessage& message;
    IMIDICCSetting& setting;
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::Audio::Plugin
