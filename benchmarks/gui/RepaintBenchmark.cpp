#include "graphics/drawers/2DGraphics.h"
#include "graphics/images/DIBBitmap.h"
#include "gui/controls/GraphicsLightWidget.h"
#include "gui/controls/ScrollablePane.h"
#include "gui/native/PaintBuffer.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/LightHost.h"
#include "support/gui/Probes.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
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

/// Draws nothing, so that what is measured is what the tree costs around the drawing.
class CBlankGraphics final : public Graphics::C2DGraphicsBase
{
public:
    explicit CBlankGraphics(bool opaque) : opaque(opaque) {}

    void Draw(Graphics::IDrawSurface&, const Graphics::ISimple2DRegion*) override { ++draws; }
    bool HitTest(const C2DPoint&) override { return false; }
    bool IsTransparent() const override { return !opaque; }

    int draws = 0;

private:
    bool opaque;
};

/// The shape of a plug-in's editor: one flat group of 55 widgets. A row of buttons, a screen with a backdrop,
/// a grid and two traces, two narrow meters beside it, scales, and rows of labelled knobs below. Nothing draws a pixel.
class CFlatEditor
{
public:
    CFlatEditor()
    {
        root.SetSize(size);
        struct CPlace
        {
            C2DRectangle area;
            bool opaque = false;
            bool visible = true;
        };
        std::vector<CPlace> places = {{{12, 12, 24, 24}},
                                      {{42, 12, 240, 24}},
                                      {{50, 12, 224, 24}},
                                      {{42, 12, 240, 24}},
                                      {{288, 12, 24, 24}},
                                      {{318, 12, 24, 24}},
                                      {{364, 12, 24, 24}},
                                      {{394, 12, 24, 24}},
                                      {{794, 17, 110, 14}},
                                      {{26, 46, 34, 347}},
                                      {screen, true},
                                      {screen},
                                      {screen},
                                      {screen},
                                      {screen, false, false},
                                      {{16, 399, 14, 10}},
                                      {{34, 397, 740, 14}},
                                      {meters[0], true},
                                      {meters[0]},
                                      {meters[1], true},
                                      {meters[1]},
                                      {{802, 390, 16, 10}},
                                      {{802, 390, 15, 10}, false, false},
                                      {{861, 390, 22, 10}},
                                      {{863, 390, 18, 10}, false, false}};
        for (int column = 0; column < 10; ++column)
        {
            const int x = 12 + 88 * column;
            places.push_back({{x, 421, 84, 16}});
            places.push_back({{x + 20, 440, 44, 44}});
            places.push_back({{x, 487, 84, 18}});
        }
        for (const CPlace& place : places)
        {
            auto graphics = std::make_unique<CBlankGraphics>(place.opaque);
            graphics->SetSize(place.area.GetSize());
            blanks.push_back(graphics.get());
            auto widget = std::make_unique<GUI::LightWidgets::CGraphicsLightWidget>(std::move(graphics));
            widget->SetPosition(place.area.GetOrigin());
            widget->SetVisible(place.visible);
            widgets.push_back(widget.get());
            root.AddChild(std::move(widget));
        }
    }

    /// One refresh of the display: both traces change, and so does one bar of a meter. Then what they asked for is
    /// painted into an offscreen, as the host's paint would do after the system had gathered it. The system's part, the
    /// update region and the copy to the window, is left out: the tree has no host.
    void Refresh()
    {
        blanks[traceIndex]->RequestRedraw();
        blanks[traceIndex + 1]->RequestRedraw();
        blanks[meterIndex]->RequestRedraw(meterBar);
        Graphics::CSimple2DRegion region(screen);
        CombineRgn(region.GetHandle(), region.GetHandle(),
                   Graphics::CSimple2DRegion(Moved(meterBar, ToVector(meters[1].GetOrigin()))).GetHandle(), RGN_OR);
        const Graphics::CScopedSurfaceState state(*offscreen);
        GUI::ClipToRegion(*offscreen, region);
        root.GetDrawer().Draw(*offscreen, &region);
    }

    /// How often each widget drew since the last time, in the order of the tree.
    std::vector<int> TakeDraws()
    {
        std::vector<int> draws;
        for (CBlankGraphics* const blank : blanks)
        {
            draws.push_back(std::exchange(blank->draws, 0));
        }
        return draws;
    }

    static constexpr C2DSize size{916, 517};
    static constexpr C2DRectangle screen{64, 55, 700, 331};
    static constexpr std::array<C2DRectangle, 2> meters{{{782, 55, 56, 331}, {844, 55, 56, 331}}};
    static constexpr int traceIndex = 12;
    static constexpr int meterIndex = 20;
    static constexpr C2DRectangle meterBar{0, 200, 56, 2};

    GUI::LightWidgets::CGraphicsLightWidget root{std::make_unique<CBlankGraphics>(true)};
    Graphics::CDIBBitmap bitmap{size};
    const std::unique_ptr<Graphics::IDrawSurface> offscreen = bitmap.CreateDrawSurface();
    std::vector<CBlankGraphics*> blanks;
    std::vector<GUI::ILightWidget*> widgets;
};

/// What a refresh of the editor costs outside its own drawing: the repaint requests as they climb the tree, and the
/// paint of what they left. Run back to back, the tree stays in the caches.
void RefreshAFlatEditor(benchmark::State& state)
{
    CFlatEditor editor;
    editor.Refresh();
    for (auto _ : state)
    {
        editor.Refresh();
    }
}

/// The same, after as much memory has been touched as drawing a screen of traces touches, so that the tree has left
/// the caches as it has in a host between two refreshes.
void RefreshAFlatEditorCold(benchmark::State& state)
{
    CFlatEditor editor;
    editor.Refresh();
    std::vector<unsigned> elsewhere(4 << 20 >> 2);
    unsigned sum = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        for (unsigned& word : elsewhere)
        {
            sum += ++word;
        }
        state.ResumeTiming();
        editor.Refresh();
    }
    benchmark::DoNotOptimize(sum);
}

BENCHMARK(RefreshAFlatEditor);
BENCHMARK(RefreshAFlatEditorCold);
BENCHMARK(RepaintEveryWidget);
BENCHMARK(RepaintFromTheCache);
BENCHMARK(RepaintOneSmallWidget);
BENCHMARK(RepaintACoveredWidget);
BENCHMARK(ExposeTheWindow);
BENCHMARK(ScrollALine);

} // namespace

} // namespace Nuvrel::GUI
