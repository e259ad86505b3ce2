/*
 * Drives the soft synth without the streaming filter around it. The fixture ties a controller to
 * the gain of a test plug-in, a mock host supplies the port and the conversion of times, and the
 * tests queue events and then run blocks by hand to see in which one the gain moves. The synth's
 * running position connects all this: starting the transport sets it, each block advances it, and
 * queued events are placed against it. Hence a test attaches the context and starts the transport
 * before it queues timed events.
 */
#include "MockDXiHost.h"

#include "dxplugin/base/com/Unknown.h"
#include "dxplugin/dxi/MfxDataQueue.h"
#include "dxplugin/dxi/SoftSynth.h"
#include "plugin/midi/MIDIController.h"
#include "support/dxplugin/ComTest.h"
#include "support/foundation/EventCounter.h"
#include "support/plugin/TestInstance.h"

#include <gmock/gmock.h>

namespace NuvrelExt::DXPlugin::Testing
{
namespace
{
using Nuvrel::Testing::CPluginSandbox;
using Nuvrel::Testing::CTestInstance;
using enum CTestInstance::EParam;
using testing::ElementsAre;

constexpr std::uint32_t rate = 48000;
// This is 48, the factor between the tempo map's milliseconds and samples.
constexpr int samplesPerMillisecond = rate / 1000;
constexpr int blockLength = 512;
constexpr double defaultGain = 1;
// The top of the range from 0 to 2, which the controller's highest value, 127, reaches.
constexpr double fullGain = 2;

// The controller that drives "Gain", on the channel that users call 10.
constexpr int gainChannel = 9;
constexpr int gainController = 7;

/// A filter that is nothing but a soft synth over a plug-in instance.
class CSynthFilter final : public CUnknown
{
public:
    explicit CSynthFilter(Nuvrel::Audio::Plugin::CAudioPluginInternalsBase& internals)
        : synth(*GetOwner(), lock, internals)
    {
        // Has to be known before times can be turned into sample positions.
        synth.SetSampleRate(rate);
    }

    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override
    {
        // The synth is asked first, and what it does not offer is left to the base class.
        return synth.Offer(iid, object) ? S_OK : CUnknown::NonDelegatingQueryInterface(iid, object);
    }

    // Declared before the synth, which is given a reference to it. The lock is therefore made
    // first and destroyed last.
    CCritSec lock;
    CSoftSynth synth;
};

class SoftSynth : public ComTest
{
protected:
    SoftSynth()
    {
        auto& setting = *plugin.internals.GetMIDIController().GetInputSettings().GetItem(Gain);
        setting.SetMIDIEnabled(true);
        // The setting counts channels from 1, the events from 0, so channel 9 of the events is 10
        // here.
        setting.SetChannel(gainChannel + 1);
        setting.SetNumber(gainController);
    }

    CSoftSynth& Synth() { return filter.synth; }
    double GetGain() { return plugin.params[Gain].GetValue(); }

    /// Runs blocks as the filter does, and gives the gain that each of them saw.
    std::vector<double> RunBlocks(int count)
    {
        std::vector<double> gains;
        for (int block = 0; block < count; ++block)
        {
            // The order matters: the events of a block are applied before its gain is read, and
            // only then does the position move to the next block.
            Synth().ProcessPendingCCEvents(blockLength);
            gains.push_back(GetGain());
            Synth().AdvanceRunningPosition(blockLength);
        }
        return gains;
    }

    /// The first of the blocks that saw the gain change, or -1.
    int BlockOfChange(int count)
    {
        // All the blocks are run, even after the change, so the position always moves by the full
        // count. The gain has to be at its default beforehand, or block 0 would count as changed.
        const std::vector<double> gains = RunBlocks(count);
        const auto changed = std::ranges::find_if(gains, [](double gain) { return gain != defaultGain; });
        return changed == gains.end() ? -1 : static_cast<int>(changed - gains.begin());
    }

    HRESULT Queue(CTimedEventList& events) { return Synth().QueueTimedEvents(0, 0, 0, &events); }

