#include "filters/mixer/StereoCorvelMixer.h"
#include "support/dsp/Signals.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace Nuvrel::Testing;

/// After a burst the filters decay through the subnormal range, which must not cost more than a signal does.
void MixerBlock(benchmark::State& state, bool silent)
{
    constexpr int frames = 512;
    CAudioBuffer noise({Noise(frames), Noise(frames, 2)});
    CAudioBuffer zeros(2, frames);
    CAudioBuffer outputs(2, frames);
    PluginsFilters::CStereoCorvelMixer mixer;
    mixer.Initialize(44100, {.resetToDefaults = true});
    mixer.Process({&noise.GetStreams(), &outputs.GetStreams(), frames});

    const Nuvrel::Audio::DSP::FilterBlock block{&(silent ? zeros : noise).GetStreams(), &outputs.GetStreams(), frames};
    for (auto _ : state)
        mixer.Process(block);
    state.SetItemsProcessed(state.iterations() * frames);
}

BENCHMARK_CAPTURE(MixerBlock, Noise, false);
BENCHMARK_CAPTURE(MixerBlock, SilenceAfterABurst, true);

} // namespace
