/*
 * Times a real transform on a buffer of doubles at three sizes, reported as samples per second.
 */
#include "dsp/algorithms/FFT.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

void RealTransform(benchmark::State& state)
{
    TFFT<double> fft;
    fft.SetCount(static_cast<int>(state.range(0)));
    std::vector<double> frame(fft.GetCount());
    for (auto _ : state)
    {
        // Refilling gives each pass the same input instead of what the last transform left in the
        // buffer; the fill is therefore timed too.
        std::ranges::fill(frame, 0.25);
        fft.TransformReal(frame.data());
        benchmark::DoNotOptimize(frame.data());
    }
    state.SetItemsProcessed(state.iterations() * fft.GetCount());
}
BENCHMARK(RealTransform)->Arg(256)->Arg(2048)->Arg(16384);

} // namespace
} // namespace Nuvrel::Audio::DSP::Algorithm
