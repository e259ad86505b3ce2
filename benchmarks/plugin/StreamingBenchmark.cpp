#include "support/foundation/AllocationCounter.h"
#include "support/plugin/TestInstance.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <future>

namespace Nuvrel::Audio::Plugin
{
namespace
{
using namespace Testing;

constexpr int blockLength = 64;

/// A filter with as many parameters as asked for.
class CManyParamsFilter final : public CProbeFilter
{
public:
    explicit CManyParamsFilter(int count) { Inputs<DataModel::ParamValue>().SetCount(count); }
};

/// A host's parameter, kept as simple as a host's would be. The audio thread reads a parameter through its virtual
/// functions, so with the test support's parameters the figures would be theirs.
class COptimisedParam final : public DataModel::TBaseCaptureObject<DataModel::ParamValue, System::CMTEventProvider>
{
public:
    explicit COptimisedParam(const DataModel::Objects::IConstParamInfo& info)
        : TCapturable(info), value(info.GetDefault())
    {
    }

    double GetValue() const override { return value.load(std::memory_order_relaxed); }
    void SetValue(double newValue) override
    {
        if (value.exchange(newValue) != newValue)
        {
            NotifyValueChanged();
        }
    }

private:
    std::atomic<double> value;
};

class COptimisedParams final : public TFactoryCollection<COptimisedParam, DataModel::Objects::ICaptureParam>
{
public:
    explicit COptimisedParams(const DSP::IParamsInfo& infos)
    {
        for (int index = 0; index < infos.GetCount(); ++index)
        {
            elements.emplace_back(*infos.GetItem(index));
        }
    }
};

/// Holds a lock on another thread for as long as it lives, like a reader that has been pre-empted.
class CStalledReader
{
public:
    explicit CStalledReader(Core::ILock& lock)
        : reader(std::async(std::launch::async, [this, &lock] {
              const Core::CAutoLock guard(lock);
              holding.set_value();
              released.get_future().wait();
          }))
    {
        holding.get_future().wait();
    }

    ~CStalledReader() { released.set_value(); }

private:
    std::promise<void> holding;
    std::promise<void> released;
    std::future<void> reader;
};

/// What a block pays to learn that none of the given number of parameters has changed.
void LookForChanges(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    CPluginSandbox sandbox;
    PluginDefinition definition = MakeTestDefinition();
    definition.filter = std::make_unique<CManyParamsFilter>(count);
    CAudioPluginInternals internals(std::move(definition), &sandbox.GetSettings());
    COptimisedParams params(internals.GetInputParamsInfo());
    THostParams<DataModel::Objects::IConstCaptureParam> outputParams(internals.GetOutputParamsInfo());
    internals.ConnectHost(params, outputParams, nullptr);
    internals.StartStreaming(CTestInstance::SampleRate, {});

    for ([[maybe_unused]] auto iteration : state)
    {
        benchmark::DoNotOptimize(internals.PrepareVariations(blockLength));
    }
    state.counters["per_param"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    internals.DisconnectHost();
}
BENCHMARK(LookForChanges)->Arg(2)->Arg(32)->Arg(512);

/// A short block with a moving parameter and a refresh: with the outputs free (0), and held by a reader (1).
void ProcessAndPublish(benchmark::State& state)
{
    CPluginSandbox sandbox;
    CTestInstance plugin(sandbox, MakeTestDefinition({.recording = false}));
    CAudioBuffer block(1, blockLength);
    plugin.internals.GetOutputDataSync().SetRefreshRate(0);
    plugin.Start();
    plugin.Process(block);

    std::optional<CStalledReader> reader;
    if (state.range(0) != 0)
    {
        reader.emplace(plugin.internals.GetOutputLock());
    }

    CHostParam& gain = plugin.params[CTestInstance::Gain];
    int allocations = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        const CAllocationCounter counter;
        gain.SetValue(1 - gain.GetValue());
        plugin.Process(block);
        allocations += counter.GetCount();
    }
    state.counters["allocations"] = allocations;
}
BENCHMARK(ProcessAndPublish)->Arg(0)->Arg(1);

} // namespace
} // namespace Nuvrel::Audio::Plugin
