/*
 * Checks the grid and ruler plots by drawing them and comparing pixel positions, label texts and
 * event counts with values worked out by hand. Grid tests render to a picture and search one row
 * or column by colour, while most ruler tests swap the surface for one that records each text and
 * its area. Both fixtures keep a parameter info, the control built on it and references to that
 * control's graphics and axis config, so a test changes the axis and draws again. The curve tests
 * do the same with controls that take their ranges from a curve, and check that new curve values
 * cause no redraw.
 */
#include "PlotPictures.h"
#include "graphics/surfaces/GdiSurface.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/EventCounter.h"
#include "support/graphics/Canvas.h"
#include "support/widgets/PlotSources.h"
#include "widgets/plots/curves/GUICurveViewer.h"
#include "widgets/plots/scales/GUICurveGridViewer.h"
#include "widgets/plots/scales/GUICurveRuler.h"
#include "widgets/plots/scales/GUIGrid.h"
#include "widgets/plots/scales/GUIRuler.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Graphics;
using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

// The largest int, so one more step or one more line than this no longer fits the type.
constexpr int hugeCount = std::numeric_limits<int>::max();

/// A grid of 401 by 101 with 5 steps on each axis. Its origins are red, major lines green and subdivisions blue.
class Grid : public testing::Test
{
protected:
    Grid()
    {
        grid.SetSize({401, 101});
        xAxis.SetPositionsCount(5);
        grid.GetYConfig().SetPositionsCount(5);
        graphics.SetOriginColor(ToColor(red));
        graphics.SetColor(ToColor(green));
        graphics.SetSubdivColor(ToColor(blue));
    }

    /// On a row that has no horizontal line.
    std::vector<int> FindColumns(ARGB color) { return FindInRow(Render(graphics), 3, color); }

    // Declaration order matters: the infos must exist before the grid built on them, and the grid
    // before the references into it. A later assignment to an info reaches the grid, which the
    // test with the logarithmic axis relies on.
    Objects::CParamInfo xInfo = RealInfo(0, 1, 0.5);
    Objects::CParamInfo yInfo = RealInfo(0, 1, 0.25);
    CGUIGrid grid{xInfo, yInfo};
    CGridGraphics& graphics = grid.GetGraphics();
    Controls::CParamViewerConfig& xAxis = grid.GetXConfig();
};

// Five steps over 401 columns lie 100 apart, and the default 0.5 puts the origin at 200. Rows
// count downwards, so the default 0.25 lies at 100 - 25 = 75. Four subdivisions in each of the
// four vertical intervals make the 16 blue rows.
TEST_F(Grid, CountsItsLinesFromTheDefault)
{
    graphics.SetXSubdivCount(1);
    graphics.SetYSubdivCount(4);
    const CPicture picture = Render(graphics);
    EXPECT_THAT(FindInRow(picture, 3, red), ElementsAre(200));
    EXPECT_THAT(FindInRow(picture, 3, green), ElementsAre(0, 100, 300, 400));
    EXPECT_THAT(FindInRow(picture, 3, blue), ElementsAre(50, 150, 250, 350));
    EXPECT_THAT(FindInColumn(picture, 3, red), ElementsAre(75));
    EXPECT_THAT(FindInColumn(picture, 3, green), ElementsAre(0, 25, 50, 100));
    EXPECT_THAT(FindInColumn(picture, 3, blue), SizeIs(16));

    // No line crosses over an origin.
    EXPECT_THAT(FindInColumn(picture, 200, red), SizeIs(101));
    EXPECT_THAT(FindInRow(picture, 75, red), SizeIs(401));
}

// Zoom 2 doubles the step to 200 columns and hides about 400, of which the offset 0.3 skips 120,
// so the origin moves from 400 to 280. The next steps are 80, in view, and 480, out of it. Three
// subdivisions lie 50 apart, and those at 31, 330 and 380 belong to intervals with one end out of
// view.
TEST_F(Grid, FollowsTheZoomAndSubdividesThePartialIntervals)
{
    CEventCounter changes(graphics.GetExtraPixelsEvent());
    graphics.SetXSubdivCount(3);
    xAxis.SetZoom(2);
    xAxis.SetOffset(0.3);
    EXPECT_THAT(FindColumns(red), ElementsAre(280));
    EXPECT_THAT(FindColumns(green), ElementsAre(80));
    EXPECT_THAT(FindColumns(blue), ElementsAre(31, 130, 180, 230, 330, 380)); // -119.5 is rounded towards zero.
    // Only the zoom changes the number of extra pixels; the offset moves the view within them.
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_EQ(graphics.GetXExtraPixels(), 401);
}

