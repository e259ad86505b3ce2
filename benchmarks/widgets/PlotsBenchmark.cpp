#include "support/graphics/Canvas.h"
#include "support/widgets/PlotSources.h"
#include "widgets/plots/colors/GUISurfaceColorMap.h"
#include "widgets/plots/curves/GUICurveViewer.h"
#include "widgets/plots/scales/GUICurveGridViewer.h"
#include "widgets/plots/scales/GUICurveRuler.h"

#include <benchmark/benchmark.h>

#include <random>

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

using namespace Testing;

constexpr Core::C2DSize plotSize(800, 300);
constexpr Graphics::CRGBColor traceColor(80, 200, 255);
constexpr int gridSteps = 11;

/// The worst that a graph can be asked to draw: on average, each line crosses a third of the plot.
auto FullScaleNoise()
{
    return [random = std::minstd_rand()](double) mutable { return std::uniform_real_distribution(-1.0, 1.0)(random); };
}

void Paint(benchmark::State& state, GUI::ILightWidget& plot)
{
    plot.SetSize(plotSize);
    CCanvas canvas(plotSize);
    for (auto _ : state)
        plot.GetGraphics().Draw(*canvas, nullptr);
}

void PaintAntiAliased(benchmark::State& state, CGUICurveViewer& graph)
{
    graph.GetGraphics().SetColor(traceColor);
    graph.GetGraphics().SetAntiAlias(true);
    Paint(state, graph);
}

/// The whole second, with so many positions for each pixel.
void WaveformAtSampleRate(benchmark::State& state, const std::function<double(double)>& signal)
{
    const CTestWaveform waveform(signal);
    CGUICurveViewer graph(waveform);
    graph.GetGraphics().SetSampleRate(static_cast<float>(state.range(0)));
    PaintAntiAliased(state, graph);
}

/// With a position for each sample in view.
void WaveformAtZoom(benchmark::State& state, const std::function<double(double)>& signal)
{
    const CTestWaveform waveform(signal);
    CGUICurveViewer graph(waveform);
    graph.GetViewer().GetXConfig().SetPositionsCount(CTestWaveform::sampleRate);
    graph.GetViewer().GetXConfig().SetZoom(static_cast<double>(state.range(0)));
    PaintAntiAliased(state, graph);
}

/// The whole second with a position for each sample, in whole pixels, as a scope draws its slow spans: many samples
/// share each column.
void WaveformInWholePixels(benchmark::State& state, const std::function<double(double)>& signal)
{
    const CTestWaveform waveform(signal);
    CGUICurveViewer graph(waveform);
    graph.GetViewer().GetXConfig().SetPositionsCount(CTestWaveform::sampleRate);
    graph.GetGraphics().SetColor(traceColor);
    Paint(state, graph);
}

/// The whole second, at so many positions: 192000 is a position for each sample at the highest rate that hosts use.
/// The test waveform holds 44100 samples, so past that the positions fall between them.
void WaveformWithPositions(benchmark::State& state, const std::function<double(double)>& signal)
{
    const CTestWaveform waveform(signal);
    CGUICurveViewer graph(waveform);
    graph.GetViewer().GetXConfig().SetPositionsCount(static_cast<double>(state.range(0)));
    PaintAntiAliased(state, graph);
}

void Bargraph(benchmark::State& state)
{
    const CTestWaveform waveform(FullScaleNoise());
    CGUICurveViewer graph(waveform);
    graph.GetGraphics().SetGraphStyle(CCurveGraphics::EGraphStyle::Bargraph);
    PaintAntiAliased(state, graph);
}

void Grid(benchmark::State& state)
{
    const CTestCurve curve;
    CGUICurveGridViewer grid(curve);
    grid.GetViewer().GetXConfig().SetPositionsCount(gridSteps);
    grid.GetViewer().GetYConfig().SetPositionsCount(gridSteps);
    grid.GetGraphics().SetXSubdivCount(4);
    Paint(state, grid);
}

void Ruler(benchmark::State& state)
{
    const CTestCurve curve;
    CGUIXCurveRuler ruler(curve);
    ruler.GetViewer().GetXConfig().SetPositionsCount(gridSteps);
    Paint(state, ruler);
}

void ColorMap(benchmark::State& state)
{
    const CTestSurface surface(std::multiplies{});
    CGUISurfaceColorMap map(surface);
    Paint(state, map);
}

BENCHMARK_CAPTURE(WaveformAtSampleRate, Tone, Tone(1000))->Arg(1)->Arg(56)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WaveformAtZoom, Silence, Tone(0))->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WaveformAtZoom, Noise, FullScaleNoise())->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WaveformInWholePixels, Noise, FullScaleNoise())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WaveformWithPositions, Noise, FullScaleNoise())->Arg(192000)->Unit(benchmark::kMillisecond);
BENCHMARK(Bargraph)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid)->Unit(benchmark::kMillisecond);
BENCHMARK(Ruler)->Unit(benchmark::kMillisecond);
BENCHMARK(ColorMap)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Nuvrel::DataModel::GUIWidgets
