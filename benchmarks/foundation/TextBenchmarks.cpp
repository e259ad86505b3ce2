/*
 * Times appending to a string, and turning a number and a block of bytes into text and back, with
 * the results kept from being optimized away.
 */
#include "foundation/text/BinaryCodecs.h"
#include "foundation/text/NumberText.h"

#include <benchmark/benchmark.h>

namespace Nuvrel::Core
{
namespace
{
/// The time per character must not depend on the length.
void AppendCharacters(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Starts empty each time, so the growth of the string is timed from its first character.
        CCharString text;
        for (std::int64_t length = 0; length < state.range(0); ++length)
            text += 'x';
        benchmark::DoNotOptimize(text.GetCString());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AppendCharacters)->Arg(1 << 10)->Arg(1 << 20);

void RealRoundTrip(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadReal(RealToString(0.7071067811865476)));
}
BENCHMARK(RealRoundTrip);

void Base64RoundTrip(benchmark::State& state)
{
    constexpr int size = 1 << 16;
    const std::vector<unsigned char> bytes(size, 0xA5);
    for (auto _ : state)
        benchmark::DoNotOptimize(Base64Decode(Base64Encode(bytes.data(), size)));
    // Counts the 65536 input bytes once per iteration, though each is both encoded and decoded.
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(Base64RoundTrip);
} // namespace
} // namespace Nuvrel::Core
