#include "math/formula/Formula.h"

#include <benchmark/benchmark.h>

namespace Nuvrel::Math
{
namespace
{
/// The kind of formula that a skin evaluates for every pixel of a curve.
constexpr const char* TypicalCurve = "max(min(dsp.gain * wave(x - offset), 1), -1) * (x > -0.5 and not bypass)";

void BuildFormula(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(CreateParametrizedFunction(TypicalCurve, "x"));
}
BENCHMARK(BuildFormula);

void EvaluateFormula(benchmark::State& state)
{
    const auto formula = CreateParametrizedFunction(TypicalCurve, "x");
    const IFunction& curve = formula->GetFunction();
    for (auto _ : state)
        benchmark::DoNotOptimize(curve.GetValue(0.25));
}
BENCHMARK(EvaluateFormula);
} // namespace
} // namespace Nuvrel::Math