TEST_F(Grid, AxesThatAreHiddenOrHaveOneStepShowNoSteps)
{
    graphics.SetXVisible(false);
    EXPECT_THAT(FindInRow(Render(graphics), 3, black), SizeIs(401));
    graphics.SetYVisible(false);
    EXPECT_TRUE(Render(graphics).FindOtherThan(black).IsEmpty());

    // Only the x axis keeps its origin.
    graphics.SetXVisible(true);
    graphics.SetYVisible(true);
    xAxis.SetPositionsCount(1);
    grid.GetYConfig().SetPositionsCount(1);
    // With a single position the vertical origin line stands in column 0, although the default is
    // 0.5.
    EXPECT_EQ(Render(graphics).FindOtherThan(black), C2DRectangle(0, 0, 1, 101));
}

TEST_F(Grid, EachKindOfLineHasItsOwnPenStyle)
{
    // Horizontal lines would cross the columns examined below and add pixels of their own.
    graphics.SetYVisible(false);
    graphics.SetOriginPenStyle(EPenStyle::Dash);
    graphics.SetSubdivPenStyle(EPenStyle::Dot);
    graphics.SetXSubdivCount(1);
    const CPicture picture = RenderThroughGdi(graphics);
    const auto dashed = FindInColumn(picture, 200, red).size();
    EXPECT_THAT(FindInColumn(picture, 100, green), SizeIs(101));
    EXPECT_LT(dashed, 101u);
    EXPECT_LT(FindInColumn(picture, 50, blue).size(), dashed);
    // GDI fills the gaps of a styled pen with the background colour, white by default, unless the
    // background mode is transparent.
    EXPECT_EQ(picture.CountColor(white), 0);
}

TEST_F(Grid, DenseLinesFillEachPixelOnce)
{
    graphics.SetXSubdivCount(hugeCount);
    // The five step columns, one red and four green, keep their colours over the subdivisions.
    EXPECT_THAT(FindColumns(blue), SizeIs(401 - 5));

    for (const int count : {Controls::continuousPositions, hugeCount})
    {
        xAxis.SetPositionsCount(count);
        // Every column holds a step and hides the subdivisions, so only the origin's column is not
        // green.
        EXPECT_THAT(FindColumns(green), SizeIs(401 - 1));
    }
}

TEST_F(Grid, AllocatesNoMoreForMoreLines)
{
    // Counted on a draw after two others, by which time the surface's own lists have grown.
    CCanvas canvas(grid.GetSize());
    // Both measurements share one canvas, and the counter is created after the two warm-up draws
    // so that their allocations stay out of the result.
    const auto countAllocations = [&] {
        for (int draw = 0; draw < 2; ++draw)
            graphics.Draw(*canvas, nullptr);
        const CAllocationCounter allocations;
        graphics.Draw(*canvas, nullptr);
        return allocations.GetCount();
    };
    graphics.SetXSubdivCount(1);
    graphics.SetYSubdivCount(1);
    const int few = countAllocations();

    xAxis.SetPositionsCount(41);
    grid.GetYConfig().SetPositionsCount(11);
    graphics.SetXSubdivCount(4);
    graphics.SetYSubdivCount(3);
    EXPECT_EQ(countAllocations(), few);
}

