/*
 * Sends raw MIDI bytes into a plugin and reads back the bytes it wants to send. Incoming events
 * pass through Receive, which fills the last message seen, and move those parameters whose
 * settings match. Outgoing ones come from SendAfter, which processes a block with a known peak and
 * then asks for the event of the first output. The settings come from the shared preferences until
 * the plugin is switched to its own. Channels in the settings count from 1, while the low four
 * bits of a status byte count from 0.
 */
#include "plugin/midi/MIDIController.h"
#include "plugin/midi/MIDIEvent.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/foundation/StoredStates.h"
#include "support/plugin/TestInstance.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;

using testing::ElementsAre;
using testing::IsEmpty;
using enum CTestInstance::EParam;

using Bytes = std::vector<unsigned char>;

class MIDIDispatch : public testing::Test
{
protected:
    IMIDICCSetting& Input(int index) { return *plugin.internals.GetMIDIController().GetInputSettings().GetItem(index); }
    IMIDICCSetting& Output() { return *plugin.internals.GetMIDIController().GetOutputSettings().GetItem(0); }

    // Channel 0 is a special case: an input then listens to every channel, and an output sends on
    // channel 16.
    static void Assign(IMIDICCSetting& setting, int channel, int number)
    {
        setting.SetMIDIEnabled(true);
        setting.SetChannel(channel);
        setting.SetNumber(number);
    }

    bool Receive(const Bytes& bytes)
    {
        MIDI::CMIDIEvent event;
        event.Assign(bytes.data(), static_cast<int>(bytes.size()));
        return plugin.internals.ProcessMIDIInput(event, last);
    }

    /// What is sent, if anything, after a block with this peak.
    Bytes SendAfter(float peak)
    {
        CAudioBuffer block(1, 1000, peak);
        plugin.Process(block);
        MIDI::CMIDIEvent event;
        const bool sent = plugin.internals.SendMIDIOutput(0, event);
        // The event's data is read only if the plugin reported something to send; otherwise an
        // empty vector stands for silence.
        return sent ? Bytes(event.GetData(), event.GetData() + event.GetLength()) : Bytes();
    }

    // Declared before the plugin because the plugin is built from it and has to be destroyed
    // first.
    CPluginSandbox sandbox;
    CTestInstance plugin{sandbox};
    CMIDICCMessage last;
};

TEST_F(MIDIDispatch, AControlChangeMovesEveryParameterThatListensToIt)
{
    Assign(Input(Gain), 0, 7);
    Assign(Input(Mode), 5, 7);
    Assign(Input(Bypass), 4, 7);
    CCaptureRecorder gain(plugin.params[Gain]);

    // Status 0xB4 is a control change on channel 5. It reaches the gain, which takes any channel,
    // and the mode, which is set to 5, but not the bypass on channel 4. The value 127 is the top
    // of the control range, so both land on their maximum of 2.
    EXPECT_TRUE(Receive({0xB4, 7, 127}));

    EXPECT_EQ(gain.Take(), "begin value end");
    EXPECT_EQ(plugin.params[Gain].GetValue(), 2);
    EXPECT_EQ(plugin.params[Mode].GetValue(), 2);
    EXPECT_EQ(plugin.params[Bypass].GetValue(), 0);
    EXPECT_THAT((std::array{last.GetChannel(), last.GetNumber(), last.GetValue()}), ElementsAre(5, 7, 127));

    Input(Gain).SetCurve(Objects::EParamValueCurve::Square);
    // Stands for a user dragging the control. The message below may change the value but must not
    // end a capture it did not begin.
    plugin.params[Gain].BeginCapture();
    Receive({0xB0, 7, 64});
    // The control value is 64/127 = 0.5039, squared 0.2540, and over the range from 0 to 2 that
    // gives 0.5079.
    EXPECT_NEAR(plugin.params[Gain].GetValue(), 0.5079, 1e-4);
    EXPECT_TRUE(plugin.params[Gain].IsCaptured()) << "The user still holds it";
}

