/*
 * Checks presets that are compiled into the plug-in's definition instead of being read from files.
 * The definition holds a full list of values, a shorter one without a name, and a random preset,
 * and each test applies them through the factory list or by stepping. Where order counts, a
 * recorder writes down the events of the parameters and of the preset selection.
 */
#include "support/datamodel/CaptureRecorder.h"
#include "support/dsp/FilterDriver.h"
#include "support/plugin/TestInstance.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;

using testing::ElementsAre;
using enum CTestInstance::EParam;

// Values go by position, Gain first and then Mode. A list may be shorter than the parameters: the
// next one has nothing for Mode.
constexpr double loud[] = {2, 1};
constexpr double onlyGain[] = {0.5};
// In a random preset these are marks and not values: 1 lets Gain be rolled, 0 leaves Mode alone.
constexpr double randomGain[] = {1, 0};

class LegacyPresets : public testing::Test
{
protected:
    static PluginDefinition Define()
    {
        return MakeTestDefinition({.presets = {{DSP::ELegacyPresetKind::Values, "Loud", "", loud},
                                               {DSP::ELegacyPresetKind::Values, nullptr, "", onlyGain},
                                               {DSP::ELegacyPresetKind::Random, "Dice", "", randomGain}}});
    }

    CPluginSandbox sandbox;
    CTestInstance plugin{sandbox, Define()};
    IPresets& presets = plugin.internals.GetFactoryPresets();
};

TEST_F(LegacyPresets, TakeThePlaceOfTheFactorysFiles)
{
    sandbox.Write(Core::CFilePath(sandbox.GetPaths().GetFactoryPresetsFolder()) / "File.preset", "<Preset/>");
    CTestInstance later(sandbox, Define());

    EXPECT_THAT(NamesOf(later.internals.GetFactoryPresets()), ElementsAre("Loud", "", "Dice"));
    EXPECT_EQ(later.internals.GetFactoryPresetsFolder().GetItems().GetCount(), 3);
}

TEST_F(LegacyPresets, SwitchBypassOffAndThenSetTheParametersThatTheyHaveValuesFor)
{
    // Bypass has to be on beforehand, or switching it off would be no change and leave no event to
    // record.
    plugin.params[Bypass].SetValue(1);
    CCaptureRecorder events(plugin.params[Gain]);
    events.Watch(plugin.internals.GetPresetChangedEventProvider(), "selected");
    events.Watch(plugin.params[Bypass].GetValueChangedEventProvider(), "bypass");

    EXPECT_TRUE(presets.GetItem(0)->Apply());
    EXPECT_EQ(events.Take(), "selected bypass begin value end");
    EXPECT_STREQ(plugin.internals.GetCurrentPresetName().GetCString(), "Loud");
    EXPECT_EQ(plugin.params[Gain].GetValue(), 2);

    plugin.internals.SelectNextPreset();
    EXPECT_EQ(plugin.params[Gain].GetValue(), 0.5);
    // Still the 1 from "Loud", as the shorter preset has no value for Mode.
    EXPECT_EQ(plugin.params[Mode].GetValue(), 1);
}

TEST_F(LegacyPresets, ARandomOneRollsTheMarkedParametersWithoutTouchingTheHostsGenerator)
{
    // Notes what the seeded generator gives first, then seeds it again. If a roll drew from
    // std::rand(), the comparison at the end would see a later number.
    std::srand(1);
    const int hostsNext = std::rand();
    std::srand(1);

    std::set<double> gains;
    for (int roll = 0; roll < 200; ++roll)
    {
        presets.GetItem(2)->Apply();
        gains.insert(plugin.params[Gain].GetValue());
    }

    // With an even spread over 0 to 2, 200 rolls practically cannot all miss the lowest or the
    // highest quarter, so these bounds test the range without failing by chance.
    EXPECT_THAT(*gains.begin(), testing::AllOf(testing::Ge(0), testing::Lt(0.5)));
    EXPECT_THAT(*gains.rbegin(), testing::AllOf(testing::Gt(1.5), testing::Le(2)));
    EXPECT_EQ(plugin.params[Mode].GetValue(), 0);
    EXPECT_EQ(std::rand(), hostsNext);
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
