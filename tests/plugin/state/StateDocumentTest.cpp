/*
 * Pins down the XML form of an instance's state, what another instance takes from it, and how
 * incomplete, damaged or foreign documents are treated. The tests write the internals with ToXml,
 * often alter the text with Replaced, and read it back with FromXml; comparing the text before and
 * after shows whether anything moved. There are two ways in. Reading into the internals directly
 * fills gaps with defaults, whereas DeSerializeHostState first decides whether the document is
 * acceptable and otherwise returns false with the instance unchanged.
 */
#include "foundation/serialization/SerializerFunction.h"
#include "math/functions/ConstantBinaryFunction.h"
#include "math/functions/ConstantFunction.h"
#include "plugin/midi/MIDIController.h"
#include "plugin/model/AudioPluginModel.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/math/Storage.h"
#include "support/plugin/ResampledValue.h"
#include "support/plugin/TestInstance.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;

using testing::HasSubstr;
using testing::Not;
using enum CTestInstance::EParam;

// Gives the controller's live setting, not a copy, so a change through it changes the plugin's
// state.
IMIDICCSetting& GainSetting(CTestInstance& plugin)
{
    return *plugin.internals.GetMIDIController().GetInputSettings().GetItem(Gain);
}

/// Moves every part of the state away from its default.
void ChangeEverything(CTestInstance& plugin)
{
    plugin.params[Bypass].SetValue(1);
    // 0.1 has no exact binary form, so it also tests that enough digits are written to get the
    // same double back.
    plugin.params[Gain].SetValue(0.1);
    // Holds characters that XML must escape.
    plugin.GetLabel().SetValue("<a & b>");
    plugin.GetShape().SetValue(Math::CConstantFunction(3));
    plugin.GetField().SetValue(Math::CConstantBinaryFunction(4));
    plugin.GetExtra().SetValue(CResampledValue(22050));
    // The controller assignments are written to the document only while this flag is off;
    // otherwise the number set next would not travel.
    plugin.GetBag().GetMIDIInputDefault()->SetValue(false);
    GainSetting(plugin).SetNumber(74);
    plugin.GetEditor().zoom = 150;
}

class StateDocument : public testing::Test
{
protected:
    // Declared before the plugin, which is built from it and so must be destroyed first.
    CPluginSandbox sandbox;
    CTestInstance plugin{sandbox};
};

TEST_F(StateDocument, KeepsItsStoredForm)
{
    plugin.params[Gain].SetValue(1.5);
    // Written out in full, so a change to a name, the order or a number format fails here before
    // it makes stored states unreadable. No controller assignments appear, because both default
    // flags are 1.
    const char* const expected =
        R"(<R version="3" progName="Default Settings" MIDIInputDefault="1" MIDIOutputDefault="1">)"
        R"(<inputParams count="3" p0="0" p1="1.5" p2="0" />)"
        R"(<inputStrings count="1" s0="none" />)"
        R"(<inputCurves count="1">)"
        R"(<obj0 isNull="0" type="{72E2E475-5248-41cb-BBE2-9E1F1E4BAF30}">)"
        R"(<Y29udGVudHs3MkUyRTQ3NS01MjQ4LTQxY2ItQkJFMi05RTFGMUU0QkFGMzB9 value="0.25" />)"
        R"(</obj0></inputCurves>)"
        R"(<inputSurfaces count="1">)"
        R"(<obj0 isNull="0" type="{D21815E0-885C-4996-B493-90E08E953055}">)"
        R"(<Y29udGVudHtEMjE4MTVFMC04ODVDLTQ5OTYtQjQ5My05MEUwOEU5NTMwNTV9 value="0.5" />)"
        R"(</obj0></inputSurfaces>)"
        R"(<inputCustomProperties count="1">)"
        R"(<obj0 isNull="0" type="{6E0F3B52-8A41-4d7c-9C15-2B7D40A9E3F1}">)"
        R"(<Y29udGVudHs2RTBGM0I1Mi04QTQxLTRkN2MtOUMxNS0yQjdENDBBOUUzRjF9 n="7" />)"
        R"(</obj0></inputCustomProperties>)"
        R"(<model /><GUI zoom="100" /></R>)";
    EXPECT_EQ(ToXml(plugin.internals), expected);
}

