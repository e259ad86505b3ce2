#include "graphics/surfaces/Region.h"
#include "math/tables/Histogram.h"
#include "support/graphics/Canvas.h"
#include "support/widgets/PlotSources.h"
#include "widgets/plots/colors/GUISurfaceColorMap.h"
#include "widgets/plots/curves/GUICurveViewer.h"
#include "widgets/plots/scales/GUICurveGridViewer.h"
#include "widgets/plots/scales/GUICurveRuler.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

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

/// What a histogram beside a scope costs at each refresh of the display, as the oscilloscope publishes it from a second
/// of full-scale noise: a new copy of the curve, the parts that the bars ask to repaint, and the paint of those. The
/// bars run downwards, one for each row. With fresh noise most of them move by a pixel or so at every refresh; with
/// a second of noise played over and over, as the product's benchmarks do, the curve comes anew but none moves.
void HistogramRefresh(benchmark::State& state)
{
    const bool freshNoise = state.range(0) != 0;
    constexpr int sampleRate = 44100;
    constexpr int refreshes = 20;
    constexpr int refreshFrames = sampleRate / refreshes;
    Math::THistogram<Math::CScaledLUTFunction::Table> histogram;
    histogram.scaled.bins.table = Math::CScaledLUTFunction::Table(151, nullptr, -1, 1);
    histogram.length = std::min(histogram.SetWindowSize(sampleRate), sampleRate);
    std::minstd_rand random;
    std::uniform_real_distribution<float> noise(-1, 1);
    std::vector<float> samples(refreshFrames);
    std::vector<Math::CScaledLUTFunction> published;
    for (int refresh = 0; refresh < 2 * refreshes; ++refresh)
    {
        for (float& sample : samples)
            sample = noise(random);
        histogram.AddValues(samples);
        histogram.UpdateScale();
        if (refresh >= refreshes)
            published.push_back(histogram.scaled);
    }

    Objects::CCaptureCurve curve;
    curve.GetInfo().GetXInfo() = RealInfo(-1, 1);
    curve.GetInfo().GetYInfo() = RealInfo(0, 1);
    curve.SetValue(published.back().product);
    CGUICurveViewer graph(curve);
    graph.GetViewer().SetVertical(true);
    graph.GetViewer().GetXConfig().SetReverse(true);
    graph.SetSize({56, 331});
    CCurveGraphics& graphics = graph.GetGraphics();
    graphics.SetGraphStyle(CCurveGraphics::EGraphStyle::Bargraph);
    graphics.SetColor(traceColor);

    std::vector<Core::C2DRectangle> asked;
    const Core::CCallbackHelper subscription =
        graphics.GetRedrawEvents().Subscribe([&asked](const Core::C2DRectangle& area) { asked.push_back(area); });
    CCanvas canvas(graph.GetSize());
    std::size_t next = 0;
    std::size_t parts = 0;
    for (auto _ : state)
    {
        curve.SetValue(published[next].product);
        if (freshNoise)
            next = (next + 1) % published.size();
        for (const Core::C2DRectangle& area : asked)
        {
            const Graphics::CScopedSurfaceState clipped(*canvas);
            canvas->IntersectClip(area);
            const Graphics::CSimple2DRegion region(area);
            graphics.Draw(*canvas, &region);
        }
        parts += asked.size();
        asked.clear();
    }
    state.counters["parts"] = benchmark::Counter(static_cast<double>(parts), benchmark::Counter::kAvgIterations);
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
BENCHMARK(HistogramRefresh)->Arg(0)->Arg(1)->ArgName("fresh_noise")->Unit(benchmark::kMicrosecond);
BENCHMARK(Grid)->Unit(benchmark::kMillisecond);
BENCHMARK(Ruler)->Unit(benchmark::kMillisecond);
BENCHMARK(ColorMap)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Nuvrel::DataModel::GUIWidgets
