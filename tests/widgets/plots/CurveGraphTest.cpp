/*
 * Tests graphs that draw curves as lines, bars or dots. The test curves record the arguments at
 * which they are evaluated, so a test can check both the picture and the positions it was computed
 * from. Most tests set up the axes, render onto a canvas and compare rows and columns of red
 * pixels with positions worked out by hand or taken from the axis. Others compare a picture with
 * one drawn point by point, painted in parts or sent through GDI. Taking the arguments clears
 * them, so leftovers of an earlier paint are taken before a count.
 */
#include "PlotPictures.h"
#include "support/foundation/EventCounter.h"
#include "support/graphics/Canvas.h"
#include "support/gui/LightHost.h"
#include "support/widgets/PlotSources.h"
#include "widgets/plots/PlotGeometry.h"
#include "widgets/plots/curves/GUICurveViewer.h"
#include "widgets/plots/curves/PlotPath.h"
#include "widgets/plots/curves/XYCurvesViewer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Graphics;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr int hugeCount = std::numeric_limits<int>::max();
constexpr auto bargraph = CCurveGraphics::EGraphStyle::Bargraph;

auto Constant(double value)
{
    return [value](double) { return value; };
}

/// A red graph of 401 by 101 over the axes of a waveform, which at first shows a ramp from corner to corner.
class CurveGraph : public testing::Test
{
protected:
    CurveGraph()
    {
        graph.SetSize({401, 101});
        graphics.SetColor(ToColor(red));
    }

    // The arguments come in the order in which the graph asked for them, which lets tests check
    // their order as well as their number.
    std::vector<double> DrawAndTakeArguments()
    {
        Render(graphics);
        return curve.TakeArguments();
    }

    // The curve runs from -1 at x = -1 to 1 at x = 0. It is declared before the graph that refers
    // to it and is therefore destroyed after it.
    CTestCurve curve{[](double x) { return 2 * x + 1; }, RealInfo(-1, 0), RealInfo(-1, 1)};
    CGUICurveViewer graph{curve};
    CCurveGraphics& graphics = graph.GetGraphics();
    Controls::IParamViewerConfig& xAxis = graph.GetViewer().GetXConfig();
};

// Column 100 of 0 to 400 is x = -0.75, where the ramp is -0.5. That is a quarter of the way up the
// y axis, so it falls on row 100 - 25 = 75.
TEST_F(CurveGraph, DrawsTheOldestSampleAtTheLeftAndZeroOnTheMiddleRow)
{
    const CPicture ramp = Render(graphics);
    EXPECT_THAT(FindInColumn(ramp, 0, red), ElementsAre(100));
    EXPECT_THAT(FindInColumn(ramp, 100, red), ElementsAre(75));
    EXPECT_THAT(FindInColumn(ramp, 400, red), ElementsAre(0));

    curve.SetBody(Constant(0));
    EXPECT_EQ(Render(graphics).FindColor(red), C2DRectangle(0, 50, 401, 1));
}

TEST_F(CurveGraph, AntiAliasingSharesALineBetweenTwoRows)
{
    graphics.SetAntiAlias(true);
    // The value 0.01 lies at 0.505 of the height, which is row 49.5. Both neighbouring rows get
    // half of the line, and no pixel is fully red.
    curve.SetBody(Constant(0.01));
    const CPicture picture = Render(graphics);
    EXPECT_EQ(picture.FindOtherThan(black), C2DRectangle(0, 49, 401, 2));
    EXPECT_NEAR(picture.ColorAt(200, 49) >> 16, picture.ColorAt(200, 50) >> 16, 3);
    EXPECT_EQ(picture.CountColor(red), 0);
}

TEST_F(CurveGraph, BarsRunFromTheDefaultToTheValue)
{
    graphics.SetGraphStyle(bargraph);
    // The default of 0 lies on row 50 and 0.5 on row 25, and both ends belong to the bar, which
    // makes 26 rows. A huge value stops at the top edge, and a bar at the default has no height
    // and isn't drawn.
    const std::pair<double, C2DRectangle> cases[] = {
        {0.5, {0, 25, 401, 26}}, {-0.5, {0, 50, 401, 26}}, {1e30, {0, 0, 401, 51}}, {0, {}}};
    for (const bool antiAlias : {false, true})
    {
        graphics.SetAntiAlias(antiAlias);
        for (const auto& [value, filled] : cases)
        {
            curve.SetBody(Constant(value));
            EXPECT_EQ(Render(graphics).FindOtherThan(black), filled) << value << ' ' << antiAlias;
        }

        // Bars that are apart are not joined.
        xAxis.SetPositionsCount(3);
        curve.SetBody(Constant(0.5));
        // Three positions over 401 columns fall on 0, 200 and 400. Row 40 lies inside the bars,
        // which reach from row 25 to 50, so bars joined by a line would show up here.
        EXPECT_THAT(FindInRow(Render(graphics), 40, red), ElementsAre(0, 200, 400));
        // The next pass expects bars in each column again.
        xAxis.ResetPositionsCount();
    }
}

/// A picture of a graph that, like a window, repaints only the parts that the graph asks for: first the background
/// there, then the graph clipped to them.
class CPartlyRepaintedPicture
{
public:
    explicit CPartlyRepaintedPicture(CCurveGraphics& graphics)
        : graphics(graphics), canvas(graphics.GetSize(), black),
          subscription(
              graphics.GetRedrawEvents().Subscribe([this](const C2DRectangle& area) { asked.push_back(area); }))
    {
    }

    /// What was asked since the last call, which it then repaints.
    std::vector<C2DRectangle> Repaint()
    {
        for (const C2DRectangle& area : asked)
        {
            // Gives back the clip at the end of each turn. Without it every area would be cut down
            // by the ones before, and areas that don't overlap would never be painted.
            const CScopedSurfaceState state(*canvas);
            canvas->IntersectClip(area);
            canvas->SetBackgroundColor(ToColor(black));
            canvas->FillRectangle(area);
            const CSimple2DRegion region(area);
            graphics.Draw(*canvas, &region);
        }
        // Hands over the list and leaves an empty one, so that a request is answered once.
        return std::exchange(asked, {});
    }

