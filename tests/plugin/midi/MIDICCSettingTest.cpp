/*
 * Checks that a controller setting announces real changes, keeps its stored form, and copes with
 * old, damaged and partial records. Customize() supplies the one set of non-default values that
 * several tests start from or compare with. Settings are turned into text and back by ToXml() and
 * FromXml(), while event counters watch how often they report a change. The last test moves on to
 * a whole controller, whose input and output lists start with different defaults.
 */
#include "foundation/serialization/MemDataObject.h"
#include "foundation/text/CharString.h"
#include "plugin/midi/MIDIController.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/StoredStates.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace Testing;
using DataModel::Objects::EParamValueCurve;

/// Makes each of the eight values differ from that of a new output setting.
void Customize(IMIDICCSetting& setting)
{
    // A test expects one event for each of these calls, so a value equal to the default would make
    // its count fall short of 8.
    setting.SetChannel(3);
    setting.SetNumber(74);
    setting.SetMIDIEnabled(true);
    setting.SetAutomationEnabled(true);
    setting.SetCurve(EParamValueCurve::SquareRoot);
    setting.SetMin(10);
    setting.SetMax(250.5);
    setting.SetType(EMIDICCType::Note);
}

CMIDICCSetting MakeCustomSetting()
{
    CMIDICCSetting setting;
    Customize(setting);
    return setting;
}

TEST(MIDICCSetting, SettersNotifyOnlyOnAChangeAndAssignmentNever)
{
    CMIDICCSetting setting;
    CEventCounter changes(setting.GetChangedEvents());

    Customize(setting);
    EXPECT_EQ(changes.TakeCount(), 8);
    Customize(setting);
    // The assignment does reset the values, as the number 0 below proves, so the count of 0 means
    // that it happens silently.
    setting = CMIDICCSetting();
    EXPECT_EQ(changes.TakeCount(), 0);
    EXPECT_EQ(setting.GetNumber(), 0);
}

TEST(MIDICCSetting, KeepsItsStoredFormat)
{
    // The comparison is by text, so it pins the order and spelling of the attributes as well as
    // the values.
    const char* const record = R"(<R channel="3" version="3" number="74" midiEnabled="1" automationEnabled="1" )"
                               R"(curve="Square Root" min="10" max="250.5" type="Note" />)";
    EXPECT_EQ(ToXml(MakeCustomSetting()), record);

    CMIDICCSetting setting;
    CEventCounter changes(setting.GetChangedEvents());
    EXPECT_TRUE(FromXml(record, setting));
    // The first reading changes eight values but counts as one event, and the second changes
    // nothing, so the total stays 1.
    EXPECT_TRUE(FromXml(record, setting));
    EXPECT_TRUE(setting == MakeCustomSetting());
    EXPECT_EQ(changes.GetCount(), 1);
}

TEST(MIDICCSetting, OldRecordsTakeTheDefaultAutomationAndTheOldestNoType)
{
    // The old 'enabled' and the newer 'midiEnabled' contradict each other on purpose: a reader
    // that trusted the newer name in an old record would leave MIDI off.
    const auto record = [](const char* version) {
        return std::string("<R channel='2' number='9' enabled='1' curve='Exp' min='0' max='1' type='NoteOnOff' ") +
               "midiEnabled='0' automationEnabled='0' " + version + "/>";
    };
    for (const auto& [version, type] : {std::pair("", EMIDICCType::ControlChange),
                                        {"version='1'", EMIDICCType::ControlChange},
                                        {"version='2'", EMIDICCType::NoteOnOff}})
    {
        CInputMIDICCSetting original;
        // Automation is off here and '0' in the record, so the true expected below can come only
        // from the default of an input setting.
        original.SetAutomationEnabled(false);
        CMIDICCSetting setting(original); // Which must remember that it is an input's.

        EXPECT_TRUE(FromXml(record(version), setting)) << version;
        EXPECT_TRUE(setting.IsMIDIEnabled());
        EXPECT_TRUE(setting.IsAutomationEnabled());
        EXPECT_EQ(setting.GetType(), type);
    }
}

TEST(MIDICCSetting, DamagedRecordKeepsWhatItLacksButIsLinear)
{
    CMIDICCSetting expected = MakeCustomSetting();
    expected.SetNumber(5);
    expected.SetCurve(EParamValueCurve::Linear);

    // The number 5 is the one sound value in these records. The curve falls back to Linear even
    // where it is absent, while a missing or unreadable minimum or type keeps its custom value.
    for (const char* rest : {"", "curve='square' type='cc'", "curve='Slow' min='wide'"})
    {
        CMIDICCSetting setting = MakeCustomSetting();
        EXPECT_FALSE(FromXml(std::string("<R version='3' number='5' ") + rest + "/>", setting));
        EXPECT_EQ(ToXml(setting), ToXml(expected)) << rest;
    }
}

TEST(MIDICCSetting, UndoStepLeavesUnchangedValuesAlone)
{
    CMIDICCSetting setting = MakeCustomSetting();
    CMIDICCSetting target = setting;
    target.SetChannel(9);
    target.SetMIDIEnabled(false);

    EXPECT_TRUE(ApplyDifference(MakeCustomSetting(), target, setting));
    EXPECT_EQ(ToXml(setting), ToXml(target));
}

TEST(MIDICCSetting, CurveOrTypeWithoutANameIsLeftOutAndFailsTheWrite)
{
    // Neither code has a stored name. A failed write still goes on to the fields after the bad
    // one: the record lacks the curve but holds the type.
    for (const int code : {-1, 13})
    {
        CMIDICCSetting oddCurve;
        CMIDICCSetting oddType;
        oddCurve.SetCurve(static_cast<EParamValueCurve>(code));
        oddType.SetType(static_cast<EMIDICCType>(code));

        Serialization::CMemDataObject record;
        Core::CCharString name;
        EXPECT_FALSE(oddCurve.Serialize(record));
        EXPECT_FALSE(record.ReadString("curve", name));
        EXPECT_TRUE(record.ReadString("type", name));
        EXPECT_FALSE(oddType.Serialize(record));
    }
}

TEST(MIDIController, OnlyInputsStartAutomatedAndCopiesStopAtTheShorterList)
{
    // The lists differ in length so that copying is tried both ways: from two to three, which must
    // leave inputs[2] alone, and from three to two, which must not write past the end.
    CMIDIController controller(3, 2);
    auto& inputs = controller.GetInputSettings();
    auto& outputs = controller.GetOutputSettings();
    EXPECT_TRUE(inputs[0].IsAutomationEnabled());
    EXPECT_FALSE(outputs[0].IsAutomationEnabled());

    Customize(outputs[0]);
    CopyMIDICCSettings(outputs, inputs);
    EXPECT_TRUE(inputs[0] == MakeCustomSetting());
    // Inputs start automated, so the false here was copied from outputs[1].
    EXPECT_FALSE(inputs[1].IsAutomationEnabled());
    EXPECT_TRUE(inputs[2] == CInputMIDICCSetting());

    Customize(inputs[1]);
    CopyMIDICCSettings(inputs, outputs);
    EXPECT_TRUE(outputs[1] == MakeCustomSetting());
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
