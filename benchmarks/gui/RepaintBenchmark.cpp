#include "gui/controls/ScrollablePane.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/LightHost.h"
#include "support/gui/Probes.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace Nuvrel::GUI
{

namespace
{

using namespace Testing;

/// Reports, per iteration, how many Draw calls the probes had and how many pixels they were asked to paint.
void ReportDraws(benchmark::State& state, const std::vector<CProbeGraphics*>& probes)
{
    double draws = 0;
    double pixels = 0;
    for (CProbeGraphics* const probe : probes)
    {
        for (const C2DRectangle& area : probe->TakeDraws())
        {
            ++draws;
            pixels += static_cast<double>(area.width) * area.height;
        }
    }
    state.counters["draws"] = benchmark::Counter(draws, benchmark::Counter::kAvgIterations);
    state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}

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
                auto probe = std::make_unique<CLightProbe>(C2DRectangle(x, y, pitch / 2, pitch / 2));
                probes.push_back(&probe->graphics);
                group.AddChild(std::move(probe));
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
        ForgetDraws();
        for (auto _ : state)
        {
            request();
            UpdateWindow(host.GetHandle());
        }
        ReportDraws(state, probes);
    }

    void ForgetDraws()
    {
        for (CProbeGraphics* const probe : probes)
        {
            probe->TakeDraws();
        }
    }

    static constexpr C2DSize size{800, 400};

    CLightHost host{size};
    CLightProbe group{{C2DPoint(), size}};
    CLightProbe meter{{20, 20, 20, 20}};
    std::vector<CProbeGraphics*> probes{&group.graphics, &meter.graphics};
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
    editor.host.GetRoot().Invalidate();
    UpdateWindow(editor.host.GetHandle()); // Fills the cache.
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
    PumpMessages();
    editor.Measure(state, [&] { editor.meter.Invalidate(); });
}

void ExposeTheWindow(benchmark::State& state)
{
    CEditor editor;
    editor.Measure(state, [&] { InvalidateRect(editor.host.GetHandle(), nullptr, FALSE); });
}

/// A tall content in a pane, scrolled down one line and back up.
void ScrollALine(benchmark::State& state)
{
    CTestWindow window({200, 300});
    Widgets::CScrollablePane pane;
    pane.SetSize({150, 200});
    pane.SetVerticalLineStep(20);
    if (!pane.CreateInWidget(window.GetWidget()))
    {
        state.SkipWithError("the pane has no window");
        return;
    }
    auto content = std::make_unique<CNativeProbe>(pane, C2DRectangle(0, 0, 130, 4000));
    CNativeProbe& shown = *content;
    const CEventCounter resizes(shown.GetSizeEvents());
    pane.SetContent({content.release(), true});
    PumpMessages();
    shown.graphics.TakeDraws();

    for (auto _ : state)
    {
        pane.ScrollVertically(1);
        pane.ScrollVertically(-1);
    }
    ReportDraws(state, {&shown.graphics});
    state.counters["resizes"] = benchmark::Counter(resizes.GetCount(), benchmark::Counter::kAvgIterations);
}

BENCHMARK(RepaintEveryWidget);
BENCHMARK(RepaintFromTheCache);
BENCHMARK(RepaintOneSmallWidget);
BENCHMARK(RepaintACoveredWidget);
BENCHMARK(ExposeTheWindow);
BENCHMARK(ScrollALine);

} // namespace

} // namespace Nuvrel::GUI
