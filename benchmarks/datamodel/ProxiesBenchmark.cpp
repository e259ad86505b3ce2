#include "datamodel/capture/CaptureParam.h"
#include "datamodel/proxies/CaptureObjectTimerProxy.h"
#include "datamodel/proxies/CaptureParamTimerProxy.h"
#include "datamodel/wrappers/CaptureValueWrapper.h"
#include "math/tables/CircularLUTFunction.h"
#include "math/tables/LookupTable.h"
#include "support/datamodel/LockedFactory.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/ManualTimerProvider.h"

#include <benchmark/benchmark.h>

#include <list>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using namespace Testing;

/// What the audio thread pays to change a parameter that the given number of proxies watch.
void ChangeAWatchedParam(benchmark::State& state)
{
    CManualTimerProvider timers;
    CMTCaptureParam source(RealInfo());
    std::list<CConstCaptureParamTimerProxy> proxies;
    for (int index = 0; index < state.range(0); ++index)
    {
        proxies.emplace_back(source, timers);
    }
    for ([[maybe_unused]] auto iteration : state)
    {
        source.SetValue(1 - source.GetValue());
    }
}
BENCHMARK(ChangeAWatchedParam)->Arg(0)->Arg(1)->Arg(8);

/// A tick over one second of waveform at 44.1 kHz: with nothing new (0), and with a copy to take (1).
void TickAWaveformProxy(benchmark::State& state)
{
    CManualTimerProvider timers;
    TLockedFactory<CurveValue> source;
    source.SetValue(Math::TCircularLUTFunction<Core::TSplineTable<float>>(44100, nullptr, -1, 0));
    TConstCaptureObjectTimerProxy<CurveValue> proxy(source, timers);
    const bool changing = state.range(0) != 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        if (changing)
        {
            source.NotifyValueChanged();
        }
        proxy.OnTimer();
    }
}
BENCHMARK(TickAWaveformProxy)->Arg(0)->Arg(1);

/// One read and one write of a property, with the owner's event relayed.
void ToggleAWrappedProperty(benchmark::State& state)
{
    Core::CEnable owner;
    const auto wrapper = CreateEnableParamWrapper(owner, RealInfo());
    for ([[maybe_unused]] auto iteration : state)
    {
        wrapper->SetValue(1 - wrapper->GetValue());
    }
}
BENCHMARK(ToggleAWrappedProperty);
} // namespace
} // namespace Nuvrel::DataModel::Objects
