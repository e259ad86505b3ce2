/*
 * Exercises the preferences that CAudioPluginDefaultSettings holds in memory and in one file:
 * factory values, saving and loading, change events and use from several threads. A Process loads
 * a fresh config once and copies its settings into a controller. Tests edit those copies, hand
 * them back through the setters and call Save. Another Process, built in the same fake
 * environment, then shows what reached the file.
 */
#include "plugin/midi/MIDIController.h"
#include "plugin/settings/AudioPluginConfig.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/FakeEnvironment.h"

#include <gmock/gmock.h>

#include <thread>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using DataModel::Objects::EParamValueCurve;
using testing::HasSubstr;

// Relative to the fake root; this is the place used when the config is given no package.
constexpr const char* preferencesFile = "AppData/Tolvane/Scope/global.pref";
// Differs from the rates the tests set, such as 30, 70 and 99, so reading 25 back shows that the
// fallback was taken.
constexpr double productRate = 25;

/// Parameter i runs from -i to 100 + i.
DSP::TInfoList<DataModel::ParamValue> MakeParams(int count)
{
    DSP::TInfoList<DataModel::ParamValue> params(count);
    for (int index = 0; index < count; ++index)
    {
        // The ranges differ by index, so a setting that took its limits from the wrong parameter
        // would show.
        params[index] = RealInfo(-index, 100 + index);
    }
    return params;
}

/// The preferences as a newly started host finds them, and a controller to copy them through.
struct Process
{
    // The same counts size the controller and the parameter lists, so every setting in the
    // controller has a parameter behind it.
    explicit Process(int inputCount = 3, int outputCount = 1) : controller(inputCount, outputCount)
    {
        // Comes before the load, which falls back to this rate when the file has no usable one.
        settings.SetDefaultOutputRefreshRate(productRate);
        config.LoadOnce(MakeParams(inputCount), MakeParams(outputCount));
        Fetch();
    }

    // Overwrites the controller's copies, so edits that were not handed to a setter before this
    // are lost.
    void Fetch()
    {
        settings.GetInputCCSettings(inputs);
        settings.GetOutputCCSettings(outputs);
    }

    // The order of these members matters: settings refers into config, and inputs and outputs
    // refer into controller, so each owner must be constructed first.
    TAudioPluginConfig<> config{nullptr};
    CAudioPluginDefaultSettings& settings = config.GetDefaultSettings();
    CMIDIController controller;
    CMIDIController::CInputSettings& inputs = controller.GetInputSettings();
    CMIDIController::COutputSettings& outputs = controller.GetOutputSettings();
};

std::pair<int, int> GetAssignment(const IMIDICCSetting& setting)
{
    return {setting.GetChannel(), setting.GetNumber()};
}

class DefaultSettings : public testing::Test
{
protected:
    CFakeEnvironment environment;
};

TEST_F(DefaultSettings, FactorySettingsGiveEachParameterItsOwnControllerAndWholeRange)
{
    // 128 inputs fit into one run of numbers and stay on channel 0. Output i takes place i + 1,
    // counting 128 numbers to a channel from channel 1: output 126 gets place 127, the last of
    // channel 1, and output 127 gets place 128, which is number 0 of channel 2.
    const Process few(128, 129);
    EXPECT_EQ(GetAssignment(few.inputs[0]), std::pair(0, 0));
    EXPECT_EQ(GetAssignment(few.inputs[127]), std::pair(0, 127));
    EXPECT_EQ(GetAssignment(few.outputs[0]), std::pair(1, 1));
    EXPECT_EQ(GetAssignment(few.outputs[126]), std::pair(1, 127));
    EXPECT_EQ(GetAssignment(few.outputs[127]), std::pair(2, 0));
    EXPECT_EQ(std::pair(few.inputs[2].GetMin(), few.inputs[2].GetMax()), std::pair(-2.0, 102.0));
    EXPECT_FALSE(few.inputs[2].IsMIDIEnabled());
    EXPECT_TRUE(few.inputs[2].IsAutomationEnabled());
    EXPECT_FALSE(few.outputs[2].IsAutomationEnabled());

    // With more than 128 inputs the channels count from 1. Input 199 is 128 + 71, so channel 2,
    // number 71. Sixteen channels of 128 give 2048 places, so input 2048 wraps round to the first
    // one.
    const Process many(2049, 0);
    EXPECT_EQ(GetAssignment(many.inputs[0]), std::pair(1, 0));
    EXPECT_EQ(GetAssignment(many.inputs[199]), std::pair(2, 71));
    EXPECT_EQ(GetAssignment(many.inputs[2047]), std::pair(16, 127));
    EXPECT_EQ(GetAssignment(many.inputs[2048]), std::pair(1, 0));
}

