#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/model/MessageLogUser.h"
#include "editor/AudioPluginSkinGUI.h"
#include "plugin/presets/PresetsManager.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/dsp/Signals.h"
#include "support/foundation/EventCounter.h"
#include "support/foundation/TempFolder.h"
#include "support/gui/DialogAnswers.h"
#include "support/gui/MessagePump.h"
#include "support/gui/Mouse.h"
#include "support/gui/TestWindow.h"
#include "support/product/FactoryInstance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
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

    /// Opens the editor in the host's window and shows it; false unless its skin is loaded.
    bool OpenShown()
    {
        CAudioPluginSkinGUI& editor = GetEditor();
        if (!editor.OpenWindow(host.GetHandle()))
            return false;
        editor.SetVisible(true);
        return editor.GetSkinWindow().IsLoaded();
    }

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
    ASSERT_TRUE(OpenShown());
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

/// Plays a sound into the open editor in real time, as a host would, and looks at the screen of the waveforms again
/// and again, as a camera would, for a while.
class CRecording
{
public:
    using Sound = std::function<float(long long frame)>;

    /// Each look gets the picture of the screen then.
    using Look = std::function<void(const CPicture& screen)>;

    static void Play(CTestInstance& instance, const CTestWindow& host, const Sound& sound, double seconds,
                     const Look& look)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        long long played = 0;
        for (;;)
        {
            const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
            if (elapsed >= seconds)
                break;
            const auto due = static_cast<long long>(elapsed * CTestInstance::SampleRate);
            if (due > played)
            {
                Signal left(static_cast<std::size_t>(due - played));
                for (std::size_t frame = 0; frame < left.size(); ++frame)
                    left[frame] = sound(played + static_cast<long long>(frame));
                CAudioBuffer buffer({left, Signal(left.size())});
                instance.Process(buffer);
                played = due;
            }
            PumpMessages();
            look(host.Capture().Crop(screen));
            Sleep(2);
        }
    }

    /// The screen, without the histograms at its right.
    static constexpr Core::C2DRectangle screen{80, 30, 660, 380};
};

TEST_F(ProductEditorTest, TheTraceMovesTwentyTimesASecondAtShortSpans)
{
    ASSERT_TRUE(OpenShown());
    auto& span = GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), "time_span");

    // A steady tone, which the screen shows at another phase at each refresh.
    const auto tone = [](long long frame) {
        return static_cast<float>(0.8 * std::sin(2 * 3.14159265358979 * 97 * frame / CTestInstance::SampleRate));
    };
    for (const double milliseconds : {10.0, 50.0})
    {
        span.SetValue(milliseconds);
        CRecording::Play(product.instance, host, tone, 0.5, [](const CPicture&) {});
        CPicture last;
        int changes = 0;
        int looks = 0;
        constexpr double seconds = 2;
        CRecording::Play(product.instance, host, tone, seconds, [&](const CPicture& screen) {
            ++looks;
            if (screen != last)
                ++changes;
            last = screen;
        });
        const double perSecond = changes / seconds;
        EXPECT_GE(perSecond, 17) << milliseconds << " ms, " << looks << " looks";
        EXPECT_LE(perSecond, 21) << milliseconds << " ms, " << looks << " looks";
        std::printf("At a span of %g ms the trace changed %.1f times a second (%d looks in %g s)\n", milliseconds,
                    perSecond, looks, seconds);
    }
}

