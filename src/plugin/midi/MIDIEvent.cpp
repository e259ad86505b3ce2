/*
 * Reads and writes the fields of a short MIDI message directly in its bytes. Each accessor names a
 * field, a byte index with a mask, and leaves the length check and the bit work to `Read` and
 * `Write`. Types are translated through one table in both directions, so a new type needs a single
 * entry there.
 */
#include "plugin/midi/MIDIEvent.h"

#include <array>

namespace Nuvrel::Audio::MIDI
{
namespace
{

/// Some bits of one byte of a message.
struct Field
{
    int index;
    int mask;
};

// Type and channel share byte 0: 0x93 is type bits 0x90, a note on, and channel 3.
constexpr Field statusField{0, 0xF0};
constexpr Field channelField{0, 0x0F};
constexpr Field data1Field{1, 0x7F};
constexpr Field data2Field{2, 0x7F};

struct Status
{
    EMIDIEventType type;
    int bits;
};

constexpr std::array<Status, 4> statuses{{
    {EMIDIEventType::NoteOff, 0x80},
    {EMIDIEventType::NoteOn, 0x90},
    {EMIDIEventType::ControlChange, 0xB0},
    {EMIDIEventType::ProgramChange, 0xC0},
}};

int Read(const Core::IConstBuffer& bytes, Field field)
{
    return field.index < bytes.GetLength() ? bytes.GetData()[field.index] & field.mask : IConstMIDIEvent::MissingField;
}

void Write(Core::IBuffer& bytes, Field field, int value)
{
    if (field.index < bytes.GetLength())
    {
        // The status byte holds two fields. The top bit of a data byte is always cleared.
        unsigned char& byte = bytes.GetData()[field.index];
        // Turning 0x93 into a control change keeps 0x03 and gives 0xB3. In a data byte, 200 is
        // stored as 72.
        const int kept = field.index == statusField.index ? byte & ~field.mask : 0;
        byte = static_cast<unsigned char>(kept | (value & field.mask));
    }
}

} // namespace

EMIDIEventType IConstMIDIEvent::GetType() const
{
    // An event without bytes yields -1 here, which matches no table entry and so ends as `Other`.
    const int bits = Read(*this, statusField);
    for (const Status& status : statuses)
    {
        if (status.bits == bits)
        {
            return status.type;
        }
    }
    return EMIDIEventType::Other;
}

int IConstMIDIEvent::GetChannel() const
{
    return Read(*this, channelField);
}

int IConstMIDIEvent::GetData1() const
{
    return Read(*this, data1Field);
}

int IConstMIDIEvent::GetData2() const
{
    return Read(*this, data2Field);
}

void IMIDIEvent::SetType(EMIDIEventType type)
{
    // `Other` has no entry in the table, so the loop ends without a write.
    for (const Status& status : statuses)
    {
        if (status.type == type)
        {
            Write(*this, statusField, status.bits);
        }
    }
}

void IMIDIEvent::SetChannel(int channel)
{
    Write(*this, channelField, channel);
}

void IMIDIEvent::SetData1(int value)
{
    Write(*this, data1Field, value);
}

void IMIDIEvent::SetData2(int value)
{
    Write(*this, data2Field, value);
}

} // namespace Nuvrel::Audio::MIDI