TEST_F(DefaultSettings, FactoryAssignmentSparesTheCurveAndSettingsBeyondTheParameters)
{
    const Process process(2, 1);
    // One setting more than the two input parameters that were loaded, so index 2 has no parameter
    // to follow.
    CMIDIController::CInputSettings edited(3);
    for (IMIDICCSetting& setting : edited)
    {
        setting.SetNumber(99);
        setting.SetCurve(EParamValueCurve::Square);
    }
    process.settings.MakeDefaultInputCCSettings(edited);

    EXPECT_EQ(edited[1].GetNumber(), 1);
    EXPECT_EQ(edited[1].GetCurve(), EParamValueCurve::Square);
    // Still the number set above, because the assignment stops at the last parameter.
    EXPECT_EQ(edited[2].GetNumber(), 99);
}

TEST_F(DefaultSettings, SavedPreferencesAreWhatTheNextProcessStartsWith)
{
    // Lies inside the plugin's data folder, which is why the file below holds only the part after
    // that folder.
    const Core::CFilePath skin = environment.root.GetPath("Plugins/Scope data/Skins/Dark.xml");
    Process first;
    first.inputs[1].SetNumber(74);
    first.inputs[1].SetCurve(EParamValueCurve::Square);
    first.outputs[0].SetMIDIEnabled(true);
    first.settings.SetInputCCSettings(first.inputs);
    first.settings.SetOutputCCSettings(first.outputs);
    first.settings.SetSkinFile(skin);
    first.settings.SetOutputRefreshRate(30);
    // The setters change memory only; nothing is on disk until Save.
    EXPECT_EQ(environment.root.Read(preferencesFile), "");

    first.settings.Save();
    // Storing a shortened path must not shorten the one in memory.
    EXPECT_EQ(first.settings.GetSkinFile(), skin);
    for (const char* text : {R"(<GlobalSettings version="3" skinFile="Skins\Dark.xml" outputRefreshRate="30">)",
                             R"(<inputCCSettings itemCount="3">)", R"(<item1 channel="0" version="3" number="74")",
                             R"(<outputCCSettings itemCount="1">)"})
    {
        EXPECT_THAT(environment.root.Read(preferencesFile), HasSubstr(text));
    }

    // A separate config that loads from the file, so equality here means that every field compared
    // survived the trip.
    const Process second;
    EXPECT_TRUE(second.inputs[1] == first.inputs[1]);
    EXPECT_TRUE(second.outputs[0] == first.outputs[0]);
    EXPECT_EQ(second.settings.GetSkinFile(), skin);
    EXPECT_EQ(second.settings.GetOutputRefreshRate(), 30);
}

TEST_F(DefaultSettings, SkinFromElsewhereOrNoneIsStoredAsItIs)
{
    // The first folder begins with the same characters as the data folder, so a bare prefix
    // comparison would wrongly cut it. The empty path is a choice of its own and must not come
    // back as the factory skin.
    for (const Core::CFilePath& skin : {environment.root.GetPath("Plugins/Scope data 2/Mine.xml"), Core::CFilePath()})
    {
        Process first;
        first.settings.SetSkinFile(skin);
        first.settings.Save();
        EXPECT_EQ(Process().settings.GetSkinFile(), skin);
    }
}

TEST_F(DefaultSettings, ASkinNameBeyondASCIIIsStoredAsUtf8AndReadFromAnOlderFileToo)
{
    // Byte E9 is é in the single-byte Western code page; in UTF-8 the same letter is the two bytes
    // C3 A9.
    const Core::CFilePath skin = environment.root.GetPath("Plugins/Scope data/Skins/Caf\xE9.xml");
    Process first;
    first.settings.SetSkinFile(skin);
    first.settings.Save();
    EXPECT_THAT(environment.root.Read(preferencesFile), HasSubstr("skinFile=\"Skins\\Caf\xC3\xA9.xml\""));
    EXPECT_EQ(Process().settings.GetSkinFile(), skin);

    // Here the lone byte E9 stands in the file itself. It is not valid UTF-8 before a full stop,
    // yet the reader must still arrive at the same name.
    environment.root.Write(preferencesFile, "<GlobalSettings version='3' skinFile='Skins\\Caf\xE9.xml'/>");
    EXPECT_EQ(Process().settings.GetSkinFile(), skin);
}

