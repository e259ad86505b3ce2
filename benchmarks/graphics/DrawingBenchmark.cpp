#include "foundation/system/windows/ComApartment.h"
#include "graphics/drawers/ImageGraphics.h"
#include "graphics/images/GraphicResourcesManager.h"
#include "graphics/surfaces/Offscreen.h"
#include "graphics/text/LineInk.h"
#include "graphics/text/SharedFont.h"
#include "support/foundation/TempFolder.h"
#include "support/graphics/Canvas.h"
#include "support/graphics/PeakMemory.h"
#include "support/graphics/PictureFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace Nuvrel::Graphics
{

namespace
{

using namespace Testing;

constexpr C2DSize viewSize(800, 400);
constexpr int waveformPoints = 20000;
constexpr ARGB translucent = 0x80402010;
/// The editor's window buffer, and the plot of its waveforms in it.
constexpr C2DSize editorWindow(916, 517);
constexpr C2DRectangle editorPlot(64, 54, 700, 331);

/// A tone that fills the view, at a few pixels for each segment.
template <class Point>
std::vector<Point> CreateWaveform()
{
    using Number = decltype(Point::x);
    constexpr double radiansPerPoint = 0.03;
    std::vector<Point> points;
    for (int index = 0; index < waveformPoints; ++index)
    {
        const double x = static_cast<double>(index) * viewSize.width / waveformPoints;
        const double y = viewSize.height * (1.0 + std::sin(index * radiansPerPoint)) / 2;
        points.emplace_back(static_cast<Number>(x), static_cast<Number>(y));
    }
    return points;
}

template <class Point>
void DrawWaveform(benchmark::State& state, IDrawSurface& surface)
{
    const std::vector<Point> points = CreateWaveform<Point>();
    surface.SetColor(ToColor(translucent));
    for (auto _ : state)
    {
        surface.DrawPolyline(points);
    }
    state.SetItemsProcessed(state.iterations() * (waveformPoints - 1));
}

template <class Point>
void WaveformInMemory(benchmark::State& state)
{
    CCanvas canvas(viewSize);
    DrawWaveform<Point>(state, *canvas);
}

template <class Point>
void WaveformThroughGdi(benchmark::State& state)
{
    CDDBOffscreen offscreen(viewSize);
    DrawWaveform<Point>(state, *offscreen.CreateDrawSurface());
}

/// Full-scale noise on a plot inside a window's buffer: steep lines that cross most of the plot, `samples` of them.
/// Also tells the time for each row between the ends of the steep lines, which a smoothed line blends a pair at a time.
void DrawNoiseTrace(benchmark::State& state, int samples)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<float> level(0, editorPlot.height - 1);
    std::vector<C2DFloatPoint> points;
    double rows = 0;
    for (int index = 0; index < samples; ++index)
    {
        points.emplace_back(static_cast<float>(index) * (editorPlot.width - 1) / (samples - 1), level(random));
        if (index > 0 &&
            std::abs(points[index].y - points[index - 1].y) > std::abs(points[index].x - points[index - 1].x))
        {
            const auto [low, high] = std::minmax(points[index].y, points[index - 1].y);
            rows += std::max(std::lround(high) - std::lround(low) - 1, 0L);
        }
    }
    state.counters["row"] =
        benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);

    CCanvas canvas(editorWindow, 0xFF101418);
    canvas->IntersectClip(editorPlot);
    canvas->OffsetOrigin({editorPlot.x, editorPlot.y});
    canvas->SetColor(ToColor(translucent));
    for (auto _ : state)
    {
        canvas->DrawPolyline(points);
    }
    state.SetItemsProcessed(state.iterations() * (samples - 1));
}

/// As a short time span shows it: a sample every pixel or two.
void NoiseTraceInMemory(benchmark::State& state)
{
    DrawNoiseTrace(state, 441);
}

/// As the longest span with smoothed traces shows it: seven samples to a pixel, whose lines cover each other.
void DenseNoiseTraceInMemory(benchmark::State& state)
{
    DrawNoiseTrace(state, 4752);
}

