/*
 * Builds plugin instances around a probe filter and checks what surrounds them: the parameter
 * list, the connections handed to the editor, the host's change event and the output refresh rate.
 * Every instance is made from the sandbox of the fixture, so instances in one test share its
 * preferences, and a rate set there reaches each of them. Values go in through the instance or the
 * preferences and are read back through the editor's connections, the host event or the filter.
 * The sandbox is a fixture member and so outlives the instances a test creates.
 */
#include "math/functions/ConstantFunction.h"
#include "support/dsp/FilterDriver.h"
#include "support/plugin/TestInstance.h"

#include <gmock/gmock.h>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace DataModel;
using namespace Testing;

using testing::ElementsAre;

class Instance : public testing::Test
{
protected:
    CPluginSandbox sandbox;
};

TEST_F(Instance, PutsBypassBeforeTheParametersOfItsFilter)
{
    CTestInstance plugin(sandbox);

    EXPECT_THAT(NamesOf(plugin.internals.GetInputParamsInfo()), ElementsAre("Bypass", "Gain", "Mode"));
    const Objects::IConstParamInfo& bypass = *plugin.internals.GetInputParamsInfo().GetItem(0);
    EXPECT_EQ(bypass.GetType(), Objects::EParamType::Boolean);
    // The texts are asked for at the default and at the maximum, which also proves that bypass is
    // off unless someone turns it on.
    EXPECT_STREQ(bypass.GetValueToText().ValueToText(bypass.GetDefault()).GetCString(), "Off");
    EXPECT_STREQ(bypass.GetValueToText().ValueToText(bypass.GetMax()).GetCString(), "On");
}

TEST_F(Instance, HandsItsEditorEveryObject)
{
    PluginDefinition definition = MakeTestDefinition({.inputs = 2});
    auto product = std::make_unique<DSP::CFilterProductInfo>("Maker", "Product", "2.0", "", "");
    definition.productInfo = product.get();
    definition.flags = {.reservedFlag = true, .saveStateInHost = false};
    CTestInstance plugin(sandbox, std::move(definition));
    // The definition held only a pointer to this object. Destroying it before the start means the
    // name checked below must come from a copy the instance made while it was built.
    product.reset();
    plugin.Start();

    const CGUIConnections& bag = plugin.GetEditor().connections;
    EXPECT_STREQ(bag.GetProductInfo()->GetName(), "Product");
    EXPECT_EQ(bag.GetIOConfiguration()->GetInputs().GetCount(), 2);
    EXPECT_EQ(bag.GetSampleRate()->GetValue(), CTestInstance::SampleRate);

    // The lists differ in type, hence the generic lambda. It returns a std::string so that the
    // arrays own their text.
    const auto first = [](const auto* list) { return std::string(list->GetItem(0)->GetInfo().GetName()); };
    const std::array inputs{first(bag.GetInputParams()), first(bag.GetInputStrings()), first(bag.GetInputCurves()),
                            first(bag.GetInputSurfaces()), first(bag.GetInputCustomProperties())};
    EXPECT_THAT(inputs, ElementsAre("Bypass", "Label", "Shape", "Field", "Extra"));
    const std::array outputs{first(bag.GetOutputParams()),   first(bag.GetPrivateOutputParams()),
                             first(bag.GetOutputStrings()),  first(bag.GetOutputCurves()),
                             first(bag.GetOutputSurfaces()), first(bag.GetOutputCustomProperties())};
    EXPECT_THAT(outputs, ElementsAre("Peak", "Samples", "Label Echo", "Shape Echo", "Field Echo", "Extra Echo"));

    EXPECT_NE(bag.GetModel(), nullptr);
    // The instance itself plays two roles here, state serializer and presets manager, so both
    // pointers must lead back to the same object.
    EXPECT_EQ(bag.GetStateSerializer(), &plugin.internals);
    EXPECT_EQ(bag.GetPresetsManager(), &plugin.internals);
    EXPECT_EQ(bag.GetHistoryManager(), &plugin.internals.GetHistoryManager());
    EXPECT_EQ(bag.GetMIDIController(), &plugin.internals.GetMIDIController());
    EXPECT_EQ(bag.GetDefaultSettings(), &sandbox.GetSettings().GetDefaultSettings());
    EXPECT_EQ(bag.GetDataPath(), &sandbox.GetPaths());
    EXPECT_TRUE(bag.GetFlags().reservedFlag);
    EXPECT_FALSE(bag.GetFlags().saveStateInHost);

    EXPECT_STREQ(CTestInstance(sandbox).internals.GetProductInfo().GetName(), "Probe");
}