    CPicture GetPicture() const { return canvas.GetPicture(); }

private:
    CCurveGraphics& graphics;
    CCanvas canvas;
    std::vector<C2DRectangle> asked;
    // Declared last, so it ends before the list that its callback fills is destroyed. The callback
    // holds the address of this object, which must therefore stay in place while it is subscribed.
    Core::CCallbackHelper subscription;
};

TEST(BarGraph, EveryChangeOfTheValuesRepaintsTheWholeGraph)
{
    // One bar for each pixel along the axis, whose heights are set by hand.
    constexpr int bars = 31;
    std::vector<double> heights(bars, 0.0);
    CTestCurve curve({}, RealInfo(0, 1), RealInfo(-1, 1));
    const auto publish = [&curve, &heights] {
        // Rounds x * 30 to the number of a bar. The heights are read by reference at each
        // evaluation, so it's the new body, not a new height, that tells the graph of a change.
        curve.SetBody([&heights](double x) { return heights[std::clamp(std::lround(x * (bars - 1)), 0L, bars - 1L)]; });
    };
    unsigned noise = 12345;
    const auto shuffle = [&heights, &noise] {
        for (double& height : heights)
        {
            // A fixed seed and unsigned arithmetic that wraps around give the same heights on
            // every run, so a failure can be repeated.
            noise = noise * 1103515245 + 12345;
            // Takes 16 bits of the state and maps them to -1 up to just below 1; 0x8000, for
            // example, becomes 0.
            height = static_cast<double>(noise >> 8 & 0xFFFF) / 0x8000 - 1.0;
        }
    };

    for (const bool vertical : {true, false})
    {
        for (const bool antiAlias : {false, true})
        {
            CGUICurveViewer graph(curve);
            graph.GetViewer().SetVertical(vertical);
            graph.SetSize(vertical ? C2DSize(41, bars) : C2DSize(bars, 41));
            const C2DRectangle bounds({}, graph.GetSize());
            CCurveGraphics& graphics = graph.GetGraphics();
            graphics.SetColor(ToColor(red));
            graphics.SetGraphStyle(bargraph);
            graphics.SetAntiAlias(antiAlias);
            // Built once the graph is set up, so the requests that the setup raises aren't among
            // those recorded.
            CPartlyRepaintedPicture picture(graphics);
            Controls::IParamViewerConfig& xAxis = graph.GetViewer().GetXConfig();
            Controls::IParamViewerConfig& yAxis = graph.GetViewer().GetYConfig();
            shuffle();

            // The steps run in this order and build on each other: the heights and the zoom that
            // one leaves are where the next begins. Those without a visible change are there
            // because publishing alone must bring a repaint.
            const std::pair<const char*, std::function<void()>> steps[] = {
                {"first", [] {}},
                {"grow", [&] { heights[0] += 0.3, heights[5] += 0.1, heights[bars - 1] = 1; }},
                {"shrink", [&] { heights[0] = 0, heights[6] *= 0.5, heights[bars - 1] = -0.05; }},
                {"unchanged", [] {}},
                {"a hair", [&] { heights[10] += 1e-9; }},
                {"beyond and missing", [&] { heights[3] = 1e30, heights[4] = notANumber, heights[8] = -infinity; }},
                {"back", [&] { heights[3] = heights[4] = heights[8] = 0.2; }},
                {"all", shuffle},
                {"zoomed",
                 [&] {
                     xAxis.SetZoom(2);
                     xAxis.SetOffset(0.3);
                     yAxis.SetZoom(1.5);
                 }},
                {"zoomed, grow", [&] { heights[12] += 0.2, heights[13] += 0.2, heights[20] += 0.05; }},
            };
            for (const auto& [name, step] : steps)
            {
                const std::string context =
                    std::string(name) + (vertical ? ", vertical" : "") + (antiAlias ? ", smoothed" : "");
                step();
                publish();
                EXPECT_THAT(picture.Repaint(), testing::Contains(bounds)) << context;
                // The picture repainted by request has to match one painted from nothing. Any
                // pixel that should have been repainted but wasn't asked for would differ.
                EXPECT_EQ(picture.GetPicture(), Render(graphics)) << context;
            }
        }
    }
}

TEST(BarGraph, EachPaintSamplesTheCurveAgainSoValuesChangedWithoutAnEventShowAtTheNextPaint)
{
    constexpr int bars = 31;
    std::vector<double> heights(bars, 0.5);
    CTestCurve curve({}, RealInfo(0, 1), RealInfo(-1, 1));
    for (const bool antiAlias : {false, true})
    {
        const auto makeGraph = [antiAlias](CGUICurveViewer& graph) {
            graph.SetSize({bars, 41});
            graph.GetGraphics().SetColor(ToColor(red));
            graph.GetGraphics().SetGraphStyle(bargraph);
            graph.GetGraphics().SetAntiAlias(antiAlias);
        };
        CGUICurveViewer graph(curve);
        makeGraph(graph);
        CPartlyRepaintedPicture picture(graph.GetGraphics());
        // Set after the picture has subscribed, so that the change is noticed and the repaint
        // below draws these heights once.
        curve.SetBody([&heights](double x) { return heights[std::clamp(std::lround(x * (bars - 1)), 0L, bars - 1L)]; });
        picture.Repaint();
        curve.TakeArguments();

        for (int change = 0; change < 3; ++change)
        {
            // The values change behind the graph's back, as a curve that tells nobody may.
            heights[3 + change] = -0.25 * change;
            heights[20] = 1e30 * change;
            const CPicture shown = Render(graph.GetGraphics());
            // One evaluation for each bar shows that the graph read the curve anew instead of
            // using heights from the last paint.
            EXPECT_THAT(curve.TakeArguments(), SizeIs(bars)) << change;

            // A new graph has no earlier paint to draw on, so its picture is what the old one must
            // show.
            CGUICurveViewer fresh(curve);
            makeGraph(fresh);
            EXPECT_EQ(shown, Render(fresh.GetGraphics())) << change << (antiAlias ? ", smoothed" : "");
            // Drops the evaluations made by the new graph, which would otherwise be counted in the
            // next turn.
            curve.TakeArguments();
        }
    }
}

