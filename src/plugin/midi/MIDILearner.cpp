/*
 * Copies the number and channel on each change while enabled; the starting state is set before
 * subscribing, so the first event already finds it.
 */
#include "plugin/midi/MIDILearner.h"

namespace Nuvrel::Audio::Plugin
{

CMIDILearner::CMIDILearner(const IConstMIDICCMessage& message, IMIDICCSetting& setting, bool startEnabled)
    : message(message), setting(setting)
{
    SetEnabled(startEnabled);
    subscription = message.GetChangedEvents().Subscribe([this] { Learn(); });
}

void CMIDILearner::Learn()
{
    if (IsEnabled())
    {
        setting.SetNumber(message.GetNumber());
        setting.SetChannel(message.GetChannel());
    }
}

} // namespace Nuvrel::Audio::Plugin
