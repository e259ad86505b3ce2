#include "editor/AudioPluginSkinGUI.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/dsp/Signals.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessagePump.h"
#include "support/gui/Mouse.h"
#include "support/gui/TestWindow.h"
#include "support/product/FactoryInstance.h"

#include <gtest/gtest.h>

#include <vector>

namespace PluginsFilters
{
namespace
{

using namespace Nuvrel;
using namespace Nuvrel::Testing;
using Audio::Plugin::CAudioPluginSkinGUI;

/// The blue of the first channel's trace and the orange of the second's, also where they are blended into the dark
/// screen by anti-aliasing.
bool IsChannelColor(ARGB color, bool first)
{
    const int red = (color >> 16) & 0xFF, green = (color >> 8) & 0xFF, blue = color & 0xFF;
    return first ? blue > 120 && blue > red + 60 : red > 120 && red > blue + 80 && green > blue;
}

/// The product's editor over its real filter, with the skins that are installed with it.
class ProductEditorTest : public testing::Test
{
protected:
    ~ProductEditorTest() override
    {
        GetEditor().CloseWindow();
        PumpMessages();
    }

    CAudioPluginSkinGUI& GetEditor() { return product.GetEditor(); }
    AppEngine::ISkinModel& GetSkinModel() { return GetEditor().GetSkinWindow().GetSkinUI().GetSkinModel(); }

    /// A tenth of a second of a sine on the left and a quieter, faster one on the right.
    void Stream()
    {
        const int frames = static_cast<int>(CTestInstance::SampleRate / 10);
        CAudioBuffer buffer({Sine(frames, 480, 0.8), Sine(frames, 120, 0.4)});
        product.instance.Process(buffer);
    }

    CFactoryInstance product;
    const CTestWindow host{{940, 540}};
};

TEST_F(ProductEditorTest, ShowsTheLiveWaveformsAndHistogramsOfBothChannelsWithoutABox)
{
    const CFileDialogAnswer files; // A skin that fails asks for another one; this ends the test instead.
    const CMessageBoxAnswer boxes;
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(editor.OpenWindow(host.GetHandle()));
    editor.SetVisible(true);
    for (const CSeenMessageBox& box : boxes.GetSeen())
        ADD_FAILURE() << box.caption << ": " << box.text;
    ASSERT_TRUE(editor.GetSkinWindow().IsLoaded());
    const Core::C2DSize size = editor.GetSize();
    EXPECT_GT(size.width, 600);

    // The screen of the waveforms, and the height of what each channel's colour covers there.
    const Core::C2DRectangle screen{80, 50, 660, 320};
    const auto traceHeight = [&](bool first) {
        return host.Capture().Crop(screen).Find([first](ARGB color) { return IsChannelColor(color, first); }).height;
    };
    EXPECT_TRUE(PumpUntil([&] { return traceHeight(true) > 0; })) << "silence is a flat line";
    EXPECT_LT(traceHeight(true), 5);
    for (int block = 0; block < 12; ++block)
    {
        Stream();
        PumpMessages();
    }
    EXPECT_TRUE(PumpUntil([&] { return traceHeight(true) > 200; }))
        << "the left channel's waveform, at 0.8 of full scale";
    EXPECT_TRUE(PumpUntil([&] { return traceHeight(false) > 100 && traceHeight(false) < 160; }))
        << "the right channel's, at 0.4";
    const CPicture picture = host.Capture();
    EXPECT_GT(picture.CountColor(0x2C6C90), 100) << "the first channel's histogram";
    EXPECT_GT(picture.CountColor(0x8C6204), 100) << "the second's";
}

TEST_F(ProductEditorTest, AOneSampleSpikeReachesFullScaleAtEverySpan)
{
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(editor.OpenWindow(host.GetHandle()));
    editor.SetVisible(true);
    ASSERT_TRUE(editor.GetSkinWindow().IsLoaded());
    auto& span = GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), "time_span");

    // The screen, without the histograms at its right, and what the first channel's trace covers there.
    const Core::C2DRectangle screen{80, 30, 660, 380};
    const auto trace = [&] {
        return host.Capture().Crop(screen).Find([](ARGB color) { return IsChannelColor(color, true); });
    };
    // A second of the left channel, whose last sample is drawn at the right edge; the right one is silent.
    const int second = static_cast<int>(CTestInstance::SampleRate);
    const auto stream = [&](const Signal& left) {
        CAudioBuffer buffer({left, Signal(second)});
        product.instance.Process(buffer);
    };