TEST(BarGraph, RepaintsWholeForAnyChange)
{
    CTestCurve curve(Constant(0.5), RealInfo(0, 1), RealInfo(-1, 1));
    // Has the same values as the first curve, so connecting it changes no pixel and must still
    // cause a repaint. Both curves are declared before the graph and outlive it.
    CTestCurve other(Constant(0.5), RealInfo(0, 1), RealInfo(-1, 1));
    CGUICurveViewer graph(curve);
    graph.SetSize({31, 21});
    CCurveGraphics& graphics = graph.GetGraphics();
    graphics.SetGraphStyle(bargraph);
    const C2DRectangle bounds({}, graph.GetSize());
    CPartlyRepaintedPicture picture(graphics);

    // Each cause stays in force for those after it, so the later ones are tried on a smoothed,
    // zoomed and more sparsely sampled graph.
    const std::pair<const char*, std::function<void()>> causes[] = {
        {"values", [&] { curve.SetBody(Constant(0.25)); }},
        {"colour", [&] { graphics.SetColor(ToColor(green)); }},
        {"smoothing", [&] { graphics.SetAntiAlias(true); }},
        {"zoom", [&] { graph.GetViewer().GetYConfig().SetZoom(2); }},
        {"offset", [&] { graph.GetViewer().GetXConfig().SetOffset(0.2); }},
        {"sample rate", [&] { graphics.SetSampleRate(0.5); }},
        {"another curve", [&] { graph.GetViewer().Connect(other); }},
        {"orientation", [&] { graph.GetViewer().SetVertical(true); }},
    };
    for (const auto& [name, cause] : causes)
    {
        // Undoes the change of the first cause and answers what is still pending, so the next
        // repaint contains only what its own cause asked for.
        curve.SetBody(Constant(0.5));
        picture.Repaint();
        cause();
        EXPECT_THAT(picture.Repaint(), testing::Contains(bounds)) << name;
        EXPECT_EQ(picture.GetPicture(), Render(graphics)) << name;
    }
}

TEST_F(CurveGraph, AVerticalGraphRunsDownwardsWithItsValuesRightwards)
{
    graph.GetViewer().SetVertical(true);
    const CPicture ramp = Render(graphics);
    // Time now runs along the height, so there is one position for each of the 101 rows instead of
    // the 401 columns.
    EXPECT_THAT(curve.TakeArguments(), SizeIs(101));
    EXPECT_EQ(ramp.ColorAt(0, 0), red);
    EXPECT_EQ(ramp.ColorAt(100, 25), red);
    EXPECT_EQ(ramp.ColorAt(400, 100), red);

    graphics.SetGraphStyle(bargraph);
    curve.SetBody(Constant(0.5));
    // The default of 0 lies at column 200 and 0.5 at column 300; with both ends included the bars
    // are 101 wide.
    EXPECT_EQ(Render(graphics).FindColor(red), C2DRectangle(200, 0, 101, 101));
}

TEST_F(CurveGraph, StepsOverrideTheSampleRateAndFollowTheZoom)
{
    // At this rate a continuous axis would draw nothing, so the positions found below can only
    // come from the steps.
    graphics.SetSampleRate(0);
    xAxis.SetPositionsCount(5);
    EXPECT_THAT(DrawAndTakeArguments(), ElementsAre(-1, -0.75, -0.5, -0.25, 0));

    xAxis.SetZoom(2);
    xAxis.SetOffset(1);
    // A zoom of 2 at the far offset shows the half from -0.5 to 0, which holds three of the five
    // steps.
    EXPECT_THAT(DrawAndTakeArguments(), ElementsAre(-0.5, -0.25, 0));
}

TEST(WaveformGraph, DrawsEachSampleWhereTheTimeAxisPutsItAtAnySpan)
{
    // The time axis of a waveform of a second at 44.1 kHz, its newest sample at the right edge, as wide as a scope.
    // At most spans the view holds a fraction of a sample more than a whole number of them.
    constexpr int sampleRate = 44100;
    constexpr int width = 700;
    double stepTime = 0;
    // The change lies half a sample before the step, so a small rounding error in x can't put a
    // sample on the wrong side of it.
    CTestCurve curve([&](double x) { return x < stepTime - 0.5 / sampleRate ? 0.5 : -0.5; }, RealInfo(-1, 0),
                     RealInfo(-1, 1));
    CGUICurveViewer graph(curve);
    graph.SetSize({width, 101});
    CCurveGraphics& graphics = graph.GetGraphics();
    graphics.SetColor(ToColor(red));
    Controls::IParamViewerConfig& time = graph.GetViewer().GetXConfig();
    // One more than the rate, because both ends of the second count as steps. Neighbouring steps
    // are then exactly 1 / 44100 apart.
    time.SetPositionsCount(sampleRate + 1);
    time.SetOffset(1);
    constexpr int lowRow = 75;

    for (const double span : {1.0, 1.02, 1.12, 5.0, 7.0, 10.0, 33.3, 63.0, 1000.0})
    {
        // The whole axis is 1000 ms long, so a view of span ms needs a zoom of 1000 / span.
        time.SetZoom(1000 / span);
        const double samplesInView = span * sampleRate / 1000;
        for (const double fraction : {0.97, 0.5})
        {
            // The fall comes at a sample some way back from the newest; the samples from there on are low.
            const auto samplesBack = static_cast<int>(fraction * samplesInView);
            stepTime = -static_cast<double>(samplesBack) / sampleRate;
            // At 1 ms the view holds 44.1 samples. With a fraction of 0.97 the fall comes 42
            // samples back, at (1 - 42 / 44.1) * 699, or about column 33.3.
            const double expected = time.ValueToPosition(stepTime, false) * (width - 1);

            curve.TakeArguments();
            const std::vector<int> low = FindInRow(Render(graphics), lowRow, red);
            ASSERT_FALSE(low.empty()) << span;
            EXPECT_NEAR(low.front(), expected, 0.5) << span << " ms, " << samplesBack << " samples back";

            // Every sample in view was evaluated, each once.
            std::vector<long> samples;
            for (const double argument : curve.TakeArguments())
                samples.push_back(std::lround((argument + 1) * sampleRate));
            // The small amount taken off keeps a sample that lies right on the left edge from
            // being rounded up to the next one. For 1 ms the sum is 44100 - 44.1, and the oldest
            // sample in view is 44056.
            const auto oldestInView = static_cast<long>(std::ceil(sampleRate - samplesInView - 1e-6));
            ASSERT_FALSE(samples.empty());
            EXPECT_LE(samples.front(), oldestInView) << span;
            EXPECT_EQ(samples.back(), sampleRate) << span;
            // Looks for two neighbours that aren't consecutive, which catches samples that were
            // skipped, repeated or out of order.
            EXPECT_EQ(std::ranges::adjacent_find(samples, [](long a, long b) { return b != a + 1; }), samples.end())
                << span << " ms";
        }
    }
}

