#include "math/swept/SweptValues.h"
#include "math/tables/CircularLUTFunction.h"
#include "math/tables/Histogram.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace Nuvrel::Math
{
namespace
{
using CCapture = TCircularLUTFunction<Core::TSplineTable<float>>;
using CHistogram = THistogram<Core::TNearestTable<float>>;

constexpr int SampleRate = 44100;
constexpr int SamplesPerRefresh = SampleRate / 50;
constexpr int BinsCount = 151;
constexpr int PlotWidth = 800;

float Tone(float seconds)
{
    constexpr float radiansPerSecond = 6283;
    return std::sin(radiansPerSecond * seconds);
}

/// The samples that arrive between two refreshes of the display.
std::array<float, SamplesPerRefresh> MakeBlock()
{
    std::array<float, SamplesPerRefresh> block{};
    for (int index = 0; index < SamplesPerRefresh; ++index)
    {
        block[index] = Tone(static_cast<float>(index) / SampleRate);
    }
    return block;
}

CHistogram MakeHistogram(int length)
{
    CHistogram histogram;
    histogram.scaled.bins.table = Core::TNearestTable<float>(BinsCount, nullptr, -1, 1);
    histogram.SetWindowSize(length);
    histogram.length = length;
    return histogram;
}

/// Evaluates a curve across the last second, as a plot does.
void Plot(benchmark::State& state, const IFunction& curve)
{
    for (auto _ : state)
    {
        for (int column = 0; column < PlotWidth; ++column)
        {
            benchmark::DoNotOptimize(curve.GetValue(-static_cast<double>(column) / PlotWidth));
        }
    }
    state.SetItemsProcessed(state.iterations() * PlotWidth);
}

template <class Curve>
void PlotTable(benchmark::State& state)
{
    Plot(state, Curve(SampleRate, Tone, -1, 0));
}
BENCHMARK(PlotTable<TLUTFunction<Core::TNearestTable<float>>>);
BENCHMARK(PlotTable<TLUTFunction<Core::TLinearTable<float>>>);
BENCHMARK(PlotTable<TLUTFunction<Core::TSplineTable<float>>>);
BENCHMARK(PlotTable<CCapture>);

/// Reads a second of noise at every sample, as a plot of one position for each captured sample does: in the flow
/// view, which hides nothing, or in a triggered view that hides the quarter of the ring after the crossing.
void ReadEverySample(benchmark::State& state)
{
    constexpr int count = 48000;
    CCapture capture(count, nullptr, -1, 0);
    std::mt19937 random(1);
    std::uniform_real_distribution<float> noise(-1, 1);
    for (int sample = 0; sample < count + count / 20; ++sample)
    {
        capture.Write(noise(random));
    }
    const bool triggered = state.range(0) != 0;
    capture.offset = capture.limit = triggered ? (capture.currentIndex + 3 * count / 4) % count : capture.currentIndex;

    // The ring spreads its samples over [-1, 0], the oldest at -1 and the newest at 0, so a step of 1 / (count - 1)
    // lands on each of them.
    std::vector<double> arguments(count);
    for (int index = 0; index < count; ++index)
    {
        arguments[index] = -1 + static_cast<double>(index) / (count - 1);
    }
    std::vector<double> values(arguments.size());
    for (auto _ : state)
    {
        std::ranges::copy(arguments, values.begin());
        capture.GetValues(values);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(ReadEverySample)->Arg(0)->Arg(1)->ArgName("triggered");

void PlotSweptValues(benchmark::State& state)
{
    const auto count = static_cast<int>(state.range(0));
    CSweptValues history;
    history.SetPointsCount(count);
    for (int index = 0; index < count; ++index)
    {
        history.AddValue(static_cast<double>(index) / (count - 1), index);
    }
    Plot(state, history);
}
BENCHMARK(PlotSweptValues)->Arg(64)->Arg(65536);

void CaptureAndCount(benchmark::State& state)
{
    const auto length = static_cast<int>(state.range(0));
    const auto block = MakeBlock();
    CCapture capture(length, nullptr, -1, 0);
    CHistogram histogram = MakeHistogram(length);
    for (auto _ : state)
    {
        capture.Write(block);
        histogram.AddValues(block);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SamplesPerRefresh);
}
BENCHMARK(CaptureAndCount)->Arg(1000)->Arg(SampleRate)->Arg(192000);

/// The histogram alone, fed one value at a time.
void CountOneByOne(benchmark::State& state)
{
    const auto block = MakeBlock();
    CHistogram histogram = MakeHistogram(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        for (const float value : block)
        {
            histogram.AddValue(value);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * SamplesPerRefresh);
}
BENCHMARK(CountOneByOne)->Arg(1000)->Arg(SampleRate)->Arg(192000);

void ScaleAndPublishHistogram(benchmark::State& state)
{
    CHistogram histogram = MakeHistogram(SampleRate);
    CScaledLUTFunction published;
    for (auto _ : state)
    {
        histogram.UpdateScale();
        published = histogram.scaled;
    }
}
BENCHMARK(ScaleAndPublishHistogram);

void FindTriggerWithoutCrossing(benchmark::State& state)
{
    CCapture capture(static_cast<int>(state.range(0)), nullptr, -1, 0);
    for (auto _ : state)
    {
        capture.FindTrigger(0.5, ETriggerDirection::Up);
    }
}
BENCHMARK(FindTriggerWithoutCrossing)->Arg(SampleRate)->Arg(4 * SampleRate);

/// The argument is the count of samples written since the last refresh; a whole second forces a full copy.
void SkipAndPublishCapture(benchmark::State& state)
{
    CCapture capture(SampleRate, nullptr, -1, 0);
    CCapture published;
    for (auto _ : state)
    {
        capture.WriteZeros(static_cast<int>(state.range(0)));
        published.CatchUpWith(capture);
    }
}
BENCHMARK(SkipAndPublishCapture)->Arg(SamplesPerRefresh)->Arg(SampleRate);
} // namespace
} // namespace Nuvrel::Math
