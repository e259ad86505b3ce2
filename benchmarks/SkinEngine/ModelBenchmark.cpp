/*
 * Times how long it takes to parse a generated skin document in which one master parameter drives
 * a chosen number of repeated ones, and to tear the resulting model down again.
 */
#include "SkinEngine/factory/SkinModelFactory.h"
#include "SkinEngine/model/SkinModel.h"
#include "foundation/log/MemMessageLog.h"
#include "support/foundation/ManualInvoker.h"
#include "support/foundation/ManualTimerProvider.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Nuvrel::AppEngine
{
namespace
{
/// Loads and destroys a model of linked parameters. The time for each must not grow with their number.
void LoadLinkedParams(benchmark::State& state)
{
    const std::string document = "<MODEL><PARAM id='master' max='1'/><REPEAT count='" + std::to_string(state.range(0)) +
                                 "'><PARAM id='p$index$' max='10'/>"
                                 "<PARAM_LINK from='master' to='p$index$' normalized='true'/></REPEAT></MODEL>";
    Testing::CManualTimerProvider timers;
    Testing::CManualInvoker invoker;
    for (auto _ : state)
    {
        // These are made anew in each pass, so the model starts empty and its destruction at the
        // closing brace is timed too. The log and model come first because the later objects refer
        // to them and must be destroyed before them.
        CoreUtilities::CMemMessageLog log;
        CSkinModel model(timers, invoker, &log);
        CSkinParser parser(log);
        if (!CSkinModelFactory(log, parser, model).ParseMemory(document, true))
            state.SkipWithError("The model did not load");
    }
    // Counting parameters rather than documents makes the two sizes comparable: 5 passes at 10'000
    // report 50'000 items, and a steady rate means linear cost.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LoadLinkedParams)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
} // namespace
} // namespace Nuvrel::AppEngine