/// As a span of 50 ms shows it: three or four samples to a pixel.
void HalfDenseNoiseTraceInMemory(benchmark::State& state)
{
    DrawNoiseTrace(state, 2400);
}

/// A level histogram beside the plot: a bar of whole pixels for each row, from the left edge.
void HistogramBarsInMemory(benchmark::State& state)
{
    constexpr C2DSize windowSize(916, 517);
    constexpr C2DRectangle histogram(780, 54, 56, 331);
    std::mt19937 random(5);
    std::uniform_int_distribution<int> length(0, histogram.width);
    std::vector<C2DPoint> ends;
    for (int row = 0; row < histogram.height; ++row)
    {
        ends.insert(ends.end(), {C2DPoint(0, row), C2DPoint(length(random), row)});
    }

    CCanvas canvas(windowSize, 0xFF101418);
    canvas->IntersectClip(histogram);
    canvas->OffsetOrigin({histogram.x, histogram.y});
    canvas->SetColor(ToColor(translucent));
    for (auto _ : state)
    {
        canvas->DrawLines(std::span<const C2DPoint>(ends));
    }
    state.SetItemsProcessed(state.iterations() * histogram.height);
}

/// A dense trace as a curve folds it: for each column a whole-pixel line from its least to its greatest row, and a
/// join to the next column, in one call.
void DenseColumnsInMemory(benchmark::State& state)
{
    constexpr C2DSize windowSize(916, 517);
    constexpr C2DRectangle plot(40, 54, 700, 331);
    std::mt19937 random(9);
    std::uniform_int_distribution<int> row(0, plot.height - 1);
    std::vector<C2DPoint> ends;
    int last = row(random);
    for (int column = 0; column < plot.width; ++column)
    {
        const auto [low, high] = std::minmax(row(random), row(random));
        ends.insert(ends.end(),
                    {C2DPoint(column, last), C2DPoint(column, low), C2DPoint(column, low), C2DPoint(column, high)});
        last = high;
    }

    CCanvas canvas(windowSize, 0xFF101418);
    canvas->IntersectClip(plot);
    canvas->OffsetOrigin({plot.x, plot.y});
    canvas->SetColor(ToColor(translucent));
    for (auto _ : state)
    {
        canvas->DrawLines(std::span<const C2DPoint>(ends));
    }
    state.SetItemsProcessed(state.iterations() * plot.width);
}

