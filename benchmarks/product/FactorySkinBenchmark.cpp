// What the factory skin costs while both channels carry full-scale noise, which is the most a trace can cost, since it
// then crosses the screen at every sample: a whole frame of the editor repainted, and one tick of the display as it
// runs in a host, from new samples to the paint of what they changed.
//
// With PARVELLA_BENCHMARK_PICTURES naming a folder, each measure first saves there what the window shows after a
// repaint or a few ticks, so that two builds can be shown to draw the same pixels.

#include "editor/AudioPluginSkinGUI.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/dsp/Signals.h"
#include "support/graphics/PictureFiles.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"
#include "support/product/FactoryInstance.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace PluginsFilters
{
namespace
{

using namespace Nuvrel;
using namespace Nuvrel::Testing;
using Audio::Plugin::CAudioPluginSkinGUI;

/// The product's editor over its real filter, which has captured a second of noise on both channels.
class CNoisyEditor
{
public:
    CNoisyEditor()
    {
        GetEditor().OpenWindow(host.GetHandle());
        GetEditor().SetVisible(true);

        for (int block = 0; block < blockCount; ++block)
        {
            blocks.push_back(std::make_unique<CAudioBuffer>(
                std::vector{Noise(blockFrames, 2 * block + 1), Noise(blockFrames, 2 * block + 2)}));
        }
        // More than the second that the curves hold.
        for (int block = 0; block < 2 * blockCount; ++block)
        {
            ProcessBlock();
            PumpMessages();
        }
    }

    ~CNoisyEditor()
    {
        GetEditor().CloseWindow();
        PumpMessages();
    }

    CAudioPluginSkinGUI& GetEditor() { return product.GetEditor(); }

    /// The span of time that the screen shows, in milliseconds, as the skin's "Time" setting has it.
    void SetTimeSpan(double milliseconds)
    {
        GetSkinParam("time_span").SetValue(milliseconds);
        PumpMessages();
    }

    /// Holds the picture, as the skin's "Freeze" does, while the audio goes on.
    void SetFrozen(bool frozen)
    {
        GetSkinParam("freeze").SetValue(frozen ? 1 : 0);
        PumpMessages();
    }

    /// Draws every trace, histogram, grid and scale again, and paints the window now. A change of the amplitude zoom
    /// too small to move a pixel makes all of them draw anew, as new curves would make the traces do.
    void Repaint()
    {
        AppEngine::ICaptureParam& gain = GetSkinParam("gain");
        gain.SetValue(gain.GetValue() == 1 ? 1.000001 : 1);
        RedrawWindow(host.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

    /// What a host's GUI thread does for one refresh of the display: a refresh period of new samples arrives, the
    /// skin's timers tick as its window would run them, and what they invalidated is painted.
    void Tick()
    {
        ProcessBlock();
        dynamic_cast<Core::ICommand&>(GetSkinModel().GetTimerProvider()).Execute();
        RedrawWindow(host.GetHandle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    /// Saves what the window shows, if pictures are asked for.
    void SavePicture(const std::string& name) const
    {
        if (const char* folder = std::getenv("PARVELLA_BENCHMARK_PICTURES"))
            Testing::SavePicture(CPicture::Of(host.GetHandle()), (std::string(folder) + "/" + name + ".png").c_str());
    }

private:
    /// The refresh period of the skin's proxies. All of the factory skin's timers run at it, so that its window timer
    /// ticks once for each refresh.
    static constexpr int refreshMilliseconds = 50;
    static constexpr int blockFrames = static_cast<int>(CTestInstance::SampleRate) * refreshMilliseconds / 1000;
    static constexpr int blockCount = 1000 / refreshMilliseconds;

    void ProcessBlock()
    {
        product.instance.Process(*blocks[nextBlock]);
        nextBlock = (nextBlock + 1) % blockCount;
    }

    AppEngine::ISkinModel& GetSkinModel() { return GetEditor().GetSkinWindow().GetSkinUI().GetSkinModel(); }

    AppEngine::ICaptureParam& GetSkinParam(const char* id)
    {
        return GetModelObject<AppEngine::ICaptureParam>(GetSkinModel(), id);
    }

    CFactoryInstance product;
    const CTestWindow host{{940, 540}};
    std::vector<std::unique_ptr<CAudioBuffer>> blocks;
    int nextBlock = 0;
};

void RepaintWithNoise(benchmark::State& state)
{
    CNoisyEditor editor;
    editor.SetTimeSpan(static_cast<double>(state.range(0)));
    editor.Tick();
    editor.Repaint();
    editor.SavePicture("repaint-" + std::to_string(state.range(0)));
    for (auto _ : state)
        editor.Repaint();
}

// The opening span of 10 ms, and the whole second that the curves hold.
BENCHMARK(RepaintWithNoise)->Arg(10)->Arg(1000)->ArgName("time_span_ms")->Unit(benchmark::kMillisecond);

void TickWithNoise(benchmark::State& state)
{
    CNoisyEditor editor;
    editor.SetTimeSpan(static_cast<double>(state.range(0)));
    editor.Tick();
    editor.SetFrozen(state.range(1) != 0);
    for (int tick = 0; tick < 3; ++tick)
        editor.Tick();
    editor.SavePicture("tick-" + std::to_string(state.range(0)) + "-" + std::to_string(state.range(1)));
    for (auto _ : state)
        editor.Tick();
}

// The opening span, whose traces are smoothed; spans whose plain traces hold one to seven samples in each column; the
// whole second, with about seventy. Frozen, the display has nothing to draw, whatever the span.
BENCHMARK(TickWithNoise)
    ->Args({10, 0})
    ->Args({20, 0})
    ->Args({50, 0})
    ->Args({99, 0})
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->ArgNames({"time_span_ms", "frozen"})
    ->Unit(benchmark::kMillisecond);

/// A tick as a host's window thread runs it, after idling until the next refresh. Such a tick costs more than one of a
/// run back to back, which keeps what it touches close at hand: this is the measure of what a host pays a refresh.
void TickAtRefreshPace(benchmark::State& state)
{
    constexpr DWORD idleMilliseconds = 45;
    CNoisyEditor editor;
    editor.SetTimeSpan(static_cast<double>(state.range(0)));
    for (int tick = 0; tick < 4; ++tick)
        editor.Tick();
    editor.SavePicture("paced-" + std::to_string(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        Sleep(idleMilliseconds);
        state.ResumeTiming();
        editor.Tick();
    }
}

BENCHMARK(TickAtRefreshPace)->Arg(10)->Arg(100)->Arg(1000)->ArgName("time_span_ms")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace PluginsFilters