TEST_F(ProductEditorTest, EveryClickOfATrainReachesTheScreenFromASpanOf70msAndFourInFiveAt50ms)
{
    ASSERT_TRUE(OpenShown());
    auto& span = GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), "time_span");
    auto& timers = dynamic_cast<Core::ICommand&>(GetSkinModel().GetTimerProvider());

    // A host's clock, a millisecond at a time: blocks of audio as they fall due, and a refresh every 50 ms, after
    // which the screen is looked at with the count of frames played. The skin's timers all run at the refresh period,
    // so that one tick is one refresh.
    const int rate = static_cast<int>(CTestInstance::SampleRate);
    constexpr int blockFrames = 512;
    constexpr int refreshMilliseconds = 50;
    const auto play = [&](const std::vector<long long>& clicks, int milliseconds,
                          const std::function<void(long long played)>& look) {
        long long played = 0;
        for (int now = 1; now <= milliseconds; ++now)
        {
            for (; played + blockFrames <= static_cast<long long>(now) * rate / 1000; played += blockFrames)
            {
                Signal left(blockFrames);
                for (const long long click : clicks)
                {
                    if (click >= played && click < played + blockFrames)
                        left[static_cast<std::size_t>(click - played)] = 1;
                }
                CAudioBuffer buffer({left, Signal(blockFrames)});
                product.instance.Process(buffer);
            }
            if (now % refreshMilliseconds == 0)
            {
                timers.Execute();
                RedrawWindow(host.GetHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
                look(played);
            }
        }
    };

    // Clicks of one sample at full scale in silence, further apart than a picture holds, at uneven distances that the
    // refreshes do not divide. A click stands out of the flat line of silence, and a picture can show only the last
    // one played.
    std::vector<long long> clicks;
    for (long long at = rate / 2, gap = 0; at < 4 * rate; at += rate * (230 + 25 * (gap++ % 5)) / 1000 + 7)
        clicks.push_back(at);
    // The filter publishes its curves 50 times a second, at the end of a block: between two refreshes, what the
    // screen ends with moves on by 43 or 64 ms of blocks of 512 frames. A span of 50 ms then leaves out up to 14 ms
    // now and then, and a span of 70 ms or more nothing; a refresh every 100 ms would leave out half or more.
    for (const int milliseconds : {50, 70, 100})
    {
        span.SetValue(milliseconds);
        play({}, 1000, [](long long) {});
        std::vector<bool> seen(clicks.size());
        play(clicks, 4500, [&](long long played) {
            const auto last = std::upper_bound(clicks.begin(), clicks.end(), played - 1);
            const bool shows = host.Capture()
                                   .Crop(CRecording::screen)
                                   .Find([](ARGB color) { return IsChannelColor(color, true); })
                                   .height > 40;
            if (shows && last != clicks.begin())
                seen[static_cast<std::size_t>(last - clicks.begin() - 1)] = true;
        });
        const auto shown = std::ranges::count(seen, true);
        if (milliseconds < 70)
        {
            EXPECT_GE(shown, static_cast<long>(clicks.size()) * 8 / 10) << milliseconds << " ms";
        }
        else
        {
            EXPECT_EQ(shown, static_cast<long>(clicks.size())) << milliseconds << " ms";
        }
        std::printf("At a span of %d ms, %ld of %zu clicks reached the screen\n", milliseconds,
                    static_cast<long>(shown), clicks.size());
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

TEST_F(ProductEditorTest, TheMarkOfAChangedPresetStaysInViewBesideANameTooLongForItsField)
{
    ASSERT_TRUE(OpenShown());
    const char* const name = "A rather long name for the preset of the wide mix of the drums and the bass";
    Audio::Plugin::IPresetsManager& presets = *product.instance.GetBag().GetPresetsManager();
    ASSERT_TRUE(presets.SavePresetFile(product.sandbox.environment.root.GetPath(std::string(name) + ".preset")));
    ASSERT_TRUE(PumpUntil([&] { return std::string(GetEditor().GetPresetName()) == name; }));

    // The field of the preset's name in the header, which the name fills to its end.
    const Core::C2DRectangle field{44, 12, 238, 23};
    GetEditor().SetModified(false);
    PumpMessages();
    const CPicture unchanged = host.Capture().Crop(field);
    GetEditor().SetModified(true);
    EXPECT_TRUE(PumpUntil([&] { return !(host.Capture().Crop(field) == unchanged); })) << "the mark shows";
}

TEST_F(ProductEditorTest, UndoAndRedoAreDimmedWhileTheyHaveNothingToDo)
{
    ASSERT_TRUE(OpenShown());
    const Core::C2DRectangle undoButton{364, 11, 24, 24}, redoButton{394, 11, 24, 24};
    const CPicture before = host.Capture();

    AppEngine::ISkinUI& skin = GetEditor().GetSkinWindow().GetSkinUI();
    skin.BeginCapture();
    GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), "dsp.input4").SetValue(120);
    skin.EndCapture();
    EXPECT_TRUE(PumpUntil([&] { return !(host.Capture().Crop(undoButton) == before.Crop(undoButton)); }))
        << "undo lights up once there is a step to take back";
    EXPECT_EQ(host.Capture().Crop(redoButton), before.Crop(redoButton)) << "redo has still nothing to do";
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
    ASSERT_TRUE(OpenShown());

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

/// The background of the factory skin.
constexpr ARGB factoryBackground = 0x111418;

/// Makes widgets that do nothing, but faults inside the system where the element asks for it while the skin is built in
/// its window, as the system's own loaders may on a damaged file. The first pass, which builds no window, is spared.
class CFaultInTheSystemFactory final : public AppEngine::ICustomWidgetFactory
{
public:
    std::unique_ptr<AppEngine::ICustomWidget> Create(const Containers::IConstNamedAttributes& attributes) const override
    {
        if (attributes.GetAttribute("fault") && ++faults == 2)
        {
            // An address that no process maps. The system's callback dispatcher swallows the fault and abandons the
            // window's callback: every frame of the build leaves the stack without its destructors.
            const RECT source{};
            CopyRect(reinterpret_cast<RECT*>(std::uintptr_t{0x10}), &source);
        }
        return std::make_unique<CIdleWidget>();
    }

private:
    class CIdleWidget final : public AppEngine::CMessageLogUser, public AppEngine::ICustomWidget
    {
    public:
        bool Connect(AppEngine::IAppGuiConnect&) override { return true; }
        void Disconnect() override {}
        AppEngine::ICustomWidgetDrawing* GetDrawing() override { return nullptr; }
        bool IsMouseSensitiveByDefault() const override { return false; }
    };

    mutable int faults = 0;
};

TEST_F(ProductEditorTest, AFaultInsideTheSystemDuringABuildLeavesTheInstanceAbleToBuildAndDrawEverySkin)
{
    const CTempFolder folder;
    // The fault comes late in the build: elements are open, and nearly all the widgets that a page may have are
    // counted, which a load that shared that count could no longer afford.
    const Core::CFilePath faulty = folder.Write(
        "faulty.xml",
        R"(<SKIN width="300" height="200"><COLUMN><REPEAT count=")" +
            std::to_string(AppEngine::Limits::MaxPageElements - 8) +
            R"("><WIDGET/></REPEAT><ROW><WIDGET fault="here"/><TEXT value="after"/></ROW></COLUMN></SKIN>)");
    const Core::CFilePath green = folder.Write(
        "green.xml", R"(<SKIN background_color="#20A040" width="320" height="200"><TEXT value="t"/></SKIN>)");
    const CFileDialogAnswer files; // A skin that fails asks for another one; this cancels the choice.
    const CMessageBoxAnswer boxes;
    CAudioPluginSkinGUI& editor = GetEditor();
    ASSERT_TRUE(editor.AddCustomWidgetFactory("WIDGET", std::make_unique<CFaultInTheSystemFactory>()));
    ASSERT_TRUE(OpenShown());
    const Core::C2DSize factorySize = editor.GetSize();
    const auto showsFactorySkin = [&] {
        return PumpUntil(
            [&] { return host.Capture().CountColor(factoryBackground) > factorySize.width * factorySize.height / 4; });
    };

    // The skin that was never built is refused like any other, and the global one takes its place.
    editor.SetPresetSkinFile(faulty);
    ASSERT_EQ(boxes.GetSeen().size(), 2u) << boxes.GetSeen().back().text;
    EXPECT_EQ(boxes.GetSeen()[0].text, "Could not load skin. Please choose a valid skin file.");
    EXPECT_EQ(boxes.GetSeen()[1].text, "Loading global skin.");
    EXPECT_TRUE(editor.GetSkinWindow().IsLoaded());
    EXPECT_TRUE(showsFactorySkin()) << "in place of the skin that faulted";

    // Another skin, in the same window.
    ASSERT_TRUE(editor.SetPresetSkinFile(green));
    EXPECT_TRUE(editor.GetSkinWindow().IsLoaded());
    EXPECT_EQ(editor.GetSize(), Core::C2DSize(320, 200));
    EXPECT_TRUE(PumpUntil([&] { return host.Capture().CountColor(0x20A040) > 320 * 200 / 2; })) << "the other skin";

    // The factory skin, in the same window and in a page opened afresh.
    editor.UseGlobalSkin();
    for (const bool reopened : {false, true})
    {
        if (reopened)
        {
            editor.CloseWindow();
            PumpMessages();
            ASSERT_TRUE(OpenShown());
        }
        EXPECT_TRUE(editor.GetSkinWindow().IsLoaded()) << reopened;
        EXPECT_EQ(editor.GetSize(), factorySize) << reopened;
        EXPECT_TRUE(showsFactorySkin()) << (reopened ? "opened again" : "in the same window");
    }
    for (std::size_t box = 2; box < boxes.GetSeen().size(); ++box)
        ADD_FAILURE() << "after the fault: " << boxes.GetSeen()[box].text;
}

} // namespace
} // namespace PluginsFilters
