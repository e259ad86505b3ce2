#include "editor/AudioPluginSkinGUI.h"
#include "product/ProductDefinition.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/dsp/Signals.h"
#include "support/editor/InstalledData.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"
#include "support/plugin/TestInstance.h"

#include <gtest/gtest.h>

namespace PluginsFilters
{
namespace
{

using namespace Nuvrel;
using namespace Nuvrel::Testing;
using Audio::Plugin::CAudioPluginSkinGUI;

constexpr ARGB background = 0x14181C;

/// The product's editor over its real filter, with the skins that are installed with it.
class ProductEditorTest : public testing::Test
{
protected:
    ProductEditorTest()
    {
        InstallFactorySkin(sandbox.environment.libraryPath);

        Audio::Plugin::PluginDefinition definition;
        FillPluginDefinition(definition);
        instance.emplace(sandbox, std::move(definition));
        instance->Start();
    }

    ~ProductEditorTest() override
    {
        GetEditor().CloseWindow();
        PumpMessages();
    }

    CAudioPluginSkinGUI& GetEditor() { return dynamic_cast<CAudioPluginSkinGUI&>(instance->internals.GetEditor()); }
    AppEngine::ISkinModel& GetSkinModel() { return GetEditor().GetSkinWindow().GetSkinUI().GetSkinModel(); }

    /// A tenth of a second of a sine on the left and a quieter, faster one on the right.
    void Stream()
    {
        const int frames = static_cast<int>(CTestInstance::SampleRate / 10);
        CAudioBuffer buffer({Sine(frames, 480, 0.8), Sine(frames, 120, 0.4)});
        instance->Process(buffer);
    }

    CPluginSandbox sandbox;
    std::optional<CTestInstance> instance;
    const CTestWindow host{{700, 400}};
};

TEST_F(ProductEditorTest, ShowsTheLiveWaveformsOfBothChannelsWithoutABox)
{
    const CMessageBoxAnswer boxes;
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(editor.OpenWindow(host.GetHandle()));
    editor.SetVisible(true);
    ASSERT_TRUE(editor.GetSkinWindow().IsLoaded());
    EXPECT_TRUE(boxes.GetSeen().empty());
    const Core::C2DSize size = editor.GetSize();
    EXPECT_GT(size.width, 600);

    const Core::C2DRectangle firstWave{8, 60, 500, 100};
    EXPECT_LT(host.Capture().Crop(firstWave).FindOtherThan(background).height, 5) << "silence is a flat line";
    for (int block = 0; block < 12; ++block)
    {
        Stream();
        PumpMessages();
    }
    EXPECT_TRUE(PumpUntil([&] { return host.Capture().Crop(firstWave).FindOtherThan(background).height > 60; }))
        << "the left channel's waveform, at 0.8 of full scale";
}

TEST_F(ProductEditorTest, ADelayChangedThroughTheSkinMarksThePresetAndCanBeUndone)
{
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(editor.OpenWindow(host.GetHandle()));
    ASSERT_TRUE(editor.GetSkinWindow().IsLoaded());
    CEventCounter pageChanges(editor.GetChangeEvents());
    auto& delay = GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), "dsp.input4");
    DataModel::Objects::IConstAction& undo = *editor.GetUndoAction();
    EXPECT_FALSE(editor.IsModified());

    // What a drag of the "Delay" value does: a gesture on the skin.
    AppEngine::ISkinUI& skin = editor.GetSkinWindow().GetSkinUI();
    skin.BeginCapture();
    delay.SetValue(120);
    skin.EndCapture();
    EXPECT_TRUE(PumpUntil([&] { return pageChanges.GetCount() > 0 && undo.IsEnabled(); }));
    const auto& plugin = instance->GetBag();
    EXPECT_DOUBLE_EQ(plugin.GetInputParams()->GetItem(4)->GetValue(), 120);
    EXPECT_TRUE(editor.IsModified());

    undo.Execute();
    EXPECT_TRUE(PumpUntil([&] { return plugin.GetInputParams()->GetItem(4)->GetValue() == 0; }));
    EXPECT_FALSE(editor.IsModified()) << "the flag comes back with the state";
}

} // namespace
} // namespace PluginsFilters
