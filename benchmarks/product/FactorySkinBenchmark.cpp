// What a frame of the factory skin costs: the whole editor repainted while both channels carry full-scale noise,
// which is the most a trace can cost, since it then crosses the screen at every sample.

#include "editor/AudioPluginSkinGUI.h"
#include "support/SkinEngine/ModelLoadingFixture.h"
#include "support/dsp/Signals.h"
#include "support/gui/MessagePump.h"
#include "support/gui/TestWindow.h"
#include "support/product/FactoryInstance.h"

#include <benchmark/benchmark.h>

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

        const int frames = static_cast<int>(CTestInstance::SampleRate / 10);
        for (int block = 0; block < 12; ++block)
        {
            CAudioBuffer buffer({Noise(frames, 2 * block + 1), Noise(frames, 2 * block + 2)});
            product.instance.Process(buffer);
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

    /// Draws every trace, histogram, grid and scale again, and paints the window now. A change of the amplitude zoom
    /// too small to move a pixel makes all of them draw anew, as new curves would make the traces do.
    void Repaint()
    {
        AppEngine::ICaptureParam& gain = GetSkinParam("gain");
        gain.SetValue(gain.GetValue() == 1 ? 1.000001 : 1);
        RedrawWindow(host.GetHandle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }

private:
    AppEngine::ICaptureParam& GetSkinParam(const char* id)
    {
        return GetModelObject<AppEngine::ICaptureParam>(GetEditor().GetSkinWindow().GetSkinUI().GetSkinModel(), id);
    }

    CFactoryInstance product;
    const CTestWindow host{{940, 540}};
};

void RepaintWithNoise(benchmark::State& state)
{
    CNoisyEditor editor;
    editor.SetTimeSpan(static_cast<double>(state.range(0)));
    for (auto _ : state)
        editor.Repaint();
}

// The opening span of 10 ms, and the whole second that the curves hold.
BENCHMARK(RepaintWithNoise)->Arg(10)->Arg(1000)->ArgName("time_span_ms")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace PluginsFilters