TEST(WaveformGraph, AStepForEachSampleOfTheRingReadsTheSamplesThemselvesAtAnySpanAndRate)
{
    // A second of noise as the oscilloscope captures it, in a ring that puts its first sample at -1 and its last at 0,
    // drawn with its newest sample at the right edge and one step of the time axis for each sample.
    constexpr int width = 700;
    for (const int sampleRate : {44100, 48000, 96000})
    {
        Math::TCircularLUTFunction<Core::TSplineTable<float>> ring(sampleRate, nullptr, -1, 0);
        std::mt19937 random(sampleRate);
        std::uniform_real_distribution<float> noise(-1, 1);
        // Writes more samples than the ring holds, so it wraps around and its oldest sample no
        // longer sits at the start of the table.
        for (int sample = 0; sample < sampleRate + 4321; ++sample)
            ring.Write(noise(random));
        // Lets reading start at the place of the next write, where the oldest sample lies. Step 0
        // of the time axis is then that sample, and the last step is the newest.
        ring.offset = ring.limit = ring.currentIndex;
        const auto samples = ring.function.table.GetSamples();

        CTestCurve curve([&ring](double x) { return ring.GetValue(x); }, RealInfo(-1, 0), RealInfo(-1, 1));
        CGUICurveViewer graph(curve);
        graph.SetSize({width, 101});
        Controls::IParamViewerConfig& time = graph.GetViewer().GetXConfig();
        // Here the first sample is at -1 and the last at 0, so the steps are 1 / (rate - 1) apart.
        // One step more would put the positions between the samples.
        time.SetPositionsCount(sampleRate);
        time.SetOffset(1);
        for (const double span : {1.0, 7.0, 10.0, 50.0, 99.0, 100.0, 333.0, 1000.0})
        {
            SCOPED_TRACE(testing::Message() << sampleRate << " Hz, " << span << " ms");
            time.SetZoom(1000 / span);
            curve.TakeArguments();
            Render(graph.GetGraphics());
            const std::vector<double> arguments = curve.TakeArguments();
            ASSERT_GE(arguments.size(), span * sampleRate / 1000);

            // Consecutive samples up to the newest, each read as it was captured, alone and many at a time.
            std::vector<double> values = arguments;
            // Replaces the arguments by their values in place, which is why it works on a copy;
            // the arguments are needed again below.
            ring.GetValues(values);
            const long newest = sampleRate - 1;
            const long oldest = newest - static_cast<long>(arguments.size()) + 1;
            int misread = 0;
            for (std::size_t index = 0; index < arguments.size(); ++index)
            {
                const long step = oldest + static_cast<long>(index);
                // Compared exactly, since an argument that is off by a little could be read as a
                // mixture of two samples.
                ASSERT_EQ(arguments[index], -1 + static_cast<double>(step) / newest) << index;
                const double sample = samples[(step + ring.offset) % sampleRate];
                // Counts the errors instead of reporting each, as a view of a second holds tens of
                // thousands of samples.
                misread += values[index] != sample || ring.GetValue(arguments[index]) != sample;
            }
            EXPECT_EQ(misread, 0);
        }
    }
}

TEST(WaveformGraph, EvaluatesEachStepInViewAndTheNearestBeyondAtAnyZoomOffsetAndDirection)
{
    // Positions on the steps are placed for less than positions anywhere; the axis must snap each to its own step.
    constexpr int steps = 44100;
    constexpr int width = 700;
    CTestCurve curve(Constant(0), RealInfo(-1, 0), RealInfo(-1, 1));
    CGUICurveViewer graph(curve);
    graph.SetSize({width, 51});
    Controls::IParamViewerConfig& time = graph.GetViewer().GetXConfig();
    time.SetPositionsCount(steps + 1);
    const auto stepOf = [](double value) { return std::lround((value + 1) * steps); };

    const struct
    {
        double span;
        double offset;
        bool reverse;
    } cases[] = {{1000, 0, false}, {1000, 0, true}, {100, 1, false},    {100, 0.37, true},   {33.3, 0.37, false},
                 {7, 0, true},     {1.02, 1, true}, {1.02, 0.5, false}, {250, 0.9999, false}};
    for (const auto& [span, offset, reverse] : cases)
    {
        SCOPED_TRACE(testing::Message() << span << " ms, offset " << offset << (reverse ? ", reversed" : ""));
        time.SetZoom(1000 / span);
        time.SetOffset(offset);
        time.SetReverse(reverse);

        // The steps that lie in view, as the axis places them, and the nearest beyond each end of them that does not
        // lie on an edge.
        constexpr double tolerance = 1e-6;
        const auto pixelOf = [&](long step) {
            return time.ValueToPosition(-1 + static_cast<double>(step) / steps, false) * (width - 1);
        };
        std::vector<long> expected;
        // Goes through every step of the axis without any shortcut, so the expected set doesn't
        // depend on how the graph finds the steps in view.
        for (int step = 0; step <= steps; ++step)
        {
            if (const double pixel = pixelOf(step); pixel > -tolerance && pixel < width - 1 + tolerance)
                expected.push_back(step);
        }
        ASSERT_FALSE(expected.empty());
        // The pairs are copied out before the loop begins, so adding to the list inside it doesn't
        // disturb them.
        for (const auto& [end, beyond] :
             {std::pair(expected.front(), expected.front() - 1), std::pair(expected.back(), expected.back() + 1)})
        {
            const double pixel = pixelOf(end);
            // A step beyond the view is needed only to draw the line on to the edge, and a step on
            // the edge makes it needless. Both edges are tested for both ends, because a reversed
            // axis puts the first step at the right.
            if (beyond >= 0 && beyond <= steps && pixel > tolerance && pixel < width - 1 - tolerance)
                expected.push_back(beyond);
        }
        std::ranges::sort(expected);

        curve.TakeArguments();
        Render(graph.GetGraphics());
        std::vector<long> evaluated;
        for (const double argument : curve.TakeArguments())
        {
            // Each is the value of a step as the axis gives it, to the last bit.
            ASSERT_EQ(argument, time.PositionToValue(time.ValueToPosition(argument, false)));
            evaluated.push_back(stepOf(argument));
        }
        // A reversed axis may yield the steps from last to first; only the set of them matters
        // here, with duplicates still showing.
        std::ranges::sort(evaluated);
        EXPECT_EQ(evaluated, expected);
    }
}

