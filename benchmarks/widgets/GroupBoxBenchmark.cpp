#include "support/graphics/Canvas.h"
#include "widgets/groupbox/ImageGroupBoxGraphics.h"

#include <benchmark/benchmark.h>

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

using namespace Testing;
using Core::C2DRectangle;
using Core::C2DSize;
using EPart = CImageGroupBoxGraphics::EPart;
using Graphics::EFillMode;

constexpr C2DSize boxSize(600, 400);
constexpr int border = 16;

/// A frame of the size of a settings pane, from pictures much smaller than the parts they fill.
class CFrame
{
public:
    explicit CFrame(EFillMode mode)
    {
        using enum EPart;
        for (const EPart corner : {TopLeft, TopRight, BottomLeft, BottomRight})
            Set(corner, {border, border});
        Set(Top, {8, border});
        Set(Bottom, {8, border});
        Set(Left, {border, 8});
        Set(Right, {border, 8});
        Set(Center, {32, 32});
        box.SetFillMode(mode);
        box.SetSize(boxSize);
    }

    CImageGroupBoxGraphics box;
    CCanvas canvas{boxSize};

private:
    void Set(EPart part, const C2DSize& size)
    {
        box.SetImage(part, *CPicture(size, 0xFF000000 | (0x203040 * (static_cast<ARGB>(part) + 1))).CreateImage());
    }
};

EFillMode ModeOf(const benchmark::State& state)
{
    return static_cast<EFillMode>(state.range(0));
}

/// Reports the pixels painted in each iteration, so that runs over different areas can be compared.
void CountPixels(benchmark::State& state, const C2DRectangle& area)
{
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(area.width) * area.height,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}

/// The box as a window repaints it when nothing about it has changed.
void RepaintUnchanged(benchmark::State& state)
{
    CFrame frame(ModeOf(state));
    for (auto _ : state)
        frame.box.Draw(*frame.canvas, nullptr);
    CountPixels(state, {{}, boxSize});
}

/// A region within one corner: the other parts are passed over.
void RepaintCorner(benchmark::State& state)
{
    CFrame frame(ModeOf(state));
    constexpr C2DRectangle corner(0, 0, border, border);
    const Graphics::CSimple2DRegion region(corner);
    for (auto _ : state)
        frame.box.Draw(*frame.canvas, &region);
    CountPixels(state, corner);
}

/// For comparison: each repaint follows a change of size, so stretched parts are scaled anew.
void ResizeAndRepaint(benchmark::State& state)
{
    CFrame frame(ModeOf(state));
    bool narrow = false;
    for (auto _ : state)
    {
        narrow = !narrow;
        frame.box.SetSize({boxSize.width - (narrow ? 1 : 0), boxSize.height});
        frame.box.Draw(*frame.canvas, nullptr);
    }
    CountPixels(state, {{}, boxSize});
}

constexpr auto repeat = static_cast<int>(EFillMode::Repeat);
constexpr auto stretch = static_cast<int>(EFillMode::Stretch);

BENCHMARK(RepaintUnchanged)->ArgName("mode")->Arg(repeat)->Arg(stretch)->Unit(benchmark::kMicrosecond);
BENCHMARK(RepaintCorner)->ArgName("mode")->Arg(repeat)->Arg(stretch)->Unit(benchmark::kMicrosecond);
BENCHMARK(ResizeAndRepaint)->ArgName("mode")->Arg(repeat)->Arg(stretch)->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace Nuvrel::DataModel::GUIWidgets