/// Both channels of full-scale noise over the whole second, as a curve folds them: 69 samples to a column, so that
/// each column's line covers nearly all of the plot, and the joins cover again what the lines beside them set.
void FoldedNoiseInMemory(benchmark::State& state)
{
    constexpr int samplesPerColumn = 69;
    std::mt19937 random(4);
    std::uniform_int_distribution<int> row(0, editorPlot.height - 1);
    std::vector<C2DPoint> channels[2];
    for (std::vector<C2DPoint>& ends : channels)
    {
        C2DPoint previous;
        for (int column = 0; column < editorPlot.width; ++column)
        {
            const int first = row(random);
            int low = first;
            int high = first;
            int last = first;
            for (int sample = 1; sample < samplesPerColumn; ++sample)
            {
                last = row(random);
                low = std::min(low, last);
                high = std::max(high, last);
            }
            if (column > 0)
                ends.insert(ends.end(), {previous, C2DPoint(column, first)});
            ends.insert(ends.end(), {C2DPoint(column, low), C2DPoint(column, high)});
            previous = C2DPoint(column, last);
        }
    }

    CCanvas canvas(editorWindow, 0xFF101418);
    canvas->IntersectClip(editorPlot);
    canvas->OffsetOrigin({editorPlot.x, editorPlot.y});
    for (auto _ : state)
    {
        for (const std::vector<C2DPoint>& ends : channels)
        {
            canvas->SetColor(ToColor(&ends == &channels[0] ? translucent : 0xFF20A0F0));
            canvas->DrawLines(std::span<const C2DPoint>(ends));
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * editorPlot.width);
}

/// A frame of the plot as a display draws it at a refresh: its background copied, then both channels of full-scale
/// noise, smoothed as a short span shows them (`folded` 0) or as the whole second folds them (`folded` 1). Between
/// frames it idles for `idle` ms: after the idle of a refresh, what a frame touches has left the caches, and a frame
/// then costs several times what one right after another does.
void NoiseFrame(benchmark::State& state)
{
    const bool folded = state.range(0) != 0;
    const auto idle = static_cast<DWORD>(state.range(1));
    constexpr int smoothedSamples = 441;
    constexpr int samplesPerColumn = 69;
    constexpr std::uint32_t background = 0xFF101418;
    std::mt19937 random(6);
    std::uniform_real_distribution<float> level(0, editorPlot.height - 1);
    std::vector<C2DFloatPoint> smoothed[2];
    std::vector<C2DPoint> columns[2];
    for (int channel = 0; channel < 2; ++channel)
    {
        for (int index = 0; index < smoothedSamples; ++index)
        {
            smoothed[channel].emplace_back(static_cast<float>(index) * (editorPlot.width - 1) / (smoothedSamples - 1),
                                           level(random));
        }
        int last = 0;
        for (int column = 0; column < editorPlot.width; ++column)
        {
            const int first = static_cast<int>(level(random));
            if (column > 0)
                columns[channel].insert(columns[channel].end(), {C2DPoint(column - 1, last), C2DPoint(column, first)});
            int low = first;
            int high = first;
            last = first;
            for (int sample = 1; sample < samplesPerColumn; ++sample)
            {
                last = static_cast<int>(level(random));
                low = std::min(low, last);
                high = std::max(high, last);
            }
            columns[channel].insert(columns[channel].end(), {C2DPoint(column, low), C2DPoint(column, high)});
        }
    }

    CCanvas canvas(editorWindow, background);
    // The display's background is a stretched picture, copied from the bitmap that the stretch made.
    const auto backdrop = CPicture(editorPlot.GetSize(), background).CreateBitmap();
    canvas->IntersectClip(editorPlot);
    canvas->OffsetOrigin({editorPlot.x, editorPlot.y});
    for (auto _ : state)
    {
        if (idle > 0)
        {
            state.PauseTiming();
            Sleep(idle);
            state.ResumeTiming();
        }
        canvas->DrawBitmap(*backdrop, C2DPoint(), C2DPoint(), editorPlot.GetSize());
        for (int channel = 0; channel < 2; ++channel)
        {
            canvas->SetColor(ToColor(channel == 0 ? translucent : 0xFF20A0F0));
            if (folded)
                canvas->DrawLines(std::span<const C2DPoint>(columns[channel]));
            else
                canvas->DrawPolyline(std::span<const C2DFloatPoint>(smoothed[channel]));
        }
    }
}

void StretchedPicture(benchmark::State& state, bool resizeEachTime)
{
    const System::CComApartment com;
    CCanvas canvas(viewSize);
    CImageGraphics graphics;
    graphics.SetImage(*CPicture({64, 64}, translucent).CreateImage());
    graphics.SetFillMode(EFillMode::Stretch);
    int shrink = 0;
    for (auto _ : state)
    {
        shrink = resizeEachTime ? 1 - shrink : 0;
        graphics.SetSize({viewSize.width - shrink, viewSize.height});
        graphics.Draw(*canvas, nullptr);
    }
}

void LoadPicture(benchmark::State& state, bool cached)
{
    const CTempFolder folder;
    const std::string path(folder.Write("picture.png", EncodePNG(CPicture(viewSize, translucent))));
    CGraphicResourcesManager manager;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(manager.LoadImage(path.c_str()));
        if (!cached)
        {
            manager.Clear(true);
        }
    }
}

void SharedFontHandle(benchmark::State& state)
{
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(GetDefaultGUIFont().Clone()->GetHandle());
    }
}