TEST_F(StateDocument, CarriesTheWholeInstanceToAnother)
{
    ChangeEverything(plugin);
    const std::string xml = ToXml(plugin.internals);
    EXPECT_THAT(xml, HasSubstr(R"(<MIDIInputSettings settingCount="3"><setting0 )"));
    // Only the input flag was switched off; the outputs still follow the preferences and are left
    // out.
    EXPECT_THAT(xml, Not(HasSubstr("MIDIOutputSettings")));

    CTestInstance other(sandbox);
    CCaptureRecorder gain(other.params[Gain]);
    // Empties the log, so that the check at the end sees only what the load did.
    other.GetEditor().TakeLog();
    EXPECT_TRUE(FromXml(xml, other.internals));

    // Equal text alone would not reveal a part that neither document holds, so the values are
    // checked one by one as well.
    EXPECT_EQ(ToXml(other.internals), xml);
    EXPECT_EQ(other.params[Gain].GetValue(), 0.1);
    EXPECT_STREQ(other.GetLabel().CreateValue().get(), "<a & b>");
    EXPECT_EQ(other.GetShape().CreateValue()->GetValue(0), 3);
    EXPECT_EQ(other.GetField().CreateValue()->GetValue(0, 0), 4);
    EXPECT_EQ(CResampledValue::RateOf(*other.GetExtra().CreateValue()), 22050);
    EXPECT_EQ(GainSetting(other).GetNumber(), 74);
    EXPECT_EQ(other.GetEditor().zoom, 150);
    // One value change inside one begin and end pair, as for a gesture by the user.
    EXPECT_EQ(gain.Take(), "begin value end");
    // The editor must be suspended before its part is read and resumed afterwards.
    EXPECT_EQ(other.GetEditor().TakeLog(), "suspend read resume");
}

TEST_F(StateDocument, WhateverADocumentLacksTakesItsDefault)
{
    // A document without progName gives the name "Default", while a new instance is called
    // "Default Settings".
    const std::string defaults = Replaced(ToXml(plugin.internals), "Default Settings", "Default");
    for (const char* const xml : {"<Other/>", R"(<Preset version="3"/>)",
                                  R"(<Preset version="3"><inputParams/><inputStrings/><inputCurves/><GUI/></Preset>)"})
    {
        ChangeEverything(plugin);
        EXPECT_TRUE(FromXml(xml, plugin.internals));

        EXPECT_FALSE(plugin.GetBag().GetMIDIInputDefault()->GetValue()) << "This alone stays";
        // With no assignments in the document, the setting returns to the preferences, where input
        // 1 has number 1, although the flag stays off.
        EXPECT_EQ(GainSetting(plugin).GetNumber(), Gain);
        // The text in defaults was written with this flag on, so it has to be on again for the
        // comparison.
        plugin.GetBag().GetMIDIInputDefault()->SetValue(true);
        EXPECT_EQ(ToXml(plugin.internals), defaults) << xml;
    }
}

TEST_F(StateDocument, AParameterIsLimitedToItsRange)
{
    // What is no number is not limited but refused, and the value stays.
    const std::pair<std::string, double> cases[] = {
        {"0.25", 0.25}, {"1e300", 2}, {"-5", 0}, {"nan", 0.5}, {"loud", 0.5}};
    // Gain runs from 0 to 2, so 1e300 ends at 2 and -5 at 0.
    for (const auto& [stored, expected] : cases)
    {
        // No accepted case gives 0.5, so finding it afterwards means that the text was refused.
        plugin.params[Gain].SetValue(0.5);
        FromXml("<Preset><inputParams p1='" + stored + "'/></Preset>", plugin.internals);
        EXPECT_EQ(plugin.params[Gain].GetValue(), expected) << stored;
    }
}

TEST_F(StateDocument, AnObjectThatCannotBeUsedGivesWayToItsDefault)
{
    ChangeEverything(plugin);
    const std::string xml = ToXml(plugin.internals);
    // An old version, an unknown class and a null object are three ways to lose the shape.
    const std::pair<const char*, const char*> damages[] = {
        {R"(version="3")", R"(version="2")"},
        {Math::CConstantFunction::ClassId, "{unknown}"},
        {R"(isNull="0")", R"(isNull="1")"},
    };
    for (const auto& [part, replacement] : damages)
    {
        // Puts the shape back to 3, so that the 0.25 below can only come from this load.
        ChangeEverything(plugin);
        FromXml(Replaced(xml, part, replacement), plugin.internals);
        EXPECT_EQ(plugin.GetShape().CreateValue()->GetValue(0), 0.25) << replacement;
        // Plain numbers are still read from the same document; a lost object does not spoil the
        // rest.
        EXPECT_EQ(plugin.params[Gain].GetValue(), 0.1);
    }
}

TEST_F(StateDocument, ALoadedPropertyTakesTheRateOfTheRunningStream)
{
    ChangeEverything(plugin);
    const std::string xml = ToXml(plugin.internals);
    // Started after the state was written, so the document still holds 22050. An instance that is
    // not running keeps that stored rate, as the test of the whole instance shows.
    plugin.Start();
    FromXml(xml, plugin.internals);
    EXPECT_EQ(CResampledValue::RateOf(*plugin.GetExtra().CreateValue()), CTestInstance::SampleRate);
}

