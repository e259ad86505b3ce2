#include "support/gui/LightHost.h"
#include "support/gui/Probes.h"

#include <benchmark/benchmark.h>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;

/// An editor full of small controls, in one group.
class CEditor
{
public:
    CEditor()
    {
        constexpr int pitch = 40;
        for (int y = 0; y < size.height; y += pitch)
        {
            for (int x = 0; x < size.width; x += pitch)
            {
                group.AddChild(std::make_unique<CLightProbe>(C2DRectangle(x, y, pitch / 2, pitch / 2)));
            }
        }
        group.AddChild(meter);
        host.Add(group);
        PumpMessages();
    }

    /// Times a request and the paint that it leads to.
    template <class Request>
    void Measure(benchmark::State& state, Request request)
    {
        for (auto _ : state)
        {
            request();
            UpdateWindow(host.GetHandle());
        }
    }

    static constexpr C2DSize size{800, 400};

    CLightHost host{size};
    CLightProbe group{{C2DPoint(), size}};
    CLightProbe meter{{20, 20, 20, 20}};
};

void RepaintEveryWidget(benchmark::State& state)
{
    CEditor editor;
    editor.Measure(state, [&] { editor.group.Invalidate(); });
}

void RepaintFromTheCache(benchmark::State& state)
{
    CEditor editor;
    editor.group.SetCacheEnabled(true);
    editor.Measure(state, [&] { editor.host.GetRoot().Invalidate(); });
}

void RepaintOneSmallWidget(benchmark::State& state)
{
    CEditor editor;
    editor.Measure(state, [&] { editor.meter.Invalidate(); });
}

void RepaintACoveredWidget(benchmark::State& state)
{
    CEditor editor;
    CLightProbe cover({0, 0, 100, 100});
    editor.group.AddChild(cover);
    editor.Measure(state, [&] { editor.meter.Invalidate(); });
}

void ExposeTheWindow(benchmark::State& state)
{
    CEditor editor;
    editor.Measure(state, [&] { InvalidateRect(editor.host.GetHandle(), nullptr, FALSE); });
}

BENCHMARK(RepaintEveryWidget);
BENCHMARK(RepaintFromTheCache);
BENCHMARK(RepaintOneSmallWidget);
BENCHMARK(RepaintACoveredWidget);
BENCHMARK(ExposeTheWindow);

} // namespace

} // namespace Nuvrel::GUI