TEST_F(MIDIDispatch, EverythingElseLeavesTheParametersAlone)
{
    Assign(Input(Gain), 0, 7);
    CCaptureRecorder gain(plugin.params[Gain]);

    // The result tells whether the event was taken as a control change, not whether a parameter
    // moved. A note and an empty event are refused and leave the last message untouched, while the
    // unmatched or incomplete changes further down still return true.
    EXPECT_FALSE(Receive({0x94, 7, 127})) << "A note";
    EXPECT_FALSE(Receive({}));
    EXPECT_EQ(last.GetChannel(), 0);

    EXPECT_TRUE(Receive({0xB4, 8, 127})) << "Another controller";
    EXPECT_TRUE(Receive({0xB4, 7})) << "No value";
    Input(Gain).SetType(EMIDICCType::Note);
    EXPECT_TRUE(Receive({0xB4, 7, 127}));
    Input(Gain).SetType(EMIDICCType::ControlChange);
    Input(Gain).SetMIDIEnabled(false);
    EXPECT_TRUE(Receive({0xB4, 7, 127}));
    Input(Gain).SetMIDIEnabled(true);
    plugin.internals.DisconnectHost();
    EXPECT_FALSE(Receive({0xB4, 7, 127}));

    // One check for all the cases above: not even a capture was begun on the gain.
    EXPECT_EQ(gain.Take(), "");
}

TEST_F(MIDIDispatch, AnOutputSendsEachNewValueAndRepeatsItAfterAStartOrALoad)
{
    plugin.Start();
    EXPECT_THAT(SendAfter(1), IsEmpty()) << "Outputs are off by default";

    Assign(Output(), 3, 20);
    // Makes the plugin use its own output settings, assigned just before, in place of the
    // preferences.
    plugin.GetBag().GetMIDIOutputDefault()->SetValue(false);
    EXPECT_THAT(SendAfter(1), ElementsAre(0xB2, 20, 64));
    // The peak has not changed since the last send, so nothing goes out. A start or a loaded state
    // forgets what was sent, and the same value is then sent once more.
    EXPECT_THAT(SendAfter(1), IsEmpty());
    plugin.Start();
    EXPECT_THAT(SendAfter(1), ElementsAre(0xB2, 20, 64));
    FromXml(ToXml(plugin.internals), plugin.internals);
    EXPECT_THAT(SendAfter(1), ElementsAre(0xB2, 20, 64));

    Output().SetChannel(0);
    // Channel 0 becomes status 0xBF, channel 16, and a peak of 5 ends at 127, the largest value a
    // data byte can hold.
    EXPECT_THAT(SendAfter(5), ElementsAre(0xBF, 20, 127));
}

TEST_F(MIDIDispatch, EachSideFollowsThePreferencesUntilItHasSettingsOfItsOwn)
{
    // A scratch controller, sized for the three input parameters and the one output, that only
    // carries settings into the preferences.
    CMIDIController edited(3, 1);
    IAudioPluginDefaultSettings& preferences = sandbox.GetSettings().GetDefaultSettings();
    const auto setPreferences = [&](int number) {
        edited.GetInputSettings().GetItem(Gain)->SetNumber(number);
        edited.GetOutputSettings().GetItem(0)->SetNumber(number);
        preferences.SetInputCCSettings(edited.GetInputSettings());
        preferences.SetOutputCCSettings(edited.GetOutputSettings());
        return std::array{Input(Gain).GetNumber(), Output().GetNumber()};
    };

    EXPECT_THAT(setPreferences(10), ElementsAre(10, 10));
    plugin.GetBag().GetMIDIInputDefault()->SetValue(false);
    // The input keeps the 10 it had when it left the preferences, while the output still follows
    // them to 20. Each side is detached by its own switch.
    EXPECT_THAT(setPreferences(20), ElementsAre(10, 20));
    plugin.GetBag().GetMIDIOutputDefault()->SetValue(false);
    EXPECT_THAT(setPreferences(30), ElementsAre(10, 20));
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
