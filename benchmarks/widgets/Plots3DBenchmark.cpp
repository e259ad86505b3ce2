#include "gui/opengl/GL.h"
#include "support/gui/SceneView.h"
#include "support/gui/TestWindow.h"
#include "support/widgets/PlotSources.h"
#include "widgets/plots3d/3DColorSurface.h"
#include "widgets/plots3d/3DGrid.h"
#include "widgets/plots3d/3DXYZCurves.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

using namespace Testing;

constexpr Core::C2DSize viewSize(400, 400);

/// Draws the whole view with the object in it, turned so that none of it is seen edge-on, and reads the pixels back,
/// which waits for them. Rendering is in software here, so the figures are those of a machine without a graphics card.
void Draw(benchmark::State& state, std::unique_ptr<C3DPlot> plot)
{
    const CTestWindow window;
    CSceneView view(viewSize);
    if (!view.CreateInWidget(window.GetWidget()) || !view.RunInContext([] {}))
    {
        state.SkipWithError("no OpenGL context");
        return;
    }

    if (plot)
    {
        plot->SetPosition(-0.5f, -0.5f, -0.5f);
        view.GetRoot().AddChild(std::move(plot));
    }
    view.SetRotationX(30);
    view.SetRotationY(-35);
    for (auto _ : state)
        benchmark::DoNotOptimize(view.RenderPicture());
}

/// What every picture costs: clearing, and reading it back.
void EmptyView(benchmark::State& state)
{
    Draw(state, nullptr);
}

void Surface3D(benchmark::State& state)
{
    const CTestSurface surface([](double x, double y) { return 0.5 + 0.4 * std::sin(6 * x) * std::cos(4 * y); });
    auto mesh = std::make_unique<C3DColorSurface>(surface);
    mesh->SetDrawStyle(static_cast<E3DDrawStyle>(state.range(0)));
    Draw(state, std::move(mesh));
}

void Curves3D(benchmark::State& state)
{
    const CTestCurve xCurve([](double t) { return 0.5 + 0.4 * std::sin(12 * t); });
    const CTestCurve yCurve([](double t) { return 0.5 + 0.4 * std::cos(12 * t); });
    auto curves = std::make_unique<C3DXYZCurves>(xCurve, yCurve);
    curves->SetPositionsCount(static_cast<int>(state.range(0)));
    Draw(state, std::move(curves));
}

void Grid3D(benchmark::State& state)
{
    const Objects::CParamInfo unit = RealInfo();
    Draw(state, std::make_unique<C3DGrid>(unit, unit, unit));
}

BENCHMARK(EmptyView)->Unit(benchmark::kMillisecond);
BENCHMARK(Surface3D)->ArgName("style")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(Curves3D)->ArgName("positions")->Arg(1024)->Arg(65536)->Unit(benchmark::kMillisecond);
BENCHMARK(Grid3D)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Nuvrel::DataModel::GUIWidgets
