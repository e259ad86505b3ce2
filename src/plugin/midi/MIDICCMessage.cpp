/*
 * Stores all three numbers before it announces anything, so a listener to either event finds the
 * whole message in place.
 */
#include "plugin/midi/MIDICCMessage.h"

namespace Nuvrel::Audio::Plugin
{

void CMIDICCMessage::Set(const IConstMIDICCMessage& source, bool force)
{
    bool differs = channel.Set(source.GetChannel());
    differs |= number.Set(source.GetNumber());
    differs |= value.Set(source.GetValue());
    Announce(differs || force);
}

void CMIDICCMessage::Announce(bool isChange)
{
    if (isChange)
    {
        changed.Notify();
    }
    received.Notify();
}

} // namespace Nuvrel::Audio::Plugin
