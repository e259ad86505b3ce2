#include "foundation/events/MTEventProvider.h"
#include "foundation/threads/MessageLoopThread.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Nuvrel::System
{
namespace
{

/// What the audio thread pays to announce a change to the given number of listeners.
template <class EventProvider>
void FireEvent(benchmark::State& state)
{
    EventProvider event;
    int calls = 0;
    std::vector<Core::CCallbackHelper> subscriptions;
    for (int index = 0; index < state.range(0); ++index)
    {
        subscriptions.push_back(event.Subscribe([&calls] { ++calls; }));
    }
    for ([[maybe_unused]] auto iteration : state)
    {
        event.Notify();
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK_TEMPLATE(FireEvent, Core::CEventProvider)->Arg(1)->Arg(16);
BENCHMARK_TEMPLATE(FireEvent, CMTEventProvider)->Arg(1)->Arg(16);

/// Posting must not wait for the command that the loop is running.
void PostToABusyLoop(benchmark::State& state)
{
    CEvent mayEnd;
    Core::CCommand nothing([] {});
    CMessageLoopThread loop;
    loop.InvokeAsync([&] { mayEnd.Wait(); });
    for ([[maybe_unused]] auto iteration : state)
    {
        loop.InvokeAsync(nothing);
    }
    mayEnd.Set();
}
BENCHMARK(PostToABusyLoop)->Iterations(20000);

void InvokeAndWait(benchmark::State& state)
{
    CMessageLoopThread loop;
    for ([[maybe_unused]] auto iteration : state)
    {
        loop.Invoke([] {});
    }
}
BENCHMARK(InvokeAndWait)->UseRealTime();

/// The CPU column is that of the whole process, and should be next to nothing.
void IdleLoop(benchmark::State& state)
{
    CMessageLoopThread loop;
    const CScopedTimer timer(loop, 50, [] {});
    for ([[maybe_unused]] auto iteration : state)
    {
        CEvent().Wait(500);
    }
}
BENCHMARK(IdleLoop)->Iterations(1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Nuvrel::System