TEST_F(Instance, TellsTheHostOfChangedObjectsOnceAndOnlyWhileConnected)
{
    int calls = 0;
    Core::CEventProvider host;
    const auto counting = host.Subscribe([&] { ++calls; });
    CTestInstance plugin(sandbox);
    auto& label = plugin.GetLabel();
    // Empties the editor's log of what construction wrote, so that the last check sees only the
    // connects and disconnects made below.
    plugin.GetEditor().TakeLog();

    plugin.internals.ConnectHost(plugin.params, plugin.outputParams, &host);
    // Connecting again must replace the first connection. A second subscription on top of it would
    // count the label and the shape twice and give 4 calls instead of 2. The gain change adds no
    // call, as parameters do not go through this event.
    plugin.internals.ConnectHost(plugin.params, plugin.outputParams, &host);
    label.SetValue("one");
    plugin.GetShape().SetValue(Math::CConstantFunction(1));
    plugin.params[CTestInstance::Gain].SetValue(0.5);
    EXPECT_EQ(calls, 2);

    plugin.internals.DisconnectHost();
    // Without a host the reset still puts the label back to its default, but it leaves the gain at
    // 0.5 and no longer reaches the counter.
    plugin.internals.ResetParamsToDefaults();
    EXPECT_STREQ(label.CreateValue().get(), "none");
    EXPECT_EQ(plugin.params[CTestInstance::Gain].GetValue(), 0.5) << "The parameters are the host's again";
    EXPECT_EQ(calls, 2);
    // Each connect is preceded by a disconnect, even the first, which is why two connects and one
    // disconnect give five entries.
    EXPECT_EQ(plugin.GetEditor().TakeLog(), "disconnect connect disconnect connect disconnect");
}

TEST_F(Instance, FollowsTheRefreshRateOfThePreferences)
{
    PluginDefinition definition = MakeTestDefinition();
    definition.defaultOutputRefreshRate = 20;
    CTestInstance counted(sandbox, std::move(definition));
    CTestInstance counting(sandbox, MakeTestDefinition({.ownSync = true}));
    EXPECT_EQ(counted.internals.GetOutputDataSync().GetRefreshRate(), 20);
    EXPECT_EQ(counting.GetProbe().GetOutputDataSync()->GetRefreshRate(), 20);

    // Changed after both instances exist, so each must pick up the new rate while alive, whether
    // the refresh is timed by the instance or by the filter's own sync.
    sandbox.GetSettings().GetDefaultSettings().SetOutputRefreshRate(100);
    for (CTestInstance* const plugin : {&counted, &counting})
    {
        CAudioBuffer block(1, 240);
        plugin->Start();
        // Starts the period at zero, so that the two blocks below are all that counts towards the
        // next refresh.
        plugin->internals.GetOutputDataSync().ResetCount();
        const auto& samples = *plugin->GetBag().GetPrivateOutputParams()->GetItem(0);

        plugin->Process(block);
        EXPECT_EQ(samples.GetValue(), 0);
        plugin->Process(block);
        // One block of 240 samples is too short for a refresh and two are enough. At the earlier
        // rate of 20 a period would be five times as long, over 1200 samples, and nothing would be
        // published yet.
        EXPECT_EQ(samples.GetValue(), 480);
    }
}

TEST_F(Instance, StopsListeningToThePreferencesBeforeItsFilterGoes)
{
    /// Stands for another instance that changes the rate at the worst moment.
    class CMeddlingFilter final : public CProbeFilter
    {
    public:
        explicit CMeddlingFilter(IAudioPluginDefaultSettings& settings)
            : CProbeFilter({.ownSync = true}), preferences(settings)
        {
        }

        // This body runs before the base class is destroyed, so the filter's sync still exists and
        // can show whether the change of rate got through. A rate of 7 would mean that the
        // instance was still subscribed while its filter was being destroyed.
        ~CMeddlingFilter() override
        {
            preferences.SetOutputRefreshRate(7);
            EXPECT_NE(GetOutputDataSync()->GetRefreshRate(), 7);
        }

    private:
        IAudioPluginDefaultSettings& preferences;
    };

    PluginDefinition definition = MakeTestDefinition();
    definition.filter = std::make_unique<CMeddlingFilter>(sandbox.GetSettings().GetDefaultSettings());
    // The test has no further steps: the plugin is destroyed at the closing brace, and the
    // expectation in the filter's destructor runs then.
    const CTestInstance plugin(sandbox, std::move(definition));
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
