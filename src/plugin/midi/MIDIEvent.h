#pragma once

#include "foundation/containers/Buffer.h"

namespace Nuvrel::Audio::MIDI
{

/// The kinds of message that the framework tells apart.
enum class EMIDIEventType : int
{
    NoteOff = 0,
    NoteOn = 1,
    ControlChange = 2,
    ProgramChange = 3,
    Other = 4 ///< Any other status, a data byte in its place, or no bytes at all.
};

/// One MIDI short message, as its raw bytes and a time. The first byte is the status.
class IConstMIDIEvent : public virtual Core::IConstBuffer
{
public:
    /// What a field reads as when the event is too short to hold it.
    static constexpr int MissingField = -1;

    virtual int GetTime() const = 0;

    EMIDIEventType GetType() const;

    /// As it is on the wire: from 0 to 15, one less than the number that users see.
    int GetChannel() const;

    /// From 0 to 127. Those of a control change are the controller number and the value.
    int GetData1() const;
    int GetData2() const;
};

/// A message that can be written. It must be given its length first: a field that does not fit is not written.
/// Each field keeps only as many low bits of a value as it has room for.
class IMIDIEvent : public virtual IConstMIDIEvent, public virtual Core::IBuffer
{
public:
    virtual void SetTime(int time) = 0;

    /// Keeps the channel. `Other` changes nothing.
    void SetType(EMIDIEventType type);
    void SetChannel(int channel);
    void SetData1(int value);
    void SetData2(int value);
};

/// A message in a buffer of its own. Only a change of its length allocates, so the audio thread reuses one event.
class CMIDIEvent final : public Core::CBuffer, public virtual IMIDIEvent
{
public:
    /// No bytes, at time 0.
    CMIDIEvent() = default;
    explicit CMIDIEvent(const IConstMIDIEvent& source) : CBuffer(source), time(source.GetTime()) {}

    int GetTime() const override { return time; }
    void SetTime(int newTime) override { time = newTime; }

private:
    int time = 0;
};

} // namespace Nuvrel::Audio::MIDI
