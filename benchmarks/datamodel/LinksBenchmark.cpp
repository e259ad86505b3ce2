/*
 * Times what one change or one timer tick costs in the objects that connect parameters. The write
 * benchmarks toggle a source parameter, so that an enabled link has a new value to carry in each
 * pass. The tick benchmarks pass a CSingleTimer to the object under test and then execute the
 * command it registered, so no real clock is involved.
 */
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/links/CaptureParamLink.h"
#include "datamodel/links/animation/CaptureParamTimeLink.h"
#include "datamodel/links/derived/CurveFromParamOverTime.h"
#include "datamodel/links/multiple/MultipleCaptureParamLink.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Nuvrel::DataModel::Objects
{
namespace
{
/// Keeps the tick of its one timer, so that a benchmark measures that alone.
struct CSingleTimer final : System::ITimerProvider
{
    // Only the address is kept, and a second registration would replace the first, so one timer
    // provider can serve one object.
    void AddTimer(int /*periodMs*/, Core::ICommand& command) override { tick = &command; }
    void RemoveTimer(Core::ICommand& /*command*/) override { tick = nullptr; }

    // The tick benchmarks call through this without a check, so the object under test must have
    // registered by the end of its constructor.
    Core::ICommand* tick = nullptr;
};

CCaptureParam MakeParam()
{
    return CCaptureParam(CParamInfo(EParamType::Real, 0, 1, 0));
}

void Toggle(benchmark::State& state, ICaptureParam& param)
{
    // From 0 the writes go 1, 0, 1 and so on, so none repeats the value already there.
    for (auto _ : state)
        param.SetValue(1 - param.GetValue());
}

void WriteThroughParamLink(benchmark::State& state)
{
    CCaptureParam source = MakeParam();
    CCaptureParam destination = MakeParam();
    CCaptureParamLink link{&source, &destination};
    link.SetNormalized(true);
    link.SetResponseType(EParamValueCurve::Square);
    link.SetEnabled(true);
    Toggle(state, source);
}
BENCHMARK(WriteThroughParamLink);

void WriteThroughMultipleLink(benchmark::State& state)
{
    // The vector has its full size before the link is given addresses of its elements, since
    // growth would move them. It is also declared before the link and so outlives it.
    std::vector<CCaptureParam> sources(state.range(0), MakeParam());
    CCaptureParam destination = MakeParam();
    CMultipleCaptureParamLink link;
    for (const CCaptureParam& source : sources)
        link.AddSource(&source);
    link.AddDestination(&destination);
    link.SetEnabled(true);
    Toggle(state, sources.front());
}
BENCHMARK(WriteThroughMultipleLink)->Arg(2)->Arg(32);

void TickIdleTimeLink(benchmark::State& state)
{
    CSingleTimer timer;
    CCaptureParamTimeLink link{timer};
    for (auto _ : state)
        timer.tick->Execute();
}
BENCHMARK(TickIdleTimeLink);

void SampleParamHistory(benchmark::State& state)
{
    CSingleTimer timer;
    const CCaptureParam param = MakeParam();
    CCurveFromParamOverTime history{&param, timer};
    for (auto _ : state)
        timer.tick->Execute();
}
BENCHMARK(SampleParamHistory);
} // namespace
} // namespace Nuvrel::DataModel::Objects
