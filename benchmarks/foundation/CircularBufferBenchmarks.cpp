#include "foundation/containers/CircularBuffer.h"

#include <benchmark/benchmark.h>

namespace Nuvrel::Core
{
namespace
{
/// One sample through a delay line. The time must not depend on the size of the ring.
void DelayOneSample(benchmark::State& state)
{
    const auto size = static_cast<int>(state.range(0));
    TCircularBuffer<float> ring(size);
    for (auto _ : state)
    {
        ring.Push(1.0f);
        benchmark::DoNotOptimize(ring.GetDelayed(size / 2));
    }
}
BENCHMARK(DelayOneSample)->Arg(1 << 6)->Arg(1 << 16);
} // namespace
} // namespace Nuvrel::Core