    CPluginSandbox sandbox;
    CTestInstance plugin{sandbox};
    // Declared before the filter, so that it is destroyed after it. A test may end with the synth
    // still attached, and its references have to be released to a living host.
    CMockDXiHost host;
    CSynthFilter filter{plugin.internals};
};

TEST_F(SoftSynth, ATimedControlChangeMovesItsParameterInTheBlockThatHoldsItsTime)
{
    Synth().AttachHostContext(host.Context());
    Synth().StartTransport(0);
    Nuvrel::Testing::CEventCounter messages(plugin.internals.GetMIDIController().GetLastMessage().GetReceivedEvents());

    CTimedEventList events;
    TimedEvent note = {};
    // A note with the controller's channel, number and value, so that only its type tells it from
    // a control change.
    note.type = static_cast<ETimedEventType>(1);
    note.channel = gainChannel;
    note.controller = gainController;
    note.value = 127;
    events.Add(note);
    events.AddControlChange(25, gainChannel, gainController, 127);   // At sample 1200, in the third block.
    events.AddControlChange(40, gainChannel + 1, gainController, 0); // Another channel, in the fourth block.
    ASSERT_EQ(Queue(events), S_OK);

    // The third block covers samples 1024 to 1535 and so holds 1200. The whole block sees the new
    // gain, not just the part after the event.
    EXPECT_THAT(RunBlocks(4), ElementsAre(defaultGain, defaultGain, fullGain, fullGain));
    EXPECT_EQ(messages.TakeCount(), 2) << "Both control changes reach the last message, the note does not";
    const auto& last = plugin.internals.GetMIDIController().GetLastMessage();
    // The channel is 9 + 1 in the event and one more in the count from 1, hence 11.
    EXPECT_THAT((std::array{last.GetChannel(), last.GetNumber(), last.GetValue()}), ElementsAre(11, 7, 0));
}

TEST_F(SoftSynth, ALateControlChangeIsDroppedAndHoldsUpNoOther)
{
    Synth().AttachHostContext(host.Context());
    Synth().StartTransport(0);
    // Moves the position to 4 * 512 = 2048.
    RunBlocks(4);

    CTimedEventList events;
    events.AddControlChange(10, gainChannel, gainController, 127); // Sample 480, gone by.
    events.AddControlChange(50, gainChannel, gainController, 0);   // Sample 2400, in the fifth block.
    Queue(events);

    // The late event is ahead in the queue. Were it to wait there, the second one would not be
    // reached and the gain would stay at 1.
    EXPECT_THAT(RunBlocks(2), ElementsAre(0, 0));
}

TEST_F(SoftSynth, AStopForgetsTheControlChangesThatWereWaiting)
{
    Synth().AttachHostContext(host.Context());
    Synth().StartTransport(0);
    CTimedEventList ahead;
    // Tick 1000 is sample 48000, far beyond the single block that runs before the stop.
    ahead.AddControlChange(1000, gainChannel, gainController, 0);
    Queue(ahead);
    RunBlocks(1);

    // Played again from the start: the old event lies a second ahead, and must not stand in the way.
    Synth().StopTransport(512 / samplesPerMillisecond);
    Synth().StartTransport(0);
    CTimedEventList again;
    // Tick 5 is sample 240, within the first block after the restart.
    again.AddControlChange(5, gainChannel, gainController, 127);
    Queue(again);

    EXPECT_EQ(BlockOfChange(1), 0);
    // 187 blocks, or 95744 samples, which is well past sample 48000, where the old event would
    // have set the gain to 0.
    const std::vector<double> later = RunBlocks(2 * rate / blockLength);
    EXPECT_EQ(later.back(), fullGain) << "The forgotten event never comes";
}

TEST_F(SoftSynth, ALoopShiftsTheHostsTimesByTheLengthOfTheLoop)
{
    Synth().AttachHostContext(host.Context());
    Synth().StartTransport(0);
    Synth().LoopTransport(0, 100); // 4800 samples.

    CTimedEventList events;
    events.AddControlChange(10, gainChannel, gainController, 127);
    Queue(events);

    // (4800 + 480) / 512 is 10, the block with samples 5120 to 5631. Without the loop's length the
    // change would come in block 0.
    EXPECT_EQ(BlockOfChange(12), (4800 + 10 * samplesPerMillisecond) / blockLength);
}

TEST_F(SoftSynth, TicksBecomeSamplesThroughTheConverterElseTheTempoMap)
{
    struct Case
    {
        CMockDXiHost::Offers offers;
        int block;
    };
    // The converter makes 2500 samples of 25 ticks, which is block 4, and the tempo map makes
    // 1200, which is block 2. A converter that fails gives way to the tempo map. With neither, the
    // event is applied in the first block.
    const Case cases[] = {
        {{.tempoMap = true, .timeConverter = true}, 2500 / blockLength},
        {{.tempoMap = true, .timeConverter = false}, 1200 / blockLength},
        {{.tempoMap = true, .timeConverter = true, .converterFails = true}, 1200 / blockLength},
        {{.tempoMap = false, .timeConverter = false}, 0},
    };
    for (const Case& test : cases)
    {
        // The case before has left the gain at its top, where BlockOfChange could not see a
        // change.
        plugin.params[Gain].SetValue(defaultGain);
        CMockDXiHost context(test.offers);
        Synth().AttachHostContext(context.Context());
        Synth().StartTransport(0);
        CTimedEventList events;
        events.AddControlChange(25, gainChannel, gainController, 127);
        Queue(events);

        EXPECT_EQ(BlockOfChange(6), test.block) << "converter " << test.offers.timeConverter << ", tempo map "
                                                << test.offers.tempoMap << ", failing " << test.offers.converterFails;
        // The context lives only for this turn of the loop, so the synth must let go of it before
        // the turn ends.
        Synth().DetachHostContext();
        EXPECT_EQ(context.references, 0u);
    }
}

TEST_F(SoftSynth, AnOutputParameterGoesToTheHostsPortAsAControlChangeAtTheTransportsTime)
{
    auto& output = *plugin.internals.GetMIDIController().GetOutputSettings().GetItem(0);
    output.SetMIDIEnabled(true);
    output.SetChannel(3);
    output.SetNumber(20);
    plugin.GetBag().GetMIDIOutputDefault()->SetValue(false);
    plugin.Start();
    Nuvrel::Testing::CAudioBuffer block(1, 1000, 1.0f); // A peak of 1 is half way up its range.
    // Processing the block is what gives the output parameter a value to send.
    plugin.Process(block);

    // Withholds the port from the context, so that the first attempt to send has nowhere to go.
    host.offers.outputPort = false;
    Synth().AttachHostContext(host.Context());
    Synth().StartTransport(10); // Sample 480.
    RunBlocks(2);
    Synth().SendMIDIOutput(0);
    ASSERT_TRUE(host.received.empty());

    // The attempt without a port did not count as sending, so the value is still due once a port
    // is set.
    Synth().SetOutputPort(&host);
    Synth().SendMIDIOutput(0);
    Synth().SendMIDIOutput(0);
    ASSERT_EQ(host.received.size(), 1u) << "Once, for the value that had not been sent";
    const TimedEvent& sent = host.received[0];
    // (480 + 1024) / 48 is 31 in whole ticks. The time comes from the transport's start and the
    // blocks run since.
    EXPECT_EQ(sent.time, (480 + 2 * blockLength) / samplesPerMillisecond);
    EXPECT_EQ(sent.type, ETimedEventType::ControlChange);
    // Channel 3 of the setting is 2 in the event. Half of 127 is 63.5, which is sent as 64.
    EXPECT_THAT((std::array{sent.port, sent.channel, sent.controller, sent.value}), ElementsAre(0, 2, 20, 64));
    EXPECT_EQ(host.senders[0], static_cast<IMfxInputPort*>(&Synth()));
}

TEST_F(SoftSynth, ImmediateMIDIAppliesEachControlChangeUntilTheQueueFails)
{
    CMfxDataQueue queue;
    // The high half of the status is the kind of message and the low half the channel: 0x99 is a
    // note and 0xB9 a control change, both on channel 9 counted from 0.
    queue.Add({.status = 0x99, .data1 = gainController, .data2 = 127}); // A note.
    ASSERT_EQ(Synth().ReceiveMIDI(0, &queue), S_OK);
    EXPECT_EQ(GetGain(), defaultGain);
    // Channel 0 shows that no message has been noted yet, since real channels count from 1 here.
    EXPECT_EQ(plugin.internals.GetMIDIController().GetLastMessage().GetChannel(), 0);

    CShortMessageList failing;
    failing.items = {{.status = 0xB9, .data1 = gainController, .data2 = 127},
                     {.status = 0xB9, .data1 = gainController, .data2 = 0}};
    failing.failAt = 1;
    EXPECT_EQ(Synth().ReceiveMIDI(0, &failing), E_UNEXPECTED);
    // The first message was applied before the read of the second failed, and the error does not
    // undo it.
    EXPECT_EQ(GetGain(), fullGain);
    EXPECT_EQ(plugin.internals.GetMIDIController().GetLastMessage().GetChannel(), 10);

    EXPECT_EQ(Synth().ReceiveMIDI(0, nullptr), E_POINTER);
}

TEST_F(SoftSynth, QueuedEventsAreKeptUpToAFailedRead)
{
    Synth().AttachHostContext(host.Context());
    Synth().StartTransport(0);
    CTimedEventList events;
    events.AddControlChange(0, gainChannel, gainController, 127);
    // Would bring the gain to 0 in the same block if it were queued, but reading it fails.
    events.AddControlChange(0, gainChannel, gainController, 0);
    events.failAt = 1;

    EXPECT_EQ(Queue(events), E_UNEXPECTED);
    EXPECT_EQ(Synth().QueueTimedEvents(0, 0, 0, nullptr), E_POINTER);
    EXPECT_THAT(RunBlocks(1), ElementsAre(fullGain));
}

TEST_F(SoftSynth, HoldsWhatTheHostContextOffersUntilItIsDetached)
{
    IHostOutputPort* port = nullptr;
    EXPECT_EQ(Synth().GetOutputPort(&port), S_FALSE);
    EXPECT_EQ(port, nullptr);
    EXPECT_EQ(Synth().GetOutputPort(nullptr), E_POINTER);

    host.offers.timeConverter = true;
    Synth().AttachHostContext(host.Context());
    // One reference for each of the port, the tempo map and the converter. None is kept on the
    // context itself.
    EXPECT_EQ(host.references, 3u);
    Synth().AttachHostContext(host.Context());
    EXPECT_EQ(host.references, 3u) << "The former ones were released";

    ASSERT_EQ(Synth().GetOutputPort(&port), S_OK);
    EXPECT_EQ(port, static_cast<IHostOutputPort*>(&host));
    // GetOutputPort adds a reference for its caller, which has to be given back before the counts
    // below are right.
    port->Release();
    Synth().SetOutputPort(nullptr);
    EXPECT_EQ(Synth().GetOutputPort(&port), S_FALSE);
    // Clearing the port releases that one interface. The tempo map and the converter stay until
    // the context is detached.
    EXPECT_EQ(host.references, 2u);

    Synth().DetachHostContext();
    EXPECT_EQ(host.references, 0u);

    // The converter is off by default, so this context offers nothing at all, and the synth must
    // not hold on to it.
    CMockDXiHost refusing({.outputPort = false, .tempoMap = false});
    Synth().AttachHostContext(refusing.Context());
    EXPECT_EQ(refusing.references, 0u);
}

TEST_F(SoftSynth, ItsInterfacesBelongToTheFilter)
{
    TComPtr<IMfxSoftSynth> synth;
    ASSERT_EQ(filter.GetInner()->QueryInterface(__uuidof(IMfxSoftSynth), synth.PutVoid()), S_OK);
    const auto port = synth.As<IMfxInputPort>();
    ASSERT_TRUE(port);
    // Asking any interface of an object for IUnknown must give the same pointer. The synth's
    // interfaces therefore have to pass queries on to the filter that owns them.
    EXPECT_EQ(port.As<IUnknown>().Get(), filter.GetInner());

    TComPtr<IMfxNameList> patches;
    ASSERT_EQ(synth->GetPatchNames(0, patches.Put()), S_OK);
    char title[32];
    patches->GetTitle(title, sizeof title);
    EXPECT_STREQ(title, "Default Patches");
}

} // namespace
} // namespace NuvrelExt::DXPlugin::Testing