// At a tenth of a position for each pixel, 400 columns give 40 positions and one more to reach the
// end. The last must be exactly 0, the end of the axis, and its line must reach column 399.
TEST_F(CurveGraph, SparsePositionsAreJoinedToTheEdge)
{
    graph.SetSize({400, 101});
    graphics.SetSampleRate(0.1f);
    EXPECT_EQ(Render(graphics).ColorAt(399, 0), red);
    const std::vector<double> arguments = curve.TakeArguments();
    ASSERT_THAT(arguments, SizeIs(41));
    EXPECT_EQ(arguments.back(), 0);
}

TEST_F(CurveGraph, ManySamplesToAPixelEachLeaveTheirPixelWithoutSmoothing)
{
    // Ten samples to a column, which are zero but for one a quarter above and one a quarter below, in its middle; and
    // one sample of full scale there too.
    constexpr int positions = 400 * 10 + 1;
    constexpr int spike = 2003;
    // Around column 100, for instance, sample 998 is a quarter below and sample 1002 a quarter
    // above. Both round to that column, while neither its first nor its last sample shows the
    // extremes.
    curve.SetBody([](double x) {
        const auto index = static_cast<int>(std::lround((x + 1) * (positions - 1)));
        const int place = index % 10;
        return index == spike ? 1.0 : place == 2 ? 0.25 : place == 8 ? -0.25 : 0.0;
    });
    xAxis.SetPositionsCount(positions);
    graphics.SetAntiAlias(false);

    const CPicture picture = Render(graphics);
    for (const int column : {1, 100, 399})
    {
        const std::vector<int> rows = FindInColumn(picture, column, red);
        ASSERT_FALSE(rows.empty()) << column;
        // The values 0.25 and -0.25 lie at rows 37.5 and 62.5, so the line has to span rows 38 to
        // 62 however the halves are rounded.
        EXPECT_LE(rows.front(), 38) << column;
        EXPECT_GE(rows.back(), 62) << column;
        EXPECT_EQ(rows.back() - rows.front() + 1, static_cast<int>(rows.size())) << column << " is one line";
    }
    // The spike is sample 2003, at 200.3 columns. A graph that drew only some of the samples would
    // be likely to miss it.
    EXPECT_EQ(picture.FindColor(red).y, 0) << "the single sample at full scale";
}

