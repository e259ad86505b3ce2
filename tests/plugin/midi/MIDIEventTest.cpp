/*
 * Checks how a MIDI event maps its raw bytes to type, channel and data values, and back. Reading
 * is tested from a table, writing by a chain of setters on one event whose bytes are compared
 * after every few steps, and copying by changing the source afterwards.
 */
#include "plugin/midi/MIDIEvent.h"

#include <gmock/gmock.h>

#include <vector>

namespace Nuvrel::Audio::MIDI
{
namespace
{

using Bytes = std::vector<unsigned char>;
using enum EMIDIEventType;

CMIDIEvent MakeEvent(const Bytes& bytes)
{
    CMIDIEvent event;
    event.Assign(bytes.data(), static_cast<int>(bytes.size()));
    return event;
}

Bytes GetBytes(const IConstMIDIEvent& event)
{
    return {event.GetData(), event.GetData() + event.GetLength()};
}

TEST(MIDIEvent, ReadsTheFieldsThatItsBytesHold)
{
    // The fields are type, channel and the two data values, with -1 for a byte that is not there.
    // In 0x9F the upper half gives NoteOn and the lower half channel 15; data bytes lose their top
    // bit, so 0xFF reads as 127.
    const struct
    {
        Bytes bytes;
        std::tuple<EMIDIEventType, int, int, int> fields;
    } cases[] = {
        {{0x80, 60, 0}, {NoteOff, 0, 60, 0}},
        {{0x9F, 60, 100}, {NoteOn, 15, 60, 100}},
        {{0xB4, 0xFF, 0x80}, {ControlChange, 4, 127, 0}},
        {{0xC1, 5}, {ProgramChange, 1, 5, -1}},
        {{0xA5, 1, 2}, {Other, 5, 1, 2}},
        {{0xF8}, {Other, 8, -1, -1}},
        {{0x30, 1, 2}, {Other, 0, 1, 2}},
        {{}, {Other, -1, -1, -1}},
    };
    for (const auto& [bytes, fields] : cases)
    {
        const CMIDIEvent event = MakeEvent(bytes);
        EXPECT_EQ(std::tuple(event.GetType(), event.GetChannel(), event.GetData1(), event.GetData2()), fields);
    }
}

TEST(MIDIEvent, WritesOneFieldAtATimeAndOnlyWithinItsLength)
{
    CMIDIEvent event = MakeEvent({0x93, 0xFF, 0xFF});
    event.SetType(ControlChange);
    event.SetType(Other);
    // Setting the type to Other left the status byte at 0xB3, and 200 is cut to seven bits: 200 -
    // 128 = 72.
    event.SetData1(200);
    EXPECT_EQ(GetBytes(event), (Bytes{0xB3, 72, 0xFF}));

    // The channel keeps its low four bits, so -1 becomes 15 and 0xB3 turns into 0xBF.
    event.SetChannel(-1);
    event.SetData2(5);
    EXPECT_EQ(GetBytes(event), (Bytes{0xBF, 72, 5}));

    event.Resize(2);
    event.SetData2(9);
    EXPECT_EQ(GetBytes(event), (Bytes{0xBF, 72}));

    event.Resize(0);
    event.SetType(NoteOn);
    event.SetChannel(1);
    EXPECT_EQ(event.GetLength(), 0);
}

TEST(MIDIEvent, CopyHasTheTimeAndBytesOfItsOwn)
{
    CMIDIEvent event = MakeEvent({0xB0, 7, 64});
    event.SetTime(480);
    // The cast picks the constructor that takes the interface, not the ordinary copy constructor.
    const CMIDIEvent copy(static_cast<const IConstMIDIEvent&>(event));
    event.SetData1(8);

    EXPECT_EQ(GetBytes(copy), (Bytes{0xB0, 7, 64}));
    EXPECT_EQ(copy.GetTime(), 480);
}

} // namespace
} // namespace Nuvrel::Audio::MIDI
