/*
 * Runs the model of an audio plug-in against files in a fake environment: loading, sharing between
 * instances, storing state, relaying events and use from several threads. PluginModel writes the
 * files, and an Instance then connects a model to a plug-in of its own, so files must be written
 * before the instance that is to read them. Parameters are reached through the thread invoker of
 * the loaded model. The shared model belongs to a host common to the instances, which
 * CountSharedUsers() asks for the number of users. The last test calls the file loader directly.
 */
#include "plugin/model/AudioPluginModel.h"
#include "foundation/system/Event.h"
#include "math/functions/ConstantFunction.h"
#include "plugin/model/SkinModelFile.h"
#include "plugin/settings/DataPath.h"
#include "support/SkinEngine/SkinModelFixture.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/FakeEnvironment.h"
#include "support/foundation/StoredStates.h"
#include "support/plugin/LoosePlugin.h"

#include <gmock/gmock.h>

#include <thread>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using namespace AppEngine;
using namespace Testing;

// An upper bound that is used up only on failure, since the wait ends as soon as the signal comes.
constexpr int patienceMs = 60000;

constexpr const char* busModel = "<MODEL id='bus'><PARAM id='level' max='9' exposed='true' persistent='true'/></MODEL>";
constexpr const char* zoomParam = "<PARAM id='zoom' max='9' default='2' persistent='true'/>";

/// A connected model, with the plug-in that it serves.
struct Instance
{
    // Null paths are allowed and give an instance without a model.
    explicit Instance(const IAudioPluginDataPath* paths) : connections(plugin.GetConnections(paths))
    {
        model.Connect(&connections);
    }

    /// Uses one parameter of the instance's model, on the thread of that.
    void WithParam(const char* id, const std::function<void(ICaptureParam&)>& use)
    {
        ISkinModel* const loaded = model.GetModel();
        ASSERT_TRUE(loaded);
        // The callback and its captures are references to the caller's locals, and Get() reads its
        // result straight afterwards, so this relies on Invoke() returning only when the work is
        // done.
        loaded->GetThreadInvoker().Invoke([&] {
            ICaptureParam* const param = loaded->GetObjects().FindParam(id, false);
            ASSERT_TRUE(param) << id;
            use(*param);
        });
    }

    void Set(const char* id, double value)
    {
        WithParam(id, [&](ICaptureParam& param) { param.SetValue(value); });
    }

    double Get(const char* id)
    {
        // Stays -1 if the model or the parameter is missing; the failed assertion in WithParam()
        // leaves that function but not this one.
        double value = -1;
        WithParam(id, [&](ICaptureParam& param) { value = param.GetValue(); });
        return value;
    }

    // The order matters: the connections are built from the plug-in, and the model, destroyed
    // first, can still reach both.
    CLoosePlugin plugin;
    CGUIConnections connections;
    CAudioPluginModel model;
};

class PluginModel : public testing::Test
{
protected:
    void WriteModel(const std::string& content, const std::string& attributes = "")
    {
        environment.root.Write("Plugins/Scope data/Model/model.model",
                               "<MODEL " + attributes + ">" + content + "</MODEL>");
    }

    void WriteSharedModel(const char* document)
    {
        environment.root.Write("Plugins/Scope data/Model/shared.model", document);
    }

    int CountSharedUsers()
    {
        // Holding the host for this query does not count as using the shared model: tests get 0
        // from here once their instances have gone.
        CSharedModelHost share;
        CModelHost& host = share.Acquire();
        int count = 0;
        host.Invoke([&] {
            // The entry is looked up on the host's own thread. No entry means that nobody uses the
            // file, which counts as 0.
            const SharedModelEntry* const entry = host.FindSharedModel(paths.GetSharedModelFile());
            count = entry ? entry->userCount : 0;
        });
        return count;
    }

    CFakeEnvironment environment;
    const CAudioPluginDllFilePaths paths{nullptr};
};

TEST_F(PluginModel, MissingOrFaultyFileLeavesAnEnabledPluginWithoutModelOrState)
{
    // Without a model the plug-in ignores being disabled, stores an empty state, and accepts a
    // state that names a model without complaint.
    const auto expectNoModel = [](const IAudioPluginDataPath* dataPath) {
        Instance instance(dataPath);
        instance.model.SetEnabled(false);
        EXPECT_FALSE(instance.model.GetModel());
        EXPECT_TRUE(instance.model.IsEnabled());
        EXPECT_EQ(ToXml(instance.model), "<R />");
        EXPECT_TRUE(FromXml("<R><model/></R>", instance.model));
        instance.plugin.inputs[0].SetValue(1); // Nothing of a dropped model may still be listening.
    };
    expectNoModel(nullptr);
    expectNoModel(&paths);
    // Three kinds of fault: a document that is not well formed, a link to an object that does not
    // exist, and a parameter that takes an id of the plug-in's own.
    for (const char* content : {"<PARAM id='unclosed'>", "<PARAM_LINK from='dsp.input0' to='nowhere'/>",
                                "<PARAM id='dsp.input0' exposed='true'/>"})
    {
        SCOPED_TRACE(content);
        WriteModel(content);
        expectNoModel(&paths);
    }
}