TEST_F(CurveGraph, ADenseLineOfWholePixelsSetsThePixelsOfEveryPointOnIt)
{
    // Noise beyond full scale, with NaN, infinities, huge numbers and negative zeros among it, which come once in so
    // many positions, if at all. Peaked noise fades towards the edges of the columns of a plot three pixels wide.
    int specialsEvery = 0;
    bool peaked = false;
    const auto noise = [&specialsEvery, &peaked](double x) {
        // The noise depends on x alone, so evaluating it again for the expected picture gives the
        // very values that the graph got.
        const auto hash = static_cast<unsigned>(std::lround((x + 1) * 1e6)) * 2654435761u;
        constexpr unsigned ordinary = 5;
        // Kinds 0 to 4 are the special values, so 37 makes about one position in seven special and
        // 211 about one in forty. With 0 every position is ordinary.
        const unsigned kind = specialsEvery > 0 ? hash % specialsEvery : ordinary;
        const double pixel = (x + 1) * 2;
        // Is 1 at the middle of a pixel and 0 halfway between two, so the highest and lowest
        // values of a column lie well inside it, away from its first and last samples.
        const double envelope = peaked ? 1 - 2 * std::abs(pixel - std::round(pixel)) : 1;
        // The upper 24 bits divided by 2^23 give 0 to 2. Less 1.2, ordinary values run from -1.2
        // to 0.8 and so pass the lower end of the axis.
        return kind == 0   ? notANumber
               : kind == 1 ? infinity
               : kind == 2 ? -infinity
               : kind == 3 ? 1e300
               : kind == 4 ? -0.0
                           : ((hash >> 8) / 8388608.0 - 1.2) * envelope;
    };
    curve.SetBody([&noise](double x) { return noise(x); });
    graphics.SetAntiAlias(false);
    Controls::IParamViewerConfig& yAxis = graph.GetViewer().GetYConfig();

    // The line through every point that the graph evaluated, one by one. Where a point lies along the x axis comes
    // from its index in a plan without zoom, and else from where the x axis puts its abscissa; then no point may lie
    // so near the middle between two pixels that the two ways could round it apart.
    const auto expectEachPoint = [&](double stepWithoutZoom) {
        const C2DSize size = graphics.GetSize();
        const double lastPixel = size.width - 1;
        const CPicture picture = Render(graphics);
        const std::vector<double> arguments = curve.TakeArguments();
        // Has room for each argument, as none of the points is merged or left out before it is
        // added.
        TPlotPath<C2DPoint> path(size, static_cast<int>(arguments.size()));
        for (std::size_t index = 0; index < arguments.size(); ++index)
        {
            // In the case of 2801 positions over 400 pixels, for example, the step is 1/7, and
            // index 7 lies at pixel 1.
            double distance = index * stepWithoutZoom;
            if (stepWithoutZoom == 0)
            {
                distance = xAxis.ValueToPosition(arguments[index], false) * lastPixel;
                ASSERT_GT(std::abs(distance - std::floor(distance) - 0.5), 1e-6) << distance;
            }
            const double value = yAxis.ValueToPosition(noise(arguments[index]), false);
            path.Add({RoundToPixel(distance), path.GetRow(value)});
        }
        CCanvas expected(size);
        expected->SetColor(ToColor(red));
        path.DrawLines(*expected);
        EXPECT_EQ(picture, expected.GetPicture());
        // Guards against two empty pictures, which would be equal as well.
        EXPECT_GT(picture.FindOtherThan(black).width, size.width / 2);
    };
    // Undoes what the cases do to the axes, the size and the sample rate. A case that changes a
    // further setting needs it restored here, or it will leak into the cases that follow.
    const auto resetAxes = [&] {
        curve.GetInfo().GetYInfo() = RealInfo(-1, 1);
        graph.SetSize({401, 101});
        graphics.SetSampleRate(1);
        xAxis.ResetPositionsCount();
        for (Controls::IParamViewerConfig* axis : {&xAxis, &yAxis})
        {
            axis->SetZoom(1);
            axis->SetOffset(0);
            axis->SetReverse(false);
            axis->SetLogScale(false);
            axis->SetUseParameterCurve(true);
            axis->SetResponseCurve(Objects::EParamValueCurve::Linear);
        }
    };

    struct CCase
    {
        const char* name;
        int specialsEvery;
        double stepWithoutZoom; ///< Or 0, where the positions are zoomed.
        std::function<void()> configure;
    };
    const CCase cases[] = {
        {"continuous", 211, 0.1, [&] { graphics.SetSampleRate(10); }},
        {"stepped", 211, 0.1, [&] { xAxis.SetPositionsCount(4001); }},
        {"stepped, seven to a column", 211, 400.0 / 2800, [&] { xAxis.SetPositionsCount(2801); }},
        // Columns that lie across the batches in which the positions are evaluated, many of them with NaN.
        {"seven to a column, often NaN", 37, 1.0 / 7, [&] { graphics.SetSampleRate(7); }},
        {"zoomed steps, some outside the view", 37, 0,
         [&] {
             xAxis.SetPositionsCount(2801);
             xAxis.SetZoom(2);
             xAxis.SetOffset(0.3001);
         }},
        {"reversed, zoomed values", 37, 400.0 / 2800,
         [&] {
             xAxis.SetPositionsCount(2801);
             yAxis.SetReverse(true);
             yAxis.SetZoom(3);
             yAxis.SetOffset(0.2);
         }},
        {"logarithmic values, NaN where they are negative", 211, 1.0 / 7,
         [&] {
             graphics.SetSampleRate(7);
             curve.GetInfo().GetYInfo() = RealInfo(0.001, 2);
             yAxis.SetLogScale(true);
         }},
        // Values that the y axis rounds, one that makes a number of NaN, and one that makes NaN of infinities.
        {"whole values", 37, 1.0 / 7,
         [&] {
             graphics.SetSampleRate(7);
             curve.GetInfo().GetYInfo() = {Objects::EParamType::Integer, -2, 2, 0};
         }},
        {"two-state values", 37, 1.0 / 7,
         [&] {
             graphics.SetSampleRate(7);
             curve.GetInfo().GetYInfo() = {Objects::EParamType::Boolean, -1, 1, 0};
         }},
        {"values in an empty range of the axis's own", 37, 1.0 / 7,
         [&] {
             graphics.SetSampleRate(7);
             curve.GetInfo().GetYInfo() = RealInfo(0.5, 0.5);
             yAxis.SetUseParameterCurve(false);
         }},
        {"bent values", 211, 1.0 / 7,
         [&] {
             graphics.SetSampleRate(7);
             yAxis.SetResponseCurve(Objects::EParamValueCurve::Square);
         }},
        {"reversed, zoomed time", 211, 0,
         [&] {
             graphics.SetSampleRate(7);
             xAxis.SetReverse(true);
             xAxis.SetZoom(1.5);
             xAxis.SetOffset(0.6);
         }},
        // Each column takes many batches, with and without NaN.
        {"two thousand to a column, highest and lowest in the middle", 0, 2.0 / 4002,
         [&] {
             graph.SetSize({3, 101});
             xAxis.SetPositionsCount(4003);
             peaked = true;
         }},
        {"two thousand to a column, with NaN", 211, 2.0 / 4002,
         [&] {
             graph.SetSize({3, 101});
             xAxis.SetPositionsCount(4003);
         }},
    };
    for (const CCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        resetAxes();
        // The curve reads this and the flag below by reference, so the noise changes without a new
        // body and takes effect at the next paint.
        specialsEvery = test.specialsEvery;
        peaked = false;
        test.configure();
        expectEachPoint(test.stepWithoutZoom);
    }
}

TEST_F(CurveGraph, DrawsNothingWithoutTwoPositions)
{
    // A rate of 0.002 gives less than one position over 401 pixels. The negative rate and NaN have
    // to be caught before they are turned into a count.
    for (const float rate : {0.0f, -1.0f, 0.002f, std::numeric_limits<float>::quiet_NaN()})
    {
        graphics.SetSampleRate(rate);
        EXPECT_THAT(DrawAndTakeArguments(), IsEmpty()) << rate;
    }
    graphics.SetSampleRate(1);
    xAxis.SetPositionsCount(1);
    EXPECT_THAT(DrawAndTakeArguments(), IsEmpty());
    xAxis.SetPositionsCount(5);
    // A height of one pixel leaves no rows between which values could be placed, so the curve
    // isn't even evaluated.
    graph.SetSize({401, 1});
    EXPECT_THAT(DrawAndTakeArguments(), IsEmpty());
}

