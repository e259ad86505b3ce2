/*
 * Tests undo and redo over a whole plugin instance. Edits are made directly on its parts, Store
 * then records a step, and Undo or Redo moves to the neighbouring one; the XML text of the state
 * serves as the measure of having arrived. Further tests cover which events a step raises, how
 * many states are kept, and questions from another thread during a step.
 */
#include "math/functions/ConstantBinaryFunction.h"
#include "math/functions/ConstantFunction.h"
#include "plugin/midi/MIDIController.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/foundation/StoredStates.h"
#include "support/plugin/ResampledValue.h"
#include "support/plugin/TestInstance.h"

#include <gtest/gtest.h>

#include <future>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;

using enum CTestInstance::EParam;

class Undo : public testing::Test
{
protected:
    void AssignController()
    {
        // Stops following the preferences first, so that the assignment below belongs to the
        // instance's own state.
        followsDefaults.SetValue(false);
        setting.SetNumber(74);
        setting.SetCurve(Objects::EParamValueCurve::Square);
    }

    // The sandbox must come before the plugin, and the plugin before the references into it.
    CPluginSandbox sandbox;
    CTestInstance plugin{sandbox};
    Serialization::IHistoryManager& history = plugin.internals.GetHistoryManager();
    IMIDICCSetting& setting = *plugin.internals.GetMIDIController().GetInputSettings().GetItem(Gain);
    Core::TIValue<bool>& followsDefaults = *plugin.GetBag().GetMIDIInputDefault();
};

TEST_F(Undo, TouchesOnlyWhatTheStepChanged)
{
    AssignController();
    plugin.params[Gain].SetValue(0.5);
    plugin.GetLabel().SetValue("kept");
    plugin.GetShape().SetValue(Math::CConstantFunction(3));
    plugin.GetEditor().zoom = 150;
    const std::string before = ToXml(plugin.internals);
    // Records the state to return to; the second Store below records the change of Mode alone.
    history.Store();
    plugin.params[Mode].SetValue(2);
    history.Store();

    // Attached after the edits, so only events from the undo are collected. Had the untouched
    // parts been applied again, their names would appear in the text.
    CCaptureRecorder events(plugin.params[Mode]);
    events.Watch(plugin.params[Gain].GetCaptureBeginEventProvider(), "gain");
    events.Watch(plugin.GetShape().GetValueChangedEventProvider(), "shape");
    events.Watch(setting.GetChangedEvents(), "setting");
    history.Undo();

    EXPECT_EQ(events.Take(), "begin value end");
    EXPECT_EQ(ToXml(plugin.internals), before);
}

TEST_F(Undo, WalksBackAndForthThroughEveryKindOfChange)
{
    // The first edit does nothing, so states[0] is the starting point that the undos must reach.
    const std::function<void()> edits[] = {
        [] {},
        [&] { AssignController(); },
        [&] { setting.SetChannel(5); },
        [&] { plugin.GetLabel().SetValue("text"); },
        [&] { plugin.GetShape().SetValue(Math::CConstantFunction(3)); },
        [&] { plugin.GetField().SetValue(Math::CConstantBinaryFunction(4)); },
        [&] { plugin.GetExtra().SetValue(CResampledValue(1)); },
        [&] { plugin.GetExtra().SetValue(CResampledValue(2)); },
        [&] { plugin.GetEditor().zoom = 150; },
        [&] { plugin.internals.SaveAsDefaultPreset(); },
    };
    // Starts with an empty property value, so undoing the first change to it has to restore an
    // empty object.
    plugin.GetExtra().SetValue(Objects::CEmptyDynamicPropertyValue());
    std::vector<std::string> states;
    for (const auto& edit : edits)
    {
        edit();
        history.Store();
        states.push_back(ToXml(plugin.internals));
    }

    // Ten recorded states make nine steps back.
    for (std::size_t step = states.size() - 1; step > 0; --step)
    {
        history.Undo();
        EXPECT_EQ(ToXml(plugin.internals), states[step - 1]);
    }
    EXPECT_EQ(setting.GetNumber(), Gain) << "Back at the preferences";
    for (std::size_t step = 1; step < states.size(); ++step)
    {
        history.Redo();
        EXPECT_EQ(ToXml(plugin.internals), states[step]);
    }
}

TEST_F(Undo, KeepsTheLast128StatesAndAnnouncesItsEnds)
{
    std::string events;
    const auto undoable = history.GetCanUndoChangedEvent().Subscribe([&] { events += history.CanUndo() ? "U" : "u"; });
    const auto redoable = history.GetCanRedoChangedEvent().Subscribe([&] { events += history.CanRedo() ? "R" : "r"; });
    // Makes 129 states, zoom 0 to 128. Only 128 are kept, so zoom 0 drops out and 127 undos end at
    // zoom 1.
    for (int zoom = 0; zoom <= 128; ++zoom)
    {
        plugin.GetEditor().zoom = zoom;
        history.UpdateCurrent();
    }

    int undone = 0;
    for (; history.CanUndo(); ++undone)
    {
        history.Undo();
    }
    EXPECT_EQ(undone, 127);
    EXPECT_EQ(plugin.GetEditor().zoom, 1);

    history.ClearHistory();
    // Undo becomes possible with the second state (U), redo with the first undo (R); the last undo
    // ends undoing (u), and clearing ends redoing (r).
    EXPECT_EQ(events, "URur");
}

TEST_F(Undo, TheEditorCanAskAboutTheHistoryAndTheNameWhileAnotherThreadIsInTheMiddleOfAStep)
{
    history.Store();
    plugin.params[Gain].SetValue(0.5);
    history.Store();

    std::string name;
    // Runs in the middle of the undo and waits for another thread. If the undo held a lock that
    // these questions need, get would not return and the test would hang.
    const auto subscription = plugin.params[Gain].GetValueChangedEventProvider().Subscribe([&] {
        std::async(std::launch::async, [&] {
            static_cast<void>(history.CanUndo() || history.CanRedo());
            name = plugin.internals.GetCurrentPresetName().GetCString();
        }).get();
    });
    history.Undo();
    // Also shows that the handler ran, since name starts out empty.
    EXPECT_EQ(name, "Default Settings");
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
