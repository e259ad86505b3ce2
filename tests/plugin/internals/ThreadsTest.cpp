/*
 * Runs a plugin from several threads at once and checks that values stay whole, in order and
 * restorable. RunTogether keeps all jobs overlapping until the slowest has had its rounds and
 * joins the threads before it returns. Variables that a single job uses therefore need no lock,
 * and the test may read them afterwards. The first test looks at values crossing the audio thread,
 * and the second mixes streaming, loading, editing and other instances that share the preferences.
 */
#include "math/functions/ConstantFunction.h"
#include "plugin/midi/MIDIController.h"
#include "plugin/midi/MIDIEvent.h"
#include "plugin/model/AudioPluginModel.h"
#include "support/foundation/StoredStates.h"
#include "support/plugin/TestInstance.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;

using enum CTestInstance::EParam;

/// Runs each job on a thread of its own, again and again, until all of them have had the given number of rounds.
void RunTogether(int rounds, const std::vector<std::function<void(int)>>& jobs)
{
    std::atomic<std::size_t> finished{0};
    // Declared after the counter and so destroyed before it: the jthread destructors join while
    // the counter still exists.
    std::vector<std::jthread> threads;
    for (const auto& job : jobs)
    {
        threads.emplace_back([&] {
            // A job that has had its rounds goes on until the others have too, so round can grow
            // beyond rounds and no job ends up running alone.
            for (int round = 1; finished < jobs.size(); ++round)
            {
                job(round);
                // True once per thread, so each job is counted once. With rounds below 1 it would
                // never be true and the loop would not end.
                finished += round == rounds ? 1 : 0;
                std::this_thread::yield();
            }
        });
    }
}

TEST(PluginThreads, ValuesCrossTheAudioThreadWholeAndInOrder)
{
    CPluginSandbox sandbox;
    CTestInstance plugin(sandbox, MakeTestDefinition({.recording = false}));
    // Replaces the default "none", whose mixed letters would fail the check in show. An empty
    // label passes it.
    plugin.GetLabel().SetValue("");
    plugin.Start();
    const auto& labelEcho = *plugin.GetBag().GetOutputStrings()->GetItem(0);
    const auto& shapeEcho = *plugin.GetBag().GetOutputCurves()->GetItem(0);
    CAudioBuffer block(1, 1000);
    double written = 0;
    double read = 0;

    const auto write = [&](int round) {
        written = round;
        plugin.GetShape().SetValue(Math::CConstantFunction(written));
        // One letter repeated 100 times: a label read while half written would show two different
        // letters.
        plugin.GetLabel().SetValue(std::string(100, static_cast<char>('a' + round % 26)).c_str());
        plugin.params[Gain].SetValue(round % 2);
    };
    const auto show = [&](int) {
        const std::string label = labelEcho.CreateValue().get();
        EXPECT_EQ(label.find_first_not_of(label.c_str()[0]), std::string::npos);
        const double previous = std::exchange(read, shapeEcho.CreateValue()->GetValue(0));
        // A reader may see the same value twice or skip some, but must never go back to an older
        // one.
        EXPECT_GE(read, previous);
    };
    RunTogether(500, {write, show, [&](int) { plugin.Process(block); }});

    // The last write may have come after the last block of the run. With the threads gone, one
    // more block has to deliver it.
    plugin.Process(block);
    EXPECT_EQ(shapeEcho.CreateValue()->GetValue(0), written);
}

/// Little is asserted: a deadlock runs into the time limit, and the sanitizers see the rest.
TEST(PluginThreads, HostEditorAudioAndOtherInstancesWorkAtOnce)
{
    CPluginSandbox sandbox;
    // Written before the instance is built, so that the run includes a plugin with a model; the
    // assertion below stops the test if it was not loaded.
    sandbox.Write(sandbox.GetPaths().GetModelFile(), "<MODEL><PARAM id='own' persistent='true'/><PARAM id='peak'/>"
                                                     "<PARAM_LINK from='dsp.output0' to='peak'/></MODEL>");
    CTestInstance plugin(sandbox, MakeTestDefinition({.recording = false}));
    ASSERT_NE(plugin.GetBag().GetModel()->GetModel(), nullptr);
    // Keeps the input settings apart from the preferences, so the assignment made next belongs to
    // this plugin alone.
    plugin.GetBag().GetMIDIInputDefault()->SetValue(false);
    plugin.internals.GetMIDIController().GetInputSettings().GetItem(Gain)->SetMIDIEnabled(true);
    ASSERT_TRUE(plugin.internals.SaveAsDefaultPreset());
    // Taken after all the setup: the host job loads it over and over, and the final check compares
    // against it.
    const std::string project = ToXml(plugin.internals);
    plugin.Start();

    Serialization::IHistoryManager& history = plugin.internals.GetHistoryManager();
    const auto showName = plugin.internals.GetPresetChangedEventProvider().Subscribe(
        [&] { EXPECT_STREQ(plugin.internals.GetCurrentPresetName().GetCString(), "Default"); });

    CAudioBuffer block(1, 1000);
    const auto stream = [&](int round) {
        // The remainder keeps the value within 0 to 127, since a MIDI data byte has only seven
        // bits.
        const std::array<unsigned char, 3> bytes{0xB0, Gain, static_cast<unsigned char>(round % 128)};
        MIDI::CMIDIEvent event;
        event.Assign(bytes.data(), 3);
        CMIDICCMessage last;
        EXPECT_TRUE(plugin.internals.ProcessMIDIInput(event, last));
        plugin.Process(block);
        plugin.internals.SendMIDIOutput(0, event);
    };
    const auto host = [&](int) {
        FromXml(project, plugin.internals);
        history.Store();
    };
    const auto editor = [&](int round) {
        // Subscribes anew each round while other threads may be raising the event, and the handler
        // calls back into the history that raises it.
        const auto button = history.GetCanUndoChangedEvent().Subscribe([&] { static_cast<void>(history.CanUndo()); });
        plugin.GetLabel().SetValue(std::to_string(round).c_str());
        history.Store();
        history.Undo();
        history.Redo();
        plugin.internals.RefreshPresets();
        plugin.internals.SelectNextPreset();
    };
    const auto neighbour = [&](int round) {
        // Lives for one round only, so instances are built and destroyed while the others run.
        // What it writes to the shared preferences concerns the plugin under test as well.
        CTestInstance other(sandbox);
        IAudioPluginDefaultSettings& preferences = *other.GetBag().GetDefaultSettings();
        preferences.SetOutputRefreshRate(50 + round % 10);
        preferences.SetOutputCCSettings(other.internals.GetMIDIController().GetOutputSettings());
    };
    // The neighbour is listed twice so that two such instances also meet each other.
    RunTogether(30, {stream, host, editor, neighbour, neighbour});

    // The run ends in an arbitrary state. Loading the project once more must bring back exactly
    // the saved one, down to the text.
    FromXml(project, plugin.internals);
    EXPECT_EQ(ToXml(plugin.internals), project);
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
