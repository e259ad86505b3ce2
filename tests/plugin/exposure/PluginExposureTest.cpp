/*
 * Offers the parameters, curves, texts and MIDI settings of a plugin to a skin model under names
 * such as dsp.input0, and checks what arrives on either side. A write to an exposed input goes
 * straight to the plugin and the listeners, whereas a change made in the plugin shows at a timer
 * tick. The fixture's listeners add letters to one shared text, from which the tests read who was
 * told and in what order. The last test covers the text variables that describe a plugin.
 */
#include "plugin/exposure/PluginExposure.h"
#include "math/functions/ConstantFunction.h"
#include "plugin/exposure/PluginDefines.h"
#include "support/SkinEngine/SkinModelFixture.h"
#include "support/foundation/FakeEnvironment.h"
#include "support/plugin/LoosePlugin.h"

#include <gmock/gmock.h>

#include <map>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace AppEngine;
using namespace Testing;
using DataModel::Objects::EParamType;
using testing::UnorderedElementsAre;

/// Adds its letter to a text at each notification.
class CLetterListener final : public Core::INotify
{
public:
    CLetterListener(std::string& heard, char letter) : heard(heard), letter(letter) {}
    void Notify() override { heard += letter; }

private:
    std::string& heard;
    char letter;
};

class PluginExposure : public CSkinModelFixture
{
protected:
    // This runs before the plugin, the text and the listeners below are destroyed, whereas the
    // inherited model goes after them. Clearing it here keeps exposed objects from outliving what
    // they refer to.
    ~PluginExposure() override { model.ClearObjects(); }

    void ExposeAll() { ExposePluginObjects(plugin.GetConnections(), model, nullptr, listeners); }

    // The names have to be registered first, because exposing consults them to decide what to
    // create.
    void ExposeUsed(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
        {
            model.GetExposure().AddUsedName(name);
        }
        ExposePluginObjects(plugin.GetConnections(), model, &model.GetExposure(), listeners);
    }

    template <class Interface = ICaptureParam>
    Interface& Get(const char* name)
    {
        // A missing name and an object without the interface both give null here, and the
        // exception then ends the test before anything is dereferenced.
        Interface* const object = model.GetObjects().FindAs<Interface>(name);
        return object ? *object : throw std::out_of_range(name);
    }

    std::vector<std::string> GetNames() const
    {
        std::vector<std::string> names;
        const auto iterator = model.GetObjects().CreateNamesIterator();
        for (iterator->First(); !iterator->IsEnd(); iterator->Next())
        {
            names.emplace_back(iterator->GetCurrent());
        }
        return names;
    }

    // Empties the text as it returns it, so an expectation sees just the letters added since the
    // last call.
    std::string TakeHeard() { return std::exchange(heard, ""); }

    template <class T>
    void ExpectKind(const std::string& kind)
    {
        SCOPED_TRACE(kind);
        const std::string input = "dsp.input" + kind + "0";
        const std::string output = "dsp.output" + kind + "0";
        const ISkinDynamicObjectsDictionary& objects = model.GetObjects();
        EXPECT_TRUE(objects.FindAs<DataModel::TICaptureObject<T>>(input.c_str()));
        EXPECT_TRUE(objects.FindAs<DataModel::TIConstCaptureObject<T>>(output.c_str()));
        // An output is found through the read-only interface above but must not be found through
        // the writable one.
        EXPECT_FALSE(objects.FindAs<DataModel::TICaptureObject<T>>(output.c_str()));
        EXPECT_TRUE(objects.FindParam((input + ".paused").c_str(), false));
        EXPECT_TRUE(objects.FindParam((output + ".paused").c_str(), false));
    }

    CLoosePlugin plugin;
    // Stands before the listeners, which take a reference to it as they are constructed.
    std::string heard;
    CLetterListener changed{heard, 'c'};
    CLetterListener tracked{heard, 't'};
    CLetterListener midiInput{heard, 'i'};
    CLetterListener midiOutput{heard, 'o'};
    const ExposureListeners listeners{&changed, &tracked, &midiInput, &midiOutput};
};