TEST_F(PluginModel, FileSeesThePluginsVariablesAndDrivesItsObjectsFromTheLoop)
{
    // The variable becomes 2, the number of input parameters. The curve maps 'count' to 'height',
    // and the link passes that on unscaled, so 120 arrives as 120.
    WriteModel("<PARAM id='count' max='9' default='$PLUGIN_INPUT_PARAMS_COUNT$'/>"
               "<CURVE_VALUE_PARAM id='height' curve_id='dsp.output_curve0' x_param_id='count'/>"
               "<PARAM_LINK from='height' to='dsp.input0' normalized='false'/>");
    Instance instance(&paths);
    EXPECT_EQ(instance.Get("count"), 2);

    System::CEvent arrived;
    // Subscribed before the curve changes, or the value could arrive unnoticed. It comes from
    // another thread, hence the event to wait for.
    const auto onInput = instance.plugin.inputs[0].GetValueChangedEventProvider().Subscribe([&] {
        if (instance.plugin.inputs[0].GetValue() == 120)
        {
            arrived.Set();
        }
    });
    // A constant curve gives 120 whatever 'count' is.
    instance.plugin.curves.outputs[0].SetValue(Math::CConstantFunction(120));
    EXPECT_TRUE(arrived.WaitForSignal(patienceMs));
}

TEST_F(PluginModel, InstancesShareOneModelUntilTheLastHasGone)
{
    WriteSharedModel(busModel);
    WriteModel("<EXPOSED_OBJECTS object_ids='bus.level'/>");
    // Held by pointer so that it can be destroyed while the second instance lives on.
    auto first = std::make_unique<Instance>(&paths);
    Instance second(&paths);
    EXPECT_EQ(first->model.GetSharedModel(), second.model.GetSharedModel());
    EXPECT_EQ(CountSharedUsers(), 2);

    CEventCounter changes(second.model.GetChangeEventProvider());
    first->Set("bus.level", 7);
    EXPECT_EQ(changes.TakeCount(), 1);
    first.reset();

    // The second instance is now the sole user and connects again. If the old connection were
    // given up before the new one was made, the shared model would be lost and the level would be
    // back at 0 instead of 7.
    second.model.Connect(&second.connections);
    EXPECT_EQ(CountSharedUsers(), 1);
    EXPECT_EQ(second.Get("bus.level"), 7);
    second.Set("bus.level", 8);
    EXPECT_EQ(changes.TakeCount(), 1);

    second.model.Connect(nullptr);
    EXPECT_FALSE(second.model.GetModel() || second.model.GetSharedModel());
    EXPECT_EQ(CountSharedUsers(), 0);
    // With no user left the shared model was dropped, so a new instance starts from the file, with
    // level 0 and not 8.
    EXPECT_EQ(Instance(&paths).Get("bus.level"), 0);
}

TEST_F(PluginModel, FaultySharedFileIsTriedAgainByTheNextInstance)
{
    // The link joins two objects that do not exist. The plug-in's own model does not depend on the
    // shared one and loads all the same.
    WriteSharedModel("<MODEL><PARAM_LINK from='a' to='b'/></MODEL>");
    WriteModel(zoomParam);
    const Instance first(&paths);
    EXPECT_FALSE(first.model.GetSharedModel());
    EXPECT_TRUE(first.model.GetModel());

    // The first instance is still alive, so the failure must not be remembered on its behalf. It
    // never became a user, which is why the count below is 1.
    WriteSharedModel(busModel);
    const Instance second(&paths);
    EXPECT_TRUE(second.model.GetSharedModel());
    EXPECT_EQ(CountSharedUsers(), 1);
}

TEST_F(PluginModel, StateIsStoredUnderTheNameOfTheModelIfADocumentCanHoldThat)
{
    // The state's element is named after the model's id. Without an id, or with one like 'my
    // scope' whose space no XML name can have, it is called 'model'.
    for (const auto& [attributes, element] :
         {std::pair("id='scope'", "<R><scope"), {"", "<R><model"}, {"id='my scope'", "<R><model"}})
    {
        WriteModel(zoomParam, attributes);
        Instance saved(&paths);
        saved.Set("zoom", 5);
        const std::string state = ToXml(saved.model);
        EXPECT_THAT(state, testing::StartsWith(element));

        Instance loaded(&paths);
        EXPECT_TRUE(FromXml(state, loaded.model));
        EXPECT_EQ(loaded.Get("zoom"), 5) << attributes;
    }
}

TEST_F(PluginModel, OnlyACompleteStateWithoutTheModelResetsIt)
{
    WriteModel(zoomParam);
    Instance instance(&paths);
    instance.Set("zoom", 5);

    // The difference of a model from itself is empty. Like the empty record below it lacks the
    // model's element, but being partial it must leave zoom at 5, while the complete one resets it
    // to the default 2.
    EXPECT_TRUE(ApplyDifference(instance.model, instance.model, instance.model));
    EXPECT_EQ(instance.Get("zoom"), 5);
    EXPECT_TRUE(FromXml("<R/>", instance.model));
    EXPECT_EQ(instance.Get("zoom"), 2);
}