TEST_F(CurveGraph, HugeCountsAreLimitedAndStillCoverTheAxis)
{
    // Checks the last argument too: cutting the count must spread the positions over the whole
    // axis, not stop part of the way along it.
    const auto expectLimited = [](const std::vector<double>& arguments) {
        ASSERT_EQ(arguments.size(), maxCurvePositions);
        EXPECT_NEAR(arguments.back(), 0, 1e-6);
    };
    graphics.SetSampleRate(1e30f);
    expectLimited(DrawAndTakeArguments());
    xAxis.SetPositionsCount(hugeCount);
    expectLimited(DrawAndTakeArguments());
    graphics.SetGraphStyle(bargraph);
    graphics.SetAntiAlias(true);
    expectLimited(DrawAndTakeArguments());
    // A change of the values asks for a draw, which is what evaluates the bars.
    curve.SetBody(Constant(0));
    EXPECT_THAT(curve.TakeArguments(), IsEmpty());
    expectLimited(DrawAndTakeArguments());
}

TEST_F(CurveGraph, NotANumberLeavesAGap)
{
    // The limits lie just outside -0.75 and -0.25, which are columns 100 and 300, so rounding
    // can't decide whether these two belong to the gap. Columns 99 and 301 are the nearest with a
    // value.
    curve.SetBody([](double x) { return x > -0.751 && x < -0.249 ? notANumber : 0.5; });
    for (const auto style : {CCurveGraphics::EGraphStyle::Curve, bargraph})
    {
        for (const bool antiAlias : {false, true})
        {
            graphics.SetGraphStyle(style);
            graphics.SetAntiAlias(antiAlias);
            const CPicture picture = Render(graphics);
            EXPECT_TRUE(picture.Crop({100, 0, 201, 101}).FindOtherThan(black).IsEmpty());
            EXPECT_NE(picture.ColorAt(99, 25), black);
            EXPECT_NE(picture.ColorAt(301, 25), black);
        }
    }
}

TEST_F(CurveGraph, ASpikeOfAnyHeightReachesTheEdgeAndStopsAtTheClip)
{
    for (const double spike : {1.5, 1e30, infinity})
    {
        for (const bool antiAlias : {false, true})
        {
            // Column 200 is x = -0.5, which a double holds exactly, so the comparison finds
            // precisely one position.
            curve.SetBody([spike](double x) { return x == -0.5 ? spike : 0; });
            graphics.SetAntiAlias(antiAlias);
            // Leaves ten pixels around the graph on each side, where anything drawn past the clip
            // would be seen. The spike fills rows 0 to 50, from the top edge down to the line at
            // zero.
            CCanvas canvas({421, 121});
            canvas->OffsetOrigin({10, 10});
            canvas->IntersectClip({0, 0, 401, 101});
            graphics.Draw(*canvas, nullptr);
            EXPECT_EQ(canvas.GetPicture().FindOtherThan(black), C2DRectangle(10, 10, 401, 51)) << spike;
        }
    }
}

TEST_F(CurveGraph, LooksTheSameThroughGdiAndKeepsNothingOfTheLastPicture)
{
    EXPECT_EQ(RenderThroughGdi(graphics, blue), Render(graphics, blue).WithoutAlpha());

    // If anything of the ramp were kept between two paints through GDI, it would show beside this
    // flat line.
    curve.SetBody(Constant(0));
    EXPECT_EQ(RenderThroughGdi(graphics, blue), Render(graphics, blue).WithoutAlpha());

    graph.SetSize({500, 201});
    // The part lies beyond the earlier width of 401, so it can't be served from anything of the
    // old size. The line at zero is now on row 100, and only its 50 columns inside the part may be
    // drawn.
    const CSimple2DRegion part({420, 90, 50, 20});
    EXPECT_EQ(RenderThroughGdi(graphics, blue, &part).FindOtherThan(blue), C2DRectangle(420, 100, 50, 1));
}

TEST_F(CurveGraph, IsHitNearTheLineOrOnABar)
{
    // Asks at column 200 without painting first, so the hit test has to evaluate the curve itself.
    const auto getHitRows = [this] {
        std::vector<int> rows;
        for (int y = 0; y < 101; ++y)
        {
            if (graphics.HitTest({200, y}))
                rows.push_back(y);
        }
        return rows;
    };
    EXPECT_THAT(getHitRows(), ElementsAre(48, 49, 50, 51));

    graphics.SetGraphStyle(bargraph);
    curve.SetBody(Constant(0.06));
    // The value 0.06 lies on row 47 and -0.06 on row 53, so the hits end at the tip of the bar, on
    // the side of zero where it lies.
    EXPECT_THAT(getHitRows(), ElementsAre(47, 48, 49));
    curve.SetBody(Constant(-0.06));
    EXPECT_THAT(getHitRows(), ElementsAre(50, 51, 52, 53));
    curve.SetBody(Constant(notANumber));
    EXPECT_THAT(getHitRows(), IsEmpty());
}

TEST_F(CurveGraph, ReportsThePixelsThatTheZoomHides)
{
    CEventCounter changes(graphics.GetExtraPixelsEvent());
    xAxis.SetZoom(2);
    graph.GetViewer().GetYConfig().SetZoom(4);
    graph.SetSize({300, 100});
    xAxis.SetOffset(1);
    // The two zooms and the new size each change what is hidden. The offset only moves the view,
    // so it raises no event.
    EXPECT_EQ(changes.GetCount(), 3);
    // The hidden part is (zoom - 1) times the size: 1 * 300 across and 3 * 100 down.
    EXPECT_EQ(graphics.GetXExtraPixels(), 300);
    EXPECT_EQ(graphics.GetYExtraPixels(), 300);
}