TEST_F(PluginExposure, WithoutAFilterOffersEveryKindWithOutputsReadOnly)
{
    ExposeAll();
    ExpectKind<DataModel::ParamValue>("");
    ExpectKind<DataModel::CurveValue>("_curve");
    ExpectKind<DataModel::StringValue>("_string");
    ExpectKind<DataModel::SurfaceValue>("_surface");
    ExpectKind<DataModel::CustomPropertyValue>("_property");

    EXPECT_EQ(Get<IConstCaptureParam>("dsp.private_output0").GetValue(), 0.5);
    EXPECT_EQ(Get<IConstCaptureParam>("dsp.input0.default").GetValue(), 20);
    // The maximum is left out when no filter is given; it takes a used name to get it, as in the
    // next test.
    EXPECT_FALSE(model.GetObjects().Find("dsp.input0.max"));
    EXPECT_FALSE(model.GetObjects().Find("dsp.sample_rate.paused"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(PluginExposure, CreatesOnlyWhatTheDocumentUses)
{
    ExposeUsed({"dsp.input0", "dsp.input0.max", "dsp.output_curve0", "midi.output0.cc", "dsp.input7"});

    // dsp.input7 is skipped, since the plugin has no such input, and midi.last_message comes
    // unasked.
    EXPECT_THAT(GetNames(), UnorderedElementsAre("dsp.input0", "dsp.input0.max", "dsp.output_curve0", "midi.output0.cc",
                                                 "midi.last_message"));
    EXPECT_EQ(timers.GetTimerCount(), 4);
}

TEST_F(PluginExposure, LeavesOutWhatTheConnectionsLack)
{
    ExposePluginObjects(CGUIConnections(), model, nullptr);
    EXPECT_THAT(GetNames(), testing::IsEmpty());

    // The controller alone brings just its last message; settings such as midi.input0.cc do not
    // appear without the parameters they belong to.
    ExposePluginObjects(CGUIConnections({.midiController = &plugin.controller}), model, nullptr);
    EXPECT_THAT(GetNames(), testing::Each(testing::StartsWith("midi.last_message")));
}

TEST_F(PluginExposure, OutputsArriveAtTheNextTickUnlessPaused)
{
    ExposeAll();
    auto& curve = Get<IConstCaptureCurve>("dsp.output_curve0");
    auto& rate = Get<IConstCaptureParam>("dsp.sample_rate");
    const auto onRate = rate.GetValueChangedEventProvider().Subscribe([&] { heard += 'r'; });

    Get("dsp.output_curve0.paused").SetValue(1);
    plugin.curves.outputs[0].SetValue(Math::CConstantFunction(0.75));
    plugin.outputs[0].SetValue(-6);
    plugin.sampleRate.SetValue(48000);
    // Nothing is told at the writes, and the tick below brings just the subscriber's r: these
    // output changes do not reach the fixture's listeners.
    EXPECT_EQ(TakeHeard(), "");
    timers.Tick();
    EXPECT_EQ(TakeHeard(), "r");
    EXPECT_EQ(rate.GetValue(), 48000);
    EXPECT_EQ(curve.GetValue().GetValue(0), 0);

    // The value set during the pause is not lost: the first tick after it fetches 0.75 from the
    // plugin.
    Get("dsp.output_curve0.paused").SetValue(0);
    timers.Tick();
    EXPECT_EQ(curve.GetValue().GetValue(0), 0.75);
}

TEST_F(PluginExposure, PauseSwitchAloneKeepsANamelessProxyAlive)
{
    ExposeUsed({"dsp.input0.paused"});
    // The switch acts on a proxy that the list of names does not show. Its work is seen below: the
    // change to the input stays unheard while paused and is told as ct at the first tick after the
    // pause.
    EXPECT_THAT(GetNames(), UnorderedElementsAre("dsp.input0.paused", "midi.last_message"));

    Get("dsp.input0.paused").SetValue(1);
    plugin.inputs[0].SetValue(50);
    timers.Tick();
    EXPECT_EQ(TakeHeard(), "");

    Get("dsp.input0.paused").SetValue(0);
    timers.Tick();
    EXPECT_EQ(TakeHeard(), "ct");
}

TEST_F(PluginExposure, WritesReachThePluginAndTheListenersOfTheirKind)
{
    ExposeAll();
    const CMIDICCSetting& input = plugin.controller.GetInputSettings()[0];
    const CMIDICCSetting& output = plugin.controller.GetOutputSettings()[0];
    // The expected letters tell the rules apart: dsp.input1 is not announced to the tracked
    // listener, and a MIDI setting adds i or o by its direction.
    const struct
    {
        const char* name;
        double value;
        std::function<double()> read;
        const char* heard;
    } cases[] = {
        {"dsp.input0", 120, [&] { return plugin.inputs[0].GetValue(); }, "ct"},
        {"dsp.input1", 1, [&] { return plugin.inputs[1].GetValue(); }, "c"},
        {"midi.input0.channel", 3, [&] { return input.GetChannel(); }, "cti"},
        {"midi.input0.cc", 64, [&] { return input.GetNumber(); }, "cti"},
        {"midi.input0.min", 12.5, [&] { return input.GetMin(); }, "cti"},
        {"midi.output0.max", -3, [&] { return output.GetMax(); }, "cto"},
        {"midi.output0.enabled", 1, [&] { return output.IsMIDIEnabled(); }, "cto"},
    };
    for (const auto& entry : cases)
    {
        // Lets announcements pending from the row before come out and drops them, so that the
        // letters below belong to this write alone.
        timers.Tick();
        heard.clear();
        Get(entry.name).SetValue(entry.value);
        EXPECT_EQ(entry.read(), entry.value) << entry.name;
        EXPECT_EQ(TakeHeard(), entry.heard) << entry.name;
    }

    Get<ICaptureString>("dsp.input_string0").SetValue("text");
    EXPECT_STREQ(plugin.strings.inputs[0].CreateValue().get(), "text");
    EXPECT_EQ(TakeHeard(), "ct");
}

TEST_F(PluginExposure, SettingsAreDescribedAfterTheirParameter)
{
    ExposeAll();
    const auto describe = [&](const char* name) {
        const IConstParamInfo& info = Get<IConstCaptureParam>(name).GetInfo();
        // The name becomes a string so that the tuples compare its text and not its address.
        return std::tuple(std::string(info.GetName()), info.GetType(), info.GetMin(), info.GetMax(), info.GetDefault());
    };
    EXPECT_EQ(describe("midi.input0.channel"), std::tuple("Delay Channel", EParamType::Integer, 0, 16, 0));
    EXPECT_EQ(describe("midi.input0.cc"), std::tuple("Delay CC", EParamType::Integer, 0, 127, 65));
    // A limit takes over the range and default of the parameter itself, here 0 to 300 with 20.
    EXPECT_EQ(describe("midi.input0.min"), std::tuple("Delay min", EParamType::Real, 0, 300, 20));
    EXPECT_EQ(describe("midi.output0.max"), std::tuple("Level max", EParamType::Real, -60, 0, -60));
    EXPECT_EQ(describe("midi.input1.enabled"), std::tuple("Fire Enabled", EParamType::Boolean, 0, 1, 0));
    EXPECT_EQ(describe("midi.last_message.channel"), std::tuple("Channel", EParamType::Integer, 1, 16, 1));
    EXPECT_EQ(Get("midi.input1.enabled").GetInfo().GetValueToText().ValueToText(1), "On");
}

TEST_F(PluginExposure, LastMessageIsAnnouncedOnlyAtTheTicksOfItsOwnTimer)
{
    ExposeUsed({"midi.last_message.*"});
    auto& channel = Get<IConstCaptureParam>("midi.last_message.channel");
    auto& number = Get<IConstCaptureParam>("midi.last_message.cc");
    const auto onNumber = number.GetValueChangedEventProvider().Subscribe([&] { heard += 'n'; });
    // Before the first message the channel reads 0, below the 1 to 16 that its description gives.
    EXPECT_EQ(channel.GetValue(), 0);

    Get<Core::IRefreshTime>("midi.last_message").SetRefreshTime(200);
    plugin.controller.GetLastMessage().Set(CMIDICCMessage(3, 74, 9), false);
    timers.Advance(199);
    EXPECT_EQ(TakeHeard(), "");
    // This completes the interval of 200; at 199 the new message was still unannounced.
    timers.Advance(1);
    EXPECT_EQ(TakeHeard(), "n");
    EXPECT_EQ(std::pair(channel.GetValue(), number.GetValue()), std::pair(3.0, 74.0));
}

TEST_F(PluginExposure, ClearedModelLeavesNothingAttachedEvenAfterNamesWereRefused)
{
    ExposeAll();
    // The names are taken by now, so this round is refused. Whatever it set up on the way has to
    // be gone as well once the model is cleared.
    ExposeAll();
    model.ClearObjects();
    EXPECT_EQ(timers.GetTimerCount(), 0);

    // The sources are written once more: a listener still attached to an input would add its
    // letter.
    plugin.inputs[0].SetValue(1);
    plugin.sampleRate.SetValue(44100);
    plugin.strings.inputs[0].SetValue("text");
    plugin.controller.GetInputSettings()[0].SetNumber(1);
    plugin.controller.GetLastMessage().SetNumber(1);
    EXPECT_EQ(TakeHeard(), "");
}

TEST(PluginDefines, DescribeWhateverTheConnectionsHave)
{
    using Variables = std::map<std::string, std::string>;
    const auto collect = [](const PluginObjects& objects) {
        Containers::CNamedAttributes attributes;
        SetPluginDefines(CGUIConnections(objects), attributes);
        Variables variables;
        Containers::ForEachAttribute(attributes, [&](const char* name, const char* value) { variables[name] = value; });
        return variables;
    };
    CFakeEnvironment environment;
    // The data path is the library path without its extension, followed by a space and the word
    // data.
    environment.libraryPath = Core::CFilePath("C:\\Plugins\\X.dll");
    EXPECT_EQ(collect({}), (Variables{{"PLUGIN_DATA_PATH", "C:\\Plugins\\X data"}}));

    CLoosePlugin plugin;
    // An empty list gives a count of 0, whereas a list that is not connected, as in the first
    // call, gives no variable.
    CLoosePlugin::TParams<IConstCaptureParam> none;
    const DSP::CFilterProductInfo product("Maker", "Scope", "2.1", "(c) Maker", "");
    const DSP::CIOConfiguration channels(4, 3);
    EXPECT_EQ(collect({.productInfo = &product,
                       .ioConfiguration = &channels,
                       .inputParams = &plugin.inputs,
                       .outputParams = &plugin.outputs,
                       .privateOutputParams = &none}),
              (Variables{{"PLUGIN_AUDIO_INPUTS_COUNT", "4"},
                         {"PLUGIN_AUDIO_OUTPUTS_COUNT", "3"},
                         {"PLUGIN_NAME", "Scope"},
                         {"PLUGIN_VERSION", "2.1"},
                         {"PLUGIN_COPYRIGHT", "(c) Maker"},
                         {"PLUGIN_MANUFACTURER", "Maker"},
                         {"PLUGIN_DATA_PATH", "C:\\Plugins\\X data"},
                         {"PLUGIN_INPUT_PARAMS_COUNT", "2"},
                         {"PLUGIN_OUTPUT_PARAMS_COUNT", "1"},
                         {"PLUGIN_PRIVATE_OUTPUT_PARAMS_COUNT", "0"}}));
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