TEST_F(StateDocument, TheModelTravelsWithTheStateAndRestsWhileItLoads)
{
    // Written before the instance below is built; the fixture's plugin already exists and is not
    // used here.
    sandbox.Write(sandbox.GetPaths().GetModelFile(),
                  "<MODEL><PARAM id='own' max='1000' default='123' persistent='true'/></MODEL>");
    CTestInstance modelled(sandbox);
    const IAudioPluginModel& model = *modelled.GetBag().GetModel();
    const std::string initial = ToXml(modelled.internals);
    // The quotes are part of the search, so only a whole attribute value of 123 is replaced.
    const std::string changed = Replaced(initial, R"("123")", R"("456")");

    std::vector<bool> enabled;
    // The load moves Gain, so this handler runs in the middle of it and records that the model is
    // disabled then. The second entry is taken once the load has returned.
    const auto subscription =
        modelled.params[Gain].GetCaptureBeginEventProvider().Subscribe([&] { enabled.push_back(model.IsEnabled()); });
    FromXml(changed, modelled.internals);
    enabled.push_back(model.IsEnabled());
    EXPECT_EQ(enabled, (std::vector{false, true}));
    EXPECT_EQ(ToXml(modelled.internals), changed);

    // A document without a model record must bring the model's parameter back to 123. The name is
    // given because leaving it out would change it to "Default" and break the comparison.
    FromXml("<Preset progName='Default Settings'/>", modelled.internals);
    EXPECT_EQ(ToXml(modelled.internals), initial);
}

TEST_F(StateDocument, TheHostsStateIsRefusedWhenItHoldsNothingOfOursAndTakenWhenItHoldsAnyOfIt)
{
    // Wraps the host's entry point so that FromXml can drive it and hand back its verdict.
    Serialization::TDeSerializerFunction readHostState(
        [&](auto& stream) { return plugin.internals.DeSerializeHostState(stream); });
    ChangeEverything(plugin);
    const std::string changed = ToXml(plugin.internals);
    // These are near misses: a record name without its last letter, a version with no content of
    // ours, and a record's name used as an attribute.
    for (const char* const foreign : {"<Other/>", "<Preset/>", "<Preset><inputParam p1='0'/><bank>2</bank></Preset>",
                                      R"(<Preset version="2"><bank>2</bank></Preset>)", "<Other name='x' GUI='1'/>"})
    {
        EXPECT_FALSE(FromXml(foreign, readHostState)) << foreign;
        EXPECT_EQ(ToXml(plugin.internals), changed) << foreign;
    }

    // Any one of the values or records that a state is written under, now or by an older version, makes it one; its
    // version alone does not.
    for (const char* const ours :
         {"<Preset progName='Old'/>", "<Preset><inputParams p1='0.5'/></Preset>", "<Preset><GUI zoom='120'/></Preset>",
          R"(<Preset version="2" MIDIInputDefault="0"/>)"})
    {
        ChangeEverything(plugin);
        EXPECT_TRUE(FromXml(ours, readHostState)) << ours;
        // Accepting even one value replaces the whole state, since everything the document lacks
        // goes to its default.
        EXPECT_NE(ToXml(plugin.internals), changed) << ours;
    }
}