TEST_F(CurveGraph, FollowsItsCurveInAWindow)
{
    CLightHost host({421, 121}, blue);
    host.Add(graph, {10, 10});
    EXPECT_FALSE(graph.GetMouseSensitive());
    EXPECT_EQ(host.Capture().FindColor(red), C2DRectangle(10, 10, 401, 101));

    curve.SetBody(Constant(0));
    // The flat line must be all that is left, so the change has also erased the ramp from the
    // window.
    EXPECT_EQ(host.Capture().FindOtherThan(blue), C2DRectangle(10, 60, 401, 1));
}

TEST(WaveformGraph, AliasesUnlessThereIsAPositionForEachSample)
{
    const CTestWaveform waveform(Tone(1000));
    std::vector<double> samples;
    // The new element is returned by reference, so each value is noted and passed on to the graph
    // in one go.
    CTestCurve curve([&](double x) { return samples.emplace_back(waveform.GetValue().GetValue(x)); }, RealInfo(-1, 0));
    CGUICurveViewer graph(curve);
    graph.SetSize({800, 100});

    const auto expectDrawn = [&](std::size_t points, int cycles) {
        samples.clear();
        Render(graph.GetGraphics());
        int risingEdges = 0;
        // Counts the cycles by the steps from zero or below to above zero. One at either end may
        // be lost, hence the tolerance of 1.
        for (std::size_t index = 1; index < samples.size(); ++index)
            risingEdges += samples[index - 1] <= 0 && samples[index] > 0;
        EXPECT_EQ(samples.size(), points);
        EXPECT_NEAR(risingEdges, cycles, 1);
    };
    // The 800 positions are 799 intervals apart, too few for 1000 cycles, which fold back to 1000
    // - 799 = 201. At a rate of 56 there are 56 * 800 positions, enough to show them all.
    expectDrawn(800, 201);
    graph.GetGraphics().SetSampleRate(56);
    expectDrawn(44800, 1000);
    graph.GetViewer().GetXConfig().SetPositionsCount(CTestWaveform::sampleRate);
    expectDrawn(44100, 1000);
}

/// A red graph of 101 by 101, whose two curves are at first the identity.
class XYGraph : public testing::Test
{
protected:
    XYGraph()
    {
        graph.SetSize({101, 101});
        graphics.SetColor(ToColor(red));
    }

    CTestCurve xCurve;
    CTestCurve yCurve;
    CXYCurvesViewer graph{xCurve, yCurve};
    CXYCurvesGraphics& graphics = graph.GetGraphics();
};

TEST_F(XYGraph, DrawsDotsOrJoinsThem)
{
    // With two positions t is 0 and 1. The dots are then at (0, 0) and (1, 0.5), that is, at the
    // lower left corner and halfway up the right edge; the line between them passes column 50 at
    // row 75.
    yCurve.SetBody([](double t) { return t / 2; });
    graphics.SetPositionsCount(2);
    const CPicture dots = Render(graphics);
    EXPECT_EQ(dots.CountColor(red), 2);
    EXPECT_EQ(dots.ColorAt(0, 100), red);
    EXPECT_EQ(dots.ColorAt(100, 50), red);

    graphics.SetGraphStyle(CXYCurvesGraphics::EGraphStyle::Curve);
    EXPECT_THAT(FindInColumn(Render(graphics), 50, red), ElementsAre(75));
}

TEST_F(XYGraph, EvaluatesEachCurveOnceForEachPosition)
{
    // A single position can't form a graph and is treated like a negative count, while a huge one
    // is cut to the limit.
    const std::pair<int, int> cases[] = {{1024, 1024}, {1, 0}, {-5, 0}, {hugeCount, maxCurvePositions}};
    for (const auto& [count, evaluations] : cases)
    {
        graphics.SetPositionsCount(count);
        Render(graphics);
        EXPECT_EQ(std::ssize(xCurve.TakeArguments()), evaluations);
        EXPECT_EQ(std::ssize(yCurve.TakeArguments()), evaluations);
    }
}

TEST_F(XYGraph, BlendsWithWhatLiesBehindAlsoThroughGdi)
{
    // Up to t = 0.5 the angle reaches 6 radians, nearly a full turn, and the rest is NaN. A radius
    // of a third of 100 pixels gives a width of about 67, plus the thickness of the line.
    xCurve.SetBody([](double t) { return t < 0.5 ? 0.5 + std::sin(12 * t) / 3 : notANumber; });
    yCurve.SetBody([](double t) { return 0.5 + std::cos(12 * t) / 3; });
    graphics.SetAntiAlias(true);
    for (const auto style : {CXYCurvesGraphics::EGraphStyle::Dots, CXYCurvesGraphics::EGraphStyle::Curve})
    {
        graphics.SetGraphStyle(style);
        const CPicture circle = Render(graphics, blue).WithoutAlpha();
        EXPECT_NEAR(circle.FindOtherThan(blue).width, 68, 1);
        EXPECT_EQ(RenderThroughGdi(graphics, blue), circle);
    }
}

TEST_F(XYGraph, FollowsBothCurvesAndTheZoomOfTheirValues)
{
    CEventCounter redraws(graphics.GetRedrawEvents());
    xCurve.SetBody(Constant(0));
    yCurve.SetBody(Constant(0));
    EXPECT_EQ(redraws.GetCount(), 2);

    CEventCounter changes(graphics.GetExtraPixelsEvent());
    // Zooms the parameter that both curves share, not a visible axis, so it adds nothing to the
    // hidden pixels. These come from the two value axes: (2 - 1) * 101 and (3 - 1) * 101.
    graph.GetXViewer().GetXConfig().SetZoom(9);
    graph.GetXViewer().GetYConfig().SetZoom(2);
    graph.GetYViewer().GetYConfig().SetZoom(3);
    EXPECT_EQ(changes.GetCount(), 3);
    EXPECT_EQ(graphics.GetXExtraPixels(), 101);
    EXPECT_EQ(graphics.GetYExtraPixels(), 202);
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
