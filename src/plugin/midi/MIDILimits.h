#pragma once

namespace Nuvrel::Audio::Plugin
{

/// Settings and messages count channels from 1, as users do, which leaves 0 for a setting that listens to them all.
inline constexpr int AnyMIDIChannel = 0;
inline constexpr int FirstMIDIChannel = 1;
inline constexpr int LastMIDIChannel = 16;

/// Controllers are numbered from 0.
inline constexpr int MIDIControllerCount = 128;
inline constexpr int LastMIDIController = MIDIControllerCount - 1;

} // namespace Nuvrel::Audio::Plugin