TEST_F(DefaultSettings, WhatAFileLacksOrSpoilsTakesItsFactoryValue)
{
    // Each case pairs a file's text with the number of input 1 and the rate expected after loading
    // it. A text that breaks off or has version 2 loses even its good rate of 30, while the name
    // of the root does not matter. The last case claims two billion items, but only the items
    // present count, and item7 lies beyond the three inputs.
    const struct
    {
        const char* file;
        int number;
        double rate;
    } cases[] = {
        {"", 1, productRate},
        {"<GlobalSettings version='3' outputRefreshRate='30'><inputCCSettings>", 1, productRate},
        {"<GlobalSettings version='2' outputRefreshRate='30'/>", 1, productRate},
        {"<GlobalSettings version='3' outputRefreshRate='fast'/>", 1, productRate},
        // A rate that would have the outputs published after every block.
        {"<GlobalSettings version='3' outputRefreshRate='0'/>", 1, productRate},
        {"<GlobalSettings version='3' outputRefreshRate='-25'/>", 1, productRate},
        {"<GlobalSettings version='3' outputRefreshRate='nan'/>", 1, productRate},
        {"<GlobalSettings version='3' outputRefreshRate='inf'/>", 1, productRate},
        {"<Other version='3' outputRefreshRate='30'/>", 1, 30},
        {"<G><inputCCSettings itemCount='2000000000'><item1 number='9'/><item7/></inputCCSettings></G>", 9,
         productRate},
    };
    Process process;
    for (const auto& [file, number, rate] : cases)
    {
        // Fills memory with values that are neither in the files nor factory values, so anything
        // the load fails to replace would show.
        process.inputs[1].SetNumber(100);
        process.settings.SetInputCCSettings(process.inputs);
        process.settings.SetSkinFile("C:\\Unsaved.xml");
        process.settings.SetOutputRefreshRate(99);
        environment.root.Write(preferencesFile, file);

        process.settings.Load();
        process.Fetch();
        EXPECT_EQ(process.inputs[1].GetNumber(), number) << file;
        EXPECT_EQ(process.settings.GetOutputRefreshRate(), rate) << file;
        // None of the files names a skin, so the unsaved one must give way to the factory skin.
        EXPECT_EQ(process.settings.GetSkinFile(), process.settings.GetFactorySkinFile());
        // Loading does not repair or rewrite the file, however damaged it is.
        EXPECT_EQ(environment.root.Read(preferencesFile), file);
    }
}

TEST_F(DefaultSettings, WithoutAPlaceForTheFileTheyStillWorkInMemory)
{
    // Cleared before the config is built, so there is no path for the preferences file.
    environment.appData = {};
    Process process;
    EXPECT_EQ(process.inputs[2].GetNumber(), 2);
    EXPECT_EQ(process.settings.GetOutputRefreshRate(), productRate);

    process.settings.SetOutputRefreshRate(30);
    process.settings.Save();
    process.settings.Load();
    // Without a file the load leaves memory alone; falling back to factory values would give 25
    // here.
    EXPECT_EQ(process.settings.GetOutputRefreshRate(), 30);
}

TEST_F(DefaultSettings, SettersNotifyTheirOwnListenersAndALoadNobody)
{
    Process process;
    CAudioPluginDefaultSettings& settings = process.settings;
    CEventCounter inputChanges(settings.GetInputCCSettingsChangedEventProvider());
    CEventCounter outputChanges(settings.GetOutputCCSettingsChangedEventProvider());
    CEventCounter rateChanges(settings.GetOutputRefreshRateChangedEventProvider());

    settings.SetInputCCSettings(process.inputs);
    settings.SetInputCCSettings(process.inputs);
    settings.SetOutputCCSettings(process.outputs);
    settings.SetOutputRefreshRate(30);
    settings.SetOutputRefreshRate(30);
    settings.Load();

    // Setting equal input settings twice notifies twice, but setting the rate to 30 again is no
    // change and stays silent. The load adds nothing to the counts.
    EXPECT_EQ(std::tuple(inputChanges.GetCount(), outputChanges.GetCount(), rateChanges.GetCount()),
              std::tuple(2, 1, 1));
}

TEST_F(DefaultSettings, InstancesOnSeveralThreadsLoadThemOnceAndShareThem)
{
    // Only input 0 is in the file. The threads change input 1 alone, so the 9 must last through
    // all their rounds.
    environment.root.Write(preferencesFile, "<G><inputCCSettings><item0 number='9'/></inputCCSettings></G>");
    TAudioPluginConfig<> config(nullptr);
    CAudioPluginDefaultSettings& settings = config.GetDefaultSettings();

    const auto runInstance = [&] {
        // Both threads call this on the same config, and only one of the calls may do the loading.
        config.LoadOnce(MakeParams(2), MakeParams(0));
        CMIDIController::CInputSettings own(2);
        // Reads the settings from inside the notification, so a setter that held a lock needed by
        // the getter while notifying would hang here.
        const auto following =
            settings.GetInputCCSettingsChangedEventProvider().Subscribe([&] { settings.GetInputCCSettings(own); });
        for (int round = 0; round < 20; ++round)
        {
            CMIDIController::CInputSettings edited(2);
            settings.GetInputCCSettings(edited);
            edited[1].SetNumber(round);
            settings.SetInputCCSettings(edited);
            settings.SetSkinFile(settings.GetSkinFile());
            settings.SetOutputRefreshRate(round);
            // Only the subscription fills own, so the 9 must have arrived through a notification.
            EXPECT_EQ(own[0].GetNumber(), 9);
        }
        settings.Save();
    };
    {
        // A jthread joins when it is destroyed, so both instances are finished at the end of this
        // block.
        const std::jthread instances[] = {std::jthread(runInstance), std::jthread(runInstance)};
    }

    settings.SetOutputRefreshRate(70);
    // Must do nothing, even with other parameter counts: a real load would replace the 70 with the
    // rate from the file.
    config.LoadOnce(MakeParams(5), MakeParams(5));
    EXPECT_EQ(settings.GetOutputRefreshRate(), 70);
    // Whichever thread saves last does so after both have finished round 19, so the file holds 19.
    EXPECT_EQ(Process(2, 0).inputs[1].GetNumber(), 19);
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