    // Silence is a flat line in the middle, which the full-scale line below must replace before it counts.
    ASSERT_TRUE(PumpUntil([&] { return trace().height == 1; }));
    const int middle = trace().y;
    for (const double milliseconds : {10.0, 100.0, 1000.0})
    {
        span.SetValue(milliseconds);
        for (const double back : {0.5, 0.9})
        {
            SCOPED_TRACE(testing::Message() << milliseconds << " ms, " << back << " of the span back");

            // Full scale throughout is a flat line at the top.
            stream(Signal(second, 1.0f));
            ASSERT_TRUE(PumpUntil([&] { return trace().height == 1 && trace().y != middle; }));
            const int top = trace().y;

            // One sample at full scale in silence, some way back, reaches the same row. A position that fell
            // between it and a neighbour would read the curve there, and draw it lower.
            Signal spike(second);
            spike[second - 1 - static_cast<int>(milliseconds * second / 1000 * back)] = 1;
            stream(spike);
            ASSERT_TRUE(PumpUntil([&] { return trace().height > 40; })) << "the spike is drawn";
            EXPECT_EQ(trace().y, top);
        }
    }
}

TEST_F(ProductEditorTest, TracesAndHistogramsRefreshEvery50msAtAnySpanAndFreezeTogether)
{
    ASSERT_TRUE(GetEditor().OpenWindow(host.GetHandle()));
    ASSERT_TRUE(GetEditor().GetSkinWindow().IsLoaded());
    auto& span = GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), "time_span");
    auto& freeze = GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), "freeze");
    const auto curveSetting = [&](int curve, const char* setting) {
        const std::string name = "dsp.output_curve" + std::to_string(curve) + "." + setting;
        return GetModelObject<AppEngine::IConstCaptureParam>(GetSkinModel(), name.c_str()).GetValue();
    };

    // The span opens at 10 ms; the freeze goes with the trace at one of them. A change of the span leaves the
    // period alone.
    for (const double milliseconds : {10.0, 1000.0, 100.0, 99.0})
    {
        span.SetValue(milliseconds);
        freeze.SetValue(milliseconds == 100);
        for (int curve = 0; curve < 4; ++curve)
        {
            SCOPED_TRACE(testing::Message() << milliseconds << " ms, curve " << curve);
            const std::string name = "dsp.output_curve" + std::to_string(curve);
            EXPECT_EQ(GetModelObject<Core::IRefreshTime>(GetSkinModel(), name.c_str()).GetRefreshTime(), 50);
            EXPECT_EQ(curveSetting(curve, "paused"), milliseconds == 100);
        }
    }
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
    const auto& plugin = product.instance.GetBag();
    EXPECT_DOUBLE_EQ(plugin.GetInputParams()->GetItem(4)->GetValue(), 120);
    EXPECT_TRUE(editor.IsModified());

    undo.Execute();
    EXPECT_TRUE(PumpUntil([&] { return plugin.GetInputParams()->GetItem(4)->GetValue() == 0; }));
    EXPECT_FALSE(editor.IsModified()) << "the flag comes back with the state";
}

/// The horizontal runs of a colour along a band of the picture, as far as gaps of `gap` pixels separate them.
std::vector<Core::C2DRectangle> FindRuns(const CPicture& picture, ARGB color, int top, int height, int gap)
{
    std::vector<Core::C2DRectangle> runs;
    int lastX = -gap - 1;
    for (int x = 0; x < picture.GetSize().width; ++x)
    {
        const CPicture column = picture.Crop({x, top, 1, height});
        if (column.CountColor(color) == 0)
            continue;
        if (x - lastX > gap)
            runs.push_back({x, top, 1, height});
        else
            runs.back().width = x - runs.back().x + 1;
        lastX = x;
    }
    return runs;
}

TEST_F(ProductEditorTest, DraggingTheDelayUpChangesTheFiltersInput)
{
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(editor.OpenWindow(host.GetHandle()));
    editor.SetVisible(true);
    ASSERT_TRUE(editor.GetSkinWindow().IsLoaded());

    // The values that can be dragged, in the bottom row: bypass, channels, view, delay and the rest. Sync, a push
    // button, shows none.
    constexpr int valuesTop = 484;
    constexpr int valuesHeight = 22;
    const std::vector<Core::C2DRectangle> values = FindRuns(host.Capture(), 0xC9D1D9, valuesTop, valuesHeight, 12);
    ASSERT_GE(values.size(), 5u);
    const Core::C2DRectangle delay = values[3];
    const Core::C2DPoint grip{delay.x + delay.width / 2, valuesTop + valuesHeight / 2};

    // The deepest window there, which is where the system would send the mouse.
    HWND target = editor.GetSkinWindow().GetHandle();
    POINT point{grip.x, grip.y};
    for (HWND child; (child = ChildWindowFromPointEx(target, point, CWP_SKIPINVISIBLE)) && child != target;)
    {
        MapWindowPoints(target, child, &point, 1);
        target = child;
    }
    CMouse(target).Drag({point.x, point.y}, {point.x, point.y - 30});
    PumpMessages();
    const double value = product.instance.GetBag().GetInputParams()->GetItem(4)->GetValue();
    EXPECT_GT(value, 0) << "dragged up";
    EXPECT_LE(value, 300);
    EXPECT_TRUE(editor.IsModified());
}

} // namespace
} // namespace PluginsFilters