TEST_F(StateDocument, TheHostsStateIsRefusedWholeWhenANumberIsDamaged)
{
    Serialization::TDeSerializerFunction readHostState(
        [&](auto& stream) { return plugin.internals.DeSerializeHostState(stream); });
    ChangeEverything(plugin);
    const std::string changed = ToXml(plugin.internals);
    // This is how 0.1 is written with 17 significant digits.
    constexpr const char* storedGain = R"( p1="0.10000000000000001" )";
    // If this text were not found, the replacements below would change nothing and the cases would
    // prove nothing.
    ASSERT_THAT(changed, HasSubstr(storedGain));
    const auto withGain = [&](const char* text) {
        return Replaced(changed, storedGain, std::string(" p1=\"") + text + "\" ");
    };

    // Each is refused before anything of the state is applied: every setting keeps its value.
    for (const char* const damaged :
         {"abc", "", " ", "nan", "inf", "-inf", "1e999", "0x10", "1abc", "1,5", "+-1", "- 1"})
    {
        // Read directly, "nan" would only leave Gain as it was; through the host's entry the whole
        // document is turned down.
        EXPECT_FALSE(FromXml(withGain(damaged), readHostState)) << damaged;
        EXPECT_EQ(ToXml(plugin.internals), changed) << damaged;
    }
    // A version must be a whole number, and a flag of 2 is refused as well.
    for (const auto& [part, damaged] : {std::pair{R"(version="3")", R"(version="three")"},
                                        {R"(version="3")", R"(version="3.5")"},
                                        {R"(MIDIOutputDefault="1")", R"(MIDIOutputDefault="2")"}})
    {
        EXPECT_FALSE(FromXml(Replaced(changed, part, damaged), readHostState)) << damaged;
        EXPECT_EQ(ToXml(plugin.internals), changed) << damaged;
    }

    // What a reader takes as a number is one, and a value that is not there takes its default.
    for (const auto& [text, gain] : {std::pair{" 1", 1.0}, {"1 ", 1.0}, {"+0.5", 0.5}, {"1e-1", 0.1}, {".25", 0.25}})
    {
        // Space around a number is accepted, although space alone was refused above.
        EXPECT_TRUE(FromXml(withGain(text), readHostState)) << text;
        EXPECT_EQ(plugin.params[Gain].GetValue(), gain) << text;
    }
    // Removes the attribute altogether, which is not damage, unlike the empty text above.
    EXPECT_TRUE(FromXml(Replaced(changed, storedGain, " "), readHostState));
    EXPECT_EQ(plugin.params[Gain].GetValue(), plugin.params[Gain].GetInfo().GetDefault());
}

TEST_F(StateDocument, AnEmptyRecordOfANameThatOthersUseTooIsNoState)
{
    Serialization::TDeSerializerFunction readHostState(
        [&](auto& stream) { return plugin.internals.DeSerializeHostState(stream); });
    ChangeEverything(plugin);
    const std::string changed = ToXml(plugin.internals);
    // The names model and GUI are common, so while empty or holding only blanks they do not
    // identify a state, and a version beside them does not help.
    for (const char* const foreign : {"<Doc><model/></Doc>", "<GUI/>", "<Preset><GUI></GUI><model> </model></Preset>",
                                      "<Doc version='3'><model/></Doc>"})
    {
        EXPECT_FALSE(FromXml(foreign, readHostState)) << foreign;
        EXPECT_EQ(ToXml(plugin.internals), changed) << foreign;
    }

    // Under any root, one record or value of ours is enough, even with the common records empty beside it.
    for (const char* const ours :
         {"<Doc><model/><GUI/><inputParams/></Doc>", "<Project progName='Old'/>", "<Doc><model><x/></model></Doc>"})
    {
        ChangeEverything(plugin);
        EXPECT_TRUE(FromXml(ours, readHostState)) << ours;
        EXPECT_NE(ToXml(plugin.internals), changed) << ours;
    }
}

TEST_F(StateDocument, ALoadThatFailsHalfWayLeavesTheModelAwake)
{
    sandbox.Write(sandbox.GetPaths().GetModelFile(), "<MODEL><PARAM id='own' persistent='true'/></MODEL>");
    CTestInstance modelled(sandbox);
    const IAudioPluginModel& model = *modelled.GetBag().GetModel();
    const std::string xml = ToXml(modelled.internals);
    // Throws when the load begins to move Gain, at a moment when the model is disabled.
    const auto subscription =
        modelled.params[Gain].GetCaptureBeginEventProvider().Subscribe([] { throw std::bad_alloc(); });
    // The exception has to reach the caller rather than be swallowed by the load.
    EXPECT_THROW(FromXml(xml, modelled.internals), std::bad_alloc);
    // The model must be enabled again while the exception unwinds, or one failed load would leave
    // it disabled.
    EXPECT_TRUE(model.IsEnabled());
}

TEST_F(StateDocument, AProductThatSavesNoStateStillReadsOne)
{
    PluginDefinition definition = MakeTestDefinition();
    // The flag governs writing only: the host's state is still read in full, while writing leaves
    // nothing but the empty root.
    definition.flags.saveStateInHost = false;
    CTestInstance stateless(sandbox, std::move(definition));
    ChangeEverything(plugin);

    // Uses the host's entry point of the instance without saving, fed with a document from the
    // ordinary plugin.
    Serialization::TDeSerializerFunction read(
        [&](auto& stream) { return stateless.internals.DeSerializeHostState(stream); });
    EXPECT_TRUE(FromXml(ToXml(plugin.internals), read));
    EXPECT_EQ(stateless.params[Gain].GetValue(), 0.1);

    const Serialization::TSerializerFunction write(
        [&](auto& stream) { return stateless.internals.SerializeHostState(stream); });
    EXPECT_EQ(ToXml(write), "<R />");
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