/// What every window-less widget pays around its drawing: its clip narrowed within a saved state.
void SavedState(benchmark::State& state)
{
    CCanvas canvas(viewSize);
    for (auto _ : state)
    {
        const CScopedSurfaceState saved(*canvas);
        canvas->IntersectClip(editorPlot);
    }
}

void LabelWithAlpha(benchmark::State& state)
{
    CCanvas canvas(viewSize);
    canvas->SetFont(GetDefaultGUIFont());
    canvas->SetTransparent(true);
    for (auto _ : state)
    {
        canvas->DrawText("-12.5 dB", C2DPoint());
    }
}

/// Measuring a new line by its ink, as a text without a width is measured: by its ends, and by drawing it whole as was
/// done before, alternately. Each round measures a line that the last did not end or begin with, so that nothing is
/// known of its ends; what a font's glyphs advance is learnt in the first round. The counters give the milliseconds
/// of each way and what each raised the peak of the process's memory by: the ends first, as the peak only rises.
void LineInk(benchmark::State& state)
{
    const auto length = static_cast<std::size_t>(state.range(0));
    constexpr std::string_view words = "Time 10.00 ms, Gain x1.7 (Delay) 300 Hz; wWfj AVAV - ";
    std::string line(length, ' ');
    for (std::size_t index = 0; index < length; ++index)
    {
        line[index] = words[index % words.size()];
    }
    CCanvas canvas({2, 2});
    canvas->SetFont(GetDefaultGUIFont());
    using CClock = std::chrono::steady_clock;
    CClock::duration spent[2]{};
    double peakMegabytes[2]{};
    int round = 0;
    for (auto _ : state)
    {
        line.front() = static_cast<char>('A' + round % 26);
        line.back() = static_cast<char>('a' + round / 26 % 26);
        for (const bool whole : {round % 2 == 1, round % 2 == 0})
        {
            const std::int64_t peakBefore = GetPeakWorkingSet();
            const auto start = CClock::now();
            benchmark::DoNotOptimize(whole ? DrawWholeLineToFindInk(canvas->GetHDC(), line)
                                           : FindLineInk(canvas->GetHDC(), line));
            spent[whole] += CClock::now() - start;
            peakMegabytes[whole] += static_cast<double>(GetPeakWorkingSet() - peakBefore) / (1 << 20);
        }
        ++round;
    }
    const auto milliseconds = [&](bool whole) {
        return std::chrono::duration<double, std::milli>(spent[whole]).count() / std::max(round, 1);
    };
    state.counters["ends_ms"] = milliseconds(false);
    state.counters["whole_ms"] = milliseconds(true);
    state.counters["ends_peak_mb"] = peakMegabytes[false];
    state.counters["whole_peak_mb"] = peakMegabytes[true];
}

BENCHMARK(WaveformInMemory<C2DFloatPoint>)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaveformThroughGdi<C2DFloatPoint>)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaveformInMemory<C2DPoint>)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaveformThroughGdi<C2DPoint>)->Unit(benchmark::kMicrosecond);
BENCHMARK(NoiseTraceInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(DenseNoiseTraceInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(HalfDenseNoiseTraceInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(HistogramBarsInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(DenseColumnsInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(FoldedNoiseInMemory)->Unit(benchmark::kMicrosecond);
// Right after one another, and at a host's pace, which a change that pays off back to back may not.
BENCHMARK(NoiseFrame)->ArgsProduct({{0, 1}, {0}})->ArgNames({"folded", "idle_ms"})->Unit(benchmark::kMicrosecond);
BENCHMARK(NoiseFrame)
    ->ArgsProduct({{0, 1}, {45}})
    ->ArgNames({"folded", "idle_ms"})
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StretchedPicture, steady, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StretchedPicture, resized, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(LoadPicture, cached, true);
BENCHMARK_CAPTURE(LoadPicture, decoded, false);
BENCHMARK(SharedFontHandle);
BENCHMARK(LabelWithAlpha);
BENCHMARK(SavedState);
BENCHMARK(LineInk)->Arg(100'000)->Arg(1'000'000)->ArgName("letters")->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

} // namespace Nuvrel::Graphics
