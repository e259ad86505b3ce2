/*
 * Times the product's filter together with its bypass manager and the periodic refresh of its
 * output data. CStack owns all of these: it is built with default settings, may then be adjusted
 * through SetParam, and runs a refresh after a block when one is due. Compare configures a stack
 * and hands its processing to CompareWithBareLoop, while IdleStack times silence on its own,
 * without that comparison.
 */
#include "dsp/frame/FilterBypassManager.h"
#include "dsp/streams/AudioStreams.h"
#include "filters/PluginFilter.h"
#include "filters/oscilloscope/OscilloscopeInfo.h"
#include "support/BareLoop.h"

#include <benchmark/benchmark.h>

namespace PluginsFilters
{
namespace
{
using namespace Nuvrel::Audio::DSP;

constexpr double RefreshRate = 50;
constexpr int StereoModeParam = 0;
constexpr int FirstScopeParam = 1;
constexpr double TriggerView = 2;

/// The filter of the product behind its bypass manager, refreshed as the plug-in does it.
class CStack
{
public:
    explicit CStack(int sampleRate) : filter(CreatePluginFilter())
    {
        filter->GetOutputDataSync()->SetRefreshRate(RefreshRate);
        filter->Initialize(sampleRate, {.resetToDefaults = true});
        bypass.Initialize(*filter, sampleRate, UnknownBlockSize);
        properties.SetDefaults(*filter);
    }

    void SetParam(int index, double value)
    {
        // The stack keeps the full set of properties and passes all of it on each time, so a
        // second call leaves the value set by the first in force.
        properties.GetParamsValues().SetValue(index, value);
        filter->SetProperties(properties);
    }

    void Process(float* interleaved, int count)
    {
        // Both channels are views of the one interleaved buffer, with a step of 2. For 512 frames
        // the first covers elements 0, 2 up to 1022 and the second 1, 3 up to 1023, so nothing is
        // copied.
        CAudioStream channels[] = {{interleaved, 0, 2 * count, 2}, {interleaved, 1, 2 * count, 2}};
        const CAudioStreams inputs(2, channels);
        bypass.Process({&inputs, &noOutputs, count});
        RefreshIfDue();
    }

    void ProcessSilence(int count)
    {
        bypass.ProcessSilence({nullptr, &noOutputs, count});
        RefreshIfDue();
    }

private:
    void RefreshIfDue()
    {
        // A refresh is tied to the sync's count and not to the block size. At 50 refreshes a
        // second and 44100 Hz one falls due about every 882 frames, so many blocks of 64 pass
        // without the extra work.
        if (IOutputDataSync& sync = *filter->GetOutputDataSync(); sync.IsDue())
        {
            sync.ResetCount();
            filter->ComputeOutputs();
            filter->UpdateOutputData();
            // Nothing here reads the curves, so the change flags are cleared by hand; otherwise
            // they would still be set at the next refresh.
            ClearAllFlags(filter->GetOutputCurvesChanges());
        }
    }

    // Declared before the bypass manager, which is initialized with a reference to the filter, so
    // that the filter is destroyed after it.
    const std::unique_ptr<IFilter> filter;
    CFilterBypassManager bypass;
    CFilterProperties properties;
    CAudioStreams noOutputs;
};

void Compare(benchmark::State& state, void (*configure)(CStack&))
{
    const auto sampleRate = static_cast<int>(state.range(0));
    const auto blockSize = static_cast<int>(state.range(1));
    CStack stack(sampleRate);
    // Settings are applied before the comparison starts, so their cost stays out of the measured
    // time.
    configure(stack);
    Nuvrel::Testing::CompareWithBareLoop(state, sampleRate, blockSize,
                                         [&](float* block) { stack.Process(block, blockSize); });
}

void RatesAndBlocks(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"rate", "block"})->ArgsProduct({{44100, 192000}, {512, 64}});
}

/// The default settings. The aim is a ratio of at most 1.5, at 44100 Hz in blocks of 512.
void StackInStereo(benchmark::State& state)
{
    Compare(state, [](CStack&) {});
}
BENCHMARK(StackInStereo)->Apply(RatesAndBlocks);

void StackInMidSide(benchmark::State& state)
{
    Compare(state, [](CStack& stack) { stack.SetParam(StereoModeParam, 1); });
}
BENCHMARK(StackInMidSide)->Apply(RatesAndBlocks);

void StackWithDelayAndTrigger(benchmark::State& state)
{
    Compare(state, [](CStack& stack) {
        // Oscilloscope indexes count from the first scope parameter, which follows the stereo mode
        // at 0, hence the added offset.
        stack.SetParam(FirstScopeParam + OscilloscopeInfo::ViewMode, TriggerView);
        stack.SetParam(FirstScopeParam + OscilloscopeInfo::Delay, 100);
    });
}
BENCHMARK(StackWithDelayAndTrigger)->ArgNames({"rate", "block"})->Args({44100, 512});

/// The worst case of a refresh: a level that is never crossed has each one search both captures to the end.
void StackWithTriggerThatNeverFires(benchmark::State& state)
{
    Compare(state, [](CStack& stack) {
        stack.SetParam(FirstScopeParam + OscilloscopeInfo::ViewMode, TriggerView);
        stack.SetParam(FirstScopeParam + OscilloscopeInfo::TriggerValue, 1);
    });
}
BENCHMARK(StackWithTriggerThatNeverFires)->ArgNames({"rate", "block"})->Args({44100, 512});

void IdleStack(benchmark::State& state)
{
    constexpr int sampleRate = 44100;
    constexpr int blockSize = 512;
    CStack stack(sampleRate);
    // One second of silence goes through in a single call before timing, so that the loop does not
    // include the stack's first response to silence.
    stack.ProcessSilence(sampleRate);
    for (auto _ : state)
    {
        stack.ProcessSilence(blockSize);
    }
    state.SetItemsProcessed(state.iterations() * blockSize);
}
BENCHMARK(IdleStack);
} // namespace
} // namespace PluginsFilters