// A billion intervals over 400 * 500,000,000 pixels are 200 pixels each. The origin is then about
// 100,000,000,000 pixels to the right, beyond the range of int, and walking from it to the view
// would take half a billion steps.
TEST_F(Grid, AnOriginThatIsFarOutOfViewCostsNothing)
{
    xAxis.SetPositionsCount(1'000'000'001);
    xAxis.SetZoom(500'000'000);
    graphics.SetXSubdivCount(1);
    EXPECT_THAT(FindColumns(green), ElementsAre(0, 200, 400));
    EXPECT_THAT(FindColumns(blue), ElementsAre(100, 300));

    graphics.SetXSubdivCount(hugeCount);
    xAxis.SetPositionsCount(2);
    xAxis.SetZoom(1e6);
    xAxis.SetOffset(0.5);
    // The single interval is about 400,000,000 pixels long, which gives some five subdivisions per
    // pixel. The view lies in its middle, so no step line takes a column from the blue ones.
    EXPECT_THAT(FindColumns(blue), SizeIs(401));
}

TEST_F(Grid, SurvivesAnInfiniteOriginAndASizeOfOnePixel)
{
    // The logarithm of the default 0 is minus infinity, so the origin is expected at the left
    // edge, in place of the first step.
    xInfo = RealInfo(20, 20000, 0);
    xAxis.SetLogScale(true);
    EXPECT_THAT(FindColumns(red), ElementsAre(0));
    EXPECT_THAT(FindColumns(green), ElementsAre(100, 200, 300, 400));

    // One pixel leaves a distance of zero between the first and last position.
    grid.SetSize({1, 1});
    EXPECT_EQ(Render(graphics).ColorAt(0, 0), red);
}

TEST(CurveGrid, LinesUpWithTheGraphAndIgnoresNewValues)
{
    CTestCurve curve([](double) { return 0; }, RealInfo(-1, 0), RealInfo(-1, 3));
    CGUICurveGridViewer grid(curve);
    CGUICurveViewer graph(curve);
    grid.SetSize({50, 78});
    graph.SetSize({50, 78});
    // The vertical origin line would be red as well and would stretch the rectangle found.
    grid.GetGraphics().SetXVisible(false);
    grid.GetGraphics().SetOriginColor(ToColor(red));
    graph.GetGraphics().SetColor(ToColor(red));
    // Zero is three quarters of the way down from 3 to -1, and 0.75 * 77 = 57.75 lands on row 58.
    // The graph of the constant 0 must cover the same row.
    EXPECT_EQ(Render(grid.GetGraphics()).FindColor(red), C2DRectangle(0, 58, 50, 1));
    EXPECT_EQ(Render(graph.GetGraphics()).FindColor(red), C2DRectangle(0, 58, 50, 1));

    CEventCounter redraws(grid.GetGraphics().GetRedrawEvents());
    curve.SetBody(std::identity());
    EXPECT_EQ(redraws.TakeCount(), 0);
    grid.GetViewer().GetYConfig().SetOffset(1);
    EXPECT_EQ(redraws.TakeCount(), 1);
}

struct CLabel
{
    std::string text;
    C2DRectangle area;

    int GetCenterX() const { return area.x + area.width / 2; }
    int GetCenterY() const { return area.y + area.height / 2; }
};

/// Notes the texts in place of drawing them.
class CLabelRecorder : public CDrawSurface
{
public:
    // A memory device context gives the base class a real handle without a window, and the base
    // class takes ownership of it.
    CLabelRecorder() : CDrawSurface(CreateCompatibleDC(nullptr), EHandleOwnership::Owned) {}

    using CDrawSurface::DrawText;
    void DrawText(const char* text, const C2DRectangle& area, const CTextFormat&) override
    {
        // Adding the current origin makes the areas comparable even if the ruler shifts the origin
        // while it draws. The text is copied, so the pointer need not outlive the call.
        labels.push_back({text, GUI::Moved(area, GetOrigin())});
    }

    std::vector<CLabel> labels;
};

/// One property of each label, in the order of drawing.
template <class Property>
auto DrawLabels(CGUIRulerGraphics& graphics, Property property)
{
    CLabelRecorder surface;
    graphics.Draw(surface, nullptr);
    // A draw must leave the surface's origin as it found it.
    EXPECT_EQ(surface.GetOrigin(), C2DVector());

    // Property may be a data member, a member function or a lambda. The decayed type makes copies,
    // because references would point into labels that are destroyed with the surface.
    std::vector<std::decay_t<std::invoke_result_t<Property, CLabel&>>> values;
    std::ranges::transform(surface.labels, std::back_inserter(values), property);
    return values;
}

/// A ruler of 201 by 101 with 3 steps from 0 to 10 ms, whose default is 5.
class Ruler : public testing::Test
{
protected:
    Ruler()
    {
        ruler.SetSize({201, 101});
        axis.SetPositionsCount(3);
    }

    Objects::CParamInfo info{Objects::EParamType::Real, 0, 10, 5, "Delay", "ms"};
    CGUIRuler ruler{info};
    CGUIRulerGraphics& graphics = ruler.GetGraphics();
    Controls::CParamViewerConfig& axis = ruler.GetConfig();
};

TEST_F(Ruler, LabelsTheStepsFromTheDefaultOutwards)
{
    CEventCounter redraws(graphics.GetRedrawEvents());
    EXPECT_THAT(DrawLabels(graphics, &CLabel::text), ElementsAre("5.00 ms", "10.00 ms", "0.00 ms"));
    EXPECT_THAT(DrawLabels(graphics, &CLabel::GetCenterX), ElementsAre(100, 200, 0));
    // Drawing must not itself ask for another redraw.
    EXPECT_EQ(redraws.GetCount(), 0);

    graphics.SetMargin(20);
    graphics.SetCentered(false);
    // Margins of 20 leave 161 columns, so the steps move to 20, 100 and 180. Without centring,
    // each area starts at its step.
    EXPECT_THAT(DrawLabels(graphics, [](const CLabel& label) { return label.area.GetOrigin(); }),
                ElementsAre(C2DPoint(100, 0), C2DPoint(180, 0), C2DPoint(20, 0)));
}

TEST_F(Ruler, AVerticalOneRunsUpwardsAlongTheRightEdge)
{
    graphics.SetVertical(true);
    EXPECT_THAT(DrawLabels(graphics, &CLabel::GetCenterY), ElementsAre(51, 1, 101));
    EXPECT_THAT(DrawLabels(graphics, [](const CLabel& label) { return label.area.GetRight(); }), testing::Each(200));
}

TEST_F(Ruler, DrawsAtMostOneLabelForEachPixel)
{
    const std::pair<int, int> cases[] = {{1, 0}, {Controls::continuousPositions, 201}, {hugeCount, 201}};
    for (const auto& [positions, labels] : cases)
    {
        axis.SetPositionsCount(positions);
        EXPECT_THAT(DrawLabels(graphics, &CLabel::text), SizeIs(labels)) << positions;
    }

    // Twice this margin does not fit in an int.
    graphics.SetMargin(-hugeCount);
    EXPECT_THAT(DrawLabels(graphics, &CLabel::text), ElementsAre("5.00 ms"));
    // Margins of 100 on both sides leave 201 - 200 = 1 column.
    graphics.SetMargin(100);
    EXPECT_THAT(DrawLabels(graphics, &CLabel::text), ElementsAre("5.00 ms"));
}

TEST_F(Ruler, CopesWithAnOriginThatIsFarAwayOrInfinite)
{
    axis.SetPositionsCount(1'000'000'001);
    axis.SetZoom(500'000'000);
    // Steps are 200 * 500,000,000 / 1,000,000,000 = 100 pixels apart. The default lies far to the
    // right, so going outwards from it meets column 200 first.
    EXPECT_THAT(DrawLabels(graphics, &CLabel::GetCenterX), ElementsAre(200, 100, 0));

    // A default of 0 is infinitely far to the left on a logarithmic axis, so the labels run from
    // left to right.
    info = Objects::CParamInfo(Objects::EParamType::Real, 1, 100, 0, "Frequency", "Hz");
    axis.SetZoom(1);
    axis.SetPositionsCount(3);
    axis.SetLogScale(true);
    EXPECT_THAT(DrawLabels(graphics, &CLabel::text), ElementsAre("1.00 Hz", "10.00 Hz", "100.00 Hz"));
}

TEST_F(Ruler, PaintsInItsColourAndFitsItsHeightToALabel)
{
    graphics.SetColor(ToColor(red));
    graphics.FitHeightToText();
    EXPECT_EQ(graphics.GetSize().width, 201);
    EXPECT_THAT(DrawLabels(graphics, [](const CLabel& label) { return label.area.height; }),
                testing::Each(graphics.GetSize().height));

    const CPicture picture = Render(graphics, blue);
    // The middle label is centred on column 100, inside the cropped columns 80 to 119. Its exact
    // pixel count depends on the font.
    EXPECT_GT(picture.Crop({80, 0, 40, graphics.GetSize().height}).CountColor(red), 0);
    EXPECT_EQ(picture.CountColor(black), 0);
}

TEST(CurveRuler, EachLabelsItsOwnAxisAndIgnoresNewValues)
{
    CTestCurve curve(std::identity(), RealInfo(-1, 0), RealInfo(0, 8));
    CGUIXCurveRuler xRuler(curve);
    CGUIYCurveRuler yRuler(curve);
    xRuler.SetSize({101, 20});
    yRuler.SetSize({50, 101});
    xRuler.GetViewer().GetXConfig().SetPositionsCount(2);
    yRuler.GetViewer().GetYConfig().SetPositionsCount(2);

    // Reads the leading number and ignores a unit after it, but throws if the text does not begin
    // with a number.
    const auto getValue = [](const CLabel& label) { return std::stod(label.text); };
    EXPECT_THAT(DrawLabels(xRuler.GetGraphics(), getValue), ElementsAre(0, -1));
    EXPECT_THAT(DrawLabels(xRuler.GetGraphics(), &CLabel::GetCenterX), ElementsAre(100, 0));
    EXPECT_THAT(DrawLabels(yRuler.GetGraphics(), getValue), ElementsAre(0, 8));
    EXPECT_THAT(DrawLabels(yRuler.GetGraphics(), &CLabel::GetCenterY), ElementsAre(101, 1));

    CEventCounter redraws(xRuler.GetGraphics().GetRedrawEvents());
    curve.SetBody(std::identity());
    EXPECT_EQ(redraws.TakeCount(), 0);
    xRuler.GetViewer().GetXConfig().SetPositionsCount(5);
    EXPECT_EQ(redraws.TakeCount(), 1);
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