TEST_F(PluginModel, RelaysChangesAndEnablingWithMomentaryParametersFilteredOut)
{
    WriteModel(std::string(zoomParam) + "<EXPOSED_OBJECTS object_ids='dsp.input0;dsp.input1'/>");
    Instance instance(&paths);
    CEventCounter changes(instance.model.GetChangeEventProvider());
    CEventCounter filtered(instance.model.GetFilteredChangeEventProvider());
    CEventCounter enablings(instance.model.GetEnableChangedEventProvider());

    // Here dsp.input1 is the momentary parameter: its change shows in the plain events and is left
    // out of the filtered ones.
    for (const auto& [id, filteredCount] : {std::pair("zoom", 1), {"dsp.input0", 1}, {"dsp.input1", 0}})
    {
        instance.Set(id, 1);
        EXPECT_EQ(changes.TakeCount(), 1) << id;
        EXPECT_EQ(filtered.TakeCount(), filteredCount) << id;
    }

    EXPECT_TRUE(instance.model.IsEnabled());
    instance.model.SetEnabled(false);
    EXPECT_FALSE(instance.model.IsEnabled());
    // A plug-in without a model counts as enabled, so dropping the disabled one flips the answer,
    // yet this is not announced: the count stays at 1.
    instance.model.Connect(nullptr);
    EXPECT_EQ(enablings.GetCount(), 1);
}

TEST_F(PluginModel, LoadsAndUnloadsOnSeveralThreadsWhileItsPluginKeepsChanging)
{
    WriteSharedModel(busModel);
    WriteModel(std::string(zoomParam) + "<EXPOSED_OBJECTS object_ids='dsp.*;midi.*'/>" +
               "<PARAM_LINK from='dsp.output0' to='bus.level'/><PARAM_LINK from='midi.input0.cc' to='zoom'/>");
    CLoosePlugin plugin;
    const CGUIConnections connections = plugin.GetConnections(&paths);

    const std::jthread audio([&](const std::stop_token& stop) {
        // The counter runs from 0 to 59 and starts again, so each round writes other values than
        // the one before and keeps causing changes.
        for (int block = 0; !stop.stop_requested(); block = (block + 1) % 60)
        {
            plugin.sampleRate.SetValue(block);
            plugin.inputs[0].SetValue(block);
            plugin.outputs[0].SetValue(-block);
            plugin.curves.outputs[0].SetValue(Math::CConstantFunction(block));
            plugin.controller.GetInputSettings()[0].SetNumber(block);
            plugin.controller.GetLastMessage().SetNumber(block);
            std::this_thread::yield();
        }
    });
    const auto comeAndGo = [&] {
        for (int round = 0; round < 10; ++round)
        {
            // Both threads connect their models to the same connections. Each model is destroyed
            // at the end of its round, while the plug-in goes on sending events.
            CAudioPluginModel model;
            model.Connect(&connections);
            EXPECT_TRUE(model.GetModel() && model.GetSharedModel());
            EXPECT_TRUE(FromXml(ToXml(model), model));
        }
    };
    {
        // The inner block joins both threads before the users are counted. The audio thread is
        // stopped and joined at the end of the test, ahead of the plug-in that it writes to.
        const std::jthread hosts[] = {std::jthread(comeAndGo), std::jthread(comeAndGo)};
    }
    EXPECT_EQ(CountSharedUsers(), 0);
}

using SkinModelFile = CSkinModelFixture;

TEST_F(SkinModelFile, PluginIsExposedOnlyAfterAFirstPassThatSucceeds)
{
    CLoosePlugin plugin;
    const CTempFolder folder;
    const auto load = [&](const char* document) {
        return LoadSkinModelFile(folder.Write("a.model", document), model, plugin.GetConnections(), log, {}, nullptr);
    };

    // The unclosed document fails in the first pass, before anything of the plug-in has been added
    // to the model.
    EXPECT_FALSE(load("<MODEL><EXPOSED_OBJECTS object_ids='dsp.input0'/>"));
    EXPECT_FALSE(model.GetObjects().Find("dsp.input0"));

    // This one is well formed, so the first pass succeeds and dsp.input0 is exposed before the
    // link fails. dsp.input1 is not named in the document and stays out.
    EXPECT_FALSE(load("<MODEL><PARAM_LINK from='dsp.input0' to='nowhere'/></MODEL>"));
    EXPECT_TRUE(model.GetObjects().Find("dsp.input0"));
    EXPECT_FALSE(model.GetObjects().Find("dsp.input1"));
    // The model belongs to the fixture and outlives the local plug-in, so the exposed objects have
    // to be removed first.
    model.ClearObjects();
}

} // namespace
} // namespace Nuvrel::Audio::Plugin
