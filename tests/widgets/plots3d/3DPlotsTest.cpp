/*
 * Checks the 3D surface, curves and grid by the vertices that they send to OpenGL, not by their
 * pixels. The fixture opens a view in a test window, and Record draws an object in feedback mode,
 * where OpenGL writes transformed vertices to a buffer. Parse turns that buffer back into object
 * coordinates, sorted into points, lines and polygons. The test sources count or keep their
 * evaluations, so a test also sees how often the data was read; taking a count resets it for the
 * next drawing.
 */
#include "gui/opengl/GL.h"
#include "support/foundation/EventCounter.h"
#include "support/gui/SceneView.h"
#include "support/gui/TestWindow.h"
#include "support/widgets/PlotSources.h"
#include "widgets/plots/PlotGeometry.h"
#include "widgets/plots3d/3DColorSurface.h"
#include "widgets/plots3d/3DGrid.h"
#include "widgets/plots3d/3DXYZCurves.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <limits>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Testing;
using GUI::OpenGL::I3DObject;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int hugeCount = std::numeric_limits<int>::max();
constexpr Graphics::CRGBColor red(255, 0, 0);
constexpr Graphics::CRGBColor blue(0, 0, 255);

/// As OpenGL reports it.
struct CVertex
{
    std::array<float, 3> place;
    std::array<float, 4> color;
};

/// The vertices of all that was drawn: one for each point, two for each line, and three for each triangle.
struct CDrawing
{
    std::vector<CVertex> points;
    std::vector<CVertex> lines;
    std::vector<CVertex> polygons;
};

// Ranges of different lengths are never near; otherwise each pair may differ by less than 0.01,
// which absorbs the rounding of the trip through window coordinates.
bool AreNear(const auto& actual, const auto& expected)
{
    return std::ranges::equal(actual, expected, [](float a, float b) { return std::abs(a - b) < 0.01f; });
}

auto IsAt(float x, float y, float z)
{
    return testing::Truly([=](const CVertex& vertex) { return AreNear(vertex.place, std::array{x, y, z}); });
}

auto HasColor(float r, float g, float b, float alpha)
{
    return testing::Truly([=](const CVertex& vertex) { return AreNear(vertex.color, std::array{r, g, b, alpha}); });
}

class Plots3D : public testing::Test
{
protected:
    Plots3D() { view.CreateInWidget(window.GetWidget()); }

    /// Draws in feedback mode, through a projection that can be undone exactly.
    CDrawing Record(I3DObject& object)
    {
        std::vector<float> buffer(1 << 20);
        EXPECT_TRUE(view.RunInContext([&] {
            // The viewport is 16 pixels wide for 16 units, so a unit is a pixel and x = 0.5
            // arrives as 8.5. Near and far are swapped in glOrtho to keep the sign of z: z = 3
            // arrives as (3 / 8 + 1) / 2 = 0.6875, and Parse gets (2 * 0.6875 - 1) * 8 = 3.
            glViewport(0, 0, 2 * reach, 2 * reach);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glOrtho(-reach, reach, -reach, reach, reach, -reach);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();

            // The buffer must be set before feedback mode is entered. Its 2^20 floats take about
            // 45000 triangles of 23 floats each: a token, a count and three vertices of seven.
            glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
            glRenderMode(GL_FEEDBACK);
            object.Draw();
            // Leaving feedback mode returns the number of floats written, so the buffer is cut to
            // what Parse may read.
            buffer.resize(glRenderMode(GL_RENDER));
            EXPECT_EQ(glGetError(), GL_NO_ERROR);
        }));
        return Parse(buffer);
    }

    /// Draws with nothing in view, so that only the evaluations take time.
    void DrawUnseen(I3DObject& object)
    {
        // The view reaches 8 units to each side, so everything is clipped. The object stays moved:
        // a test that wants to see it afterwards has to put it back.
        object.SetPosition(1000, 0, 0);
        Record(object);
    }

    CTestWindow window;
    CSceneView view;
    CTestSurface surface{[](double x, double y) { return x + 2 * y; }};
    CTestCurve xCurve;
    CTestCurve yCurve;
    Objects::CParamInfo unitInfo = RealInfo();

private:
    static constexpr int reach = 8;

    static CDrawing Parse(const std::vector<float>& buffer)
    {
        CDrawing drawing;
        for (auto next = buffer.begin(); next != buffer.end();)
        {
            // A vertex in GL_3D_COLOR is seven floats: x, y, z and then red, green, blue, alpha.
            const auto read = [&next](std::vector<CVertex>& vertices, int count) {
                for (; count > 0; --count, next += 7)
                    vertices.push_back({{next[0] - reach, next[1] - reach, (2 * next[2] - 1) * reach},
                                        {next[3], next[4], next[5], next[6]}});
            };
            const auto token = static_cast<GLenum>(*next++);
            // Only a polygon carries its vertex count after the token. OpenGL has two line tokens,
            // one of them for a restarted stipple, and both are followed by two vertices.
            if (token == GL_POLYGON_TOKEN)
                read(drawing.polygons, static_cast<int>(*next++));
            else if (token == GL_POINT_TOKEN)
                read(drawing.points, 1);
            else
                read(drawing.lines, 2);
        }
        return drawing;
    }
};

void SetPositionsCounts(C3DColorSurface& mesh, int columns, int rows)
{
    mesh.GetViewer().GetXConfig().SetPositionsCount(columns);
    mesh.GetViewer().GetYConfig().SetPositionsCount(rows);
}

TEST_F(Plots3D, ASurfaceRisesOutOfTheCubeInItsEndColour)
{
    C3DColorSurface mesh(surface);
    SetPositionsCounts(mesh, 3, 2);
    mesh.SetLowColor(red);
    mesh.SetHighColor(blue);
    mesh.SetOpacity(0.5f);

    const CDrawing drawing = Record(mesh);
    // Three by two positions make two cells, each of two triangles with three vertices.
    EXPECT_THAT(drawing.polygons, SizeIs(2 * 6));
    EXPECT_THAT(drawing.polygons, Contains(AllOf(IsAt(0, 0, 0), HasColor(1, 0, 0, 0.5f))));
    // Halfway from red to blue is green, so the colours run through the hues and are not mixed. At
    // (1, 1) the height is 1 + 2 = 3, above the cube, and the colour stays at the high end.
    EXPECT_THAT(drawing.polygons, Contains(AllOf(IsAt(0.5f, 0, 0.5f), HasColor(0, 1, 0, 0.5f))));
    EXPECT_THAT(drawing.polygons, Contains(AllOf(IsAt(1, 1, 3), HasColor(0, 0, 1, 0.5f))));
}

TEST_F(Plots3D, AZoomStretchesASteppedAxisButShiftsAContinuousOne)
{
    surface.SetBody([](double, double) { return 0; });
    C3DColorSurface mesh(surface);
    SetPositionsCounts(mesh, 3, Controls::continuousPositions);
    for (Controls::IParamViewerConfig* axis : {&mesh.GetViewer().GetXConfig(), &mesh.GetViewer().GetYConfig()})
    {
        axis->SetZoom(3);
        axis->SetOffset(1);
    }

    const CDrawing drawing = Record(mesh);
    // The stepped x axis grows to three units, from -2 to 1. The continuous y axis keeps its
    // length of one and only moves, to -2 up to -1, so nothing lies at y = 1.
    EXPECT_THAT(drawing.polygons, Contains(IsAt(-2, -2, 0)));
    EXPECT_THAT(drawing.polygons, Contains(IsAt(1, -1, 0)));
    EXPECT_THAT(drawing.polygons, Not(Contains(IsAt(1, 1, 0))));
}

TEST_F(Plots3D, ASurfaceIsEvaluatedOnceForEachSampleWithinALimit)
{
    C3DColorSurface mesh(surface);
    DrawUnseen(mesh);
    // A continuous axis is sampled at 128 positions.
    EXPECT_EQ(surface.TakeEvaluations(), 128 * 128);

    // One position along x leaves no cell to draw, so the surface is not even asked for values.
    SetPositionsCounts(mesh, 1, 2);
    DrawUnseen(mesh);
    EXPECT_EQ(surface.TakeEvaluations(), 0);

    SetPositionsCounts(mesh, hugeCount, 2);
    // Undoes the shift by DrawUnseen. The corner at (1, 1) must still be there, which shows that
    // the limit thins out the samples and does not cut off the end.
    mesh.SetPosition(0, 0, 0);
    EXPECT_THAT(Record(mesh).polygons, Contains(IsAt(1, 1, 3)));
    EXPECT_EQ(surface.TakeEvaluations(), max3DAxisPositions * 2);
}

TEST_F(Plots3D, TwoLinearCurvesGiveTheDiagonalAndABand)
{
    C3DXYZCurves curves(xCurve, yCurve);
    curves.SetColor(blue);
    curves.SetOpacity(0.8f);
    curves.SetPositionsCount(3);

    const CDrawing drawing = Record(curves);
    const auto middle = IsAt(0.5f, 0.5f, 0.5f);
    // Three points make two segments, so the middle one appears twice.
    EXPECT_THAT(drawing.lines, ElementsAre(IsAt(0, 0, 0), middle, middle, IsAt(1, 1, 1)));
    EXPECT_THAT(drawing.lines, Each(HasColor(0, 0, 1, 0.8f)));
    EXPECT_THAT(drawing.polygons, AllOf(Contains(IsAt(0, 0, 1)), Contains(IsAt(1, 1, 1))));
    // The band has half the opacity of the line: 0.8 / 2 = 0.4.
    EXPECT_THAT(drawing.polygons, Each(HasColor(0, 0, 1, 0.4f)));
    // Line and band share one evaluation for each position.
    EXPECT_THAT(xCurve.TakeArguments(), ElementsAre(0, 0.5, 1));
}

TEST_F(Plots3D, CurvesSkipWhatIsNotANumberAndLimitTheirPoints)
{
    yCurve.SetBody([](double t) { return std::sqrt(t - 0.5); });
    C3DXYZCurves curves(xCurve, yCurve);
    curves.SetPositionsCount(3);
    // At t = 0 the root is not a number, so only the segment from t = 0.5 to t = 1 is left, where
    // y = sqrt(0.5) = 0.707.
    EXPECT_THAT(Record(curves).lines, ElementsAre(IsAt(0.5f, 0, 0.5f), IsAt(1, 0.707f, 1)));

    curves.SetPositionsCount(1);
    EXPECT_THAT(Record(curves).lines, IsEmpty());

    // Throws away the arguments of the drawings above, so that the size below counts one drawing
    // only.
    xCurve.TakeArguments();
    yCurve.SetBody([](double) { return std::numeric_limits<double>::infinity(); });
    curves.SetPositionsCount(hugeCount);
    EXPECT_THAT(Record(curves).polygons, IsEmpty());
    EXPECT_EQ(xCurve.TakeArguments().size(), maxCurvePositions);
}

TEST_F(Plots3D, TheDrawStyleOfASurfaceDoesNotLeakIntoTheBand)
{
    C3DColorSurface mesh(surface);
    C3DXYZCurves curves(xCurve, yCurve);
    SetPositionsCounts(mesh, 2, 2);

    // Two by two positions give four points, or the four edges of one cell without a diagonal.
    // Were the polygon mode left at lines, OpenGL would report the band as lines and the last
    // check would find no polygons.
    mesh.SetDrawStyle(E3DDrawStyle::Points);
    EXPECT_THAT(Record(mesh).points, SizeIs(4));
    mesh.SetDrawStyle(E3DDrawStyle::Wireframe);
    EXPECT_THAT(Record(mesh).lines, SizeIs(2 * 4));
    EXPECT_THAT(Record(curves).polygons, Not(IsEmpty()));
}

TEST_F(Plots3D, AGridLiesOnThePlanesThroughTheOrigins)
{
    const Objects::CParamInfo centeredInfo = RealInfo(-1, 1);
    C3DGrid grid(unitInfo, centeredInfo, unitInfo);
    const CDrawing drawing = Record(grid);
    // Each of the three planes has 11 lines in both directions: 3 * 22 = 66 lines of two vertices.
    EXPECT_THAT(drawing.lines, SizeIs(2 * 66));
    EXPECT_THAT(drawing.lines, Each(HasColor(0.882f, 0.882f, 0.882f, 1)));
    // Zero lies in the middle of the range from -1 to 1, so the plane across y stands at 0.5. With
    // it at 0, the corner (1, 0, 1) would exist.
    for (const auto& corner : {IsAt(0.3f, 0, 0), IsAt(0.3f, 0.5f, 1), IsAt(0, 0.1f, 1), IsAt(1, 0.5f, 1)})
        EXPECT_THAT(drawing.lines, Contains(corner));
    EXPECT_THAT(drawing.lines, Not(Contains(IsAt(1, 0, 1))));

    grid.SetColor(red);
    grid.SetOpacity(0.25f);
    EXPECT_THAT(Record(grid).lines, Each(HasColor(1, 0, 0, 0.25f)));

    // A single position on one axis empties the whole grid, including the plane that this axis
    // does not span.
    grid.GetZConfig().SetPositionsCount(1);
    EXPECT_THAT(Record(grid).lines, IsEmpty());
}

TEST_F(Plots3D, AGridSurvivesAnInfiniteOriginAndHugeCounts)
{
    const Objects::CParamInfo frequencyInfo = RealInfo(20, 20000, 0);
    C3DGrid grid(frequencyInfo, unitInfo, unitInfo);
    // Zero has no finite place on a logarithmic scale, yet all 66 lines must still be drawn.
    grid.GetXConfig().SetLogScale(true);
    EXPECT_THAT(Record(grid).lines, SizeIs(2 * 66));

    grid.GetYConfig().SetPositionsCount(hugeCount);
    const CDrawing drawing = Record(grid);
    // The lines of each axis lie in two planes and have two vertices each, hence the factor of 4.
    EXPECT_EQ(drawing.lines.size(), 4 * (11 + max3DAxisPositions + 11));
    EXPECT_THAT(drawing.lines, Contains(IsAt(0, 1, 1)));
}

TEST_F(Plots3D, SettingsAnnounceOnlyChangesOfAShownObject)
{
    C3DColorSurface mesh(surface);
    C3DXYZCurves curves(xCurve, yCurve);
    C3DGrid grid(unitInfo, unitInfo, unitInfo);
    const auto grey = [](int level) { return Graphics::CRGBColor(level, level, level); };
    // Each entry pairs a setting with the object that must announce it. The draw style takes n %
    // 2, so 7 and 8 give different styles.
    const std::vector<std::pair<I3DObject*, std::function<void(int)>>> settings = {
        {&mesh, [&](int n) { mesh.SetLowColor(grey(n)); }},
        {&mesh, [&](int n) { mesh.SetHighColor(grey(n)); }},
        {&mesh, [&](int n) { mesh.SetDrawStyle(static_cast<E3DDrawStyle>(n % 2)); }},
        {&curves, [&](int n) { curves.SetColor(grey(n)); }},
        {&curves, [&](int n) { curves.SetPositionsCount(n); }},
        {&grid, [&](int n) { grid.SetColor(grey(n)); }},
    };
    for (std::size_t index = 0; index < settings.size(); ++index)
    {
        const auto& [object, change] = settings[index];
        CEventCounter changes(object->GetChangeEvents());
        change(7);
        // The same value again must stay silent.
        change(7);
        EXPECT_EQ(changes.TakeCount(), 1) << "setting " << index;

        object->SetVisible(false);
        // Drops whatever hiding the object has announced itself.
        changes.TakeCount();
        change(8);
        EXPECT_EQ(changes.TakeCount(), 0) << "setting " << index;
        object->SetVisible(true);
    }
    // A value set while the object was hidden is kept, though it was not announced: 8 was the last
    // one, and 8 % 2 = 0 is the style Points.
    EXPECT_EQ(curves.GetPositionsCount(), 8);
    EXPECT_EQ(mesh.GetDrawStyle(), E3DDrawStyle::Points);
}

TEST_F(Plots3D, DataAndAxesAnnounceTheirChanges)
{
    C3DColorSurface mesh(surface);
    C3DXYZCurves curves(xCurve, yCurve);
    C3DGrid grid(unitInfo, unitInfo, unitInfo);
    CEventCounter meshChanges(mesh.GetChangeEvents());
    CEventCounter curvesChanges(curves.GetChangeEvents());
    CEventCounter gridChanges(grid.GetChangeEvents());

    surface.SetBody(std::minus());
    xCurve.SetBody(std::negate());
    yCurve.SetBody(std::negate());
    for (Controls::CParamViewerConfig* axis : {&grid.GetXConfig(), &grid.GetYConfig(), &grid.GetZConfig()})
        axis->SetReverse(true);
    EXPECT_EQ(meshChanges.GetCount(), 1);
    // One announcement for each of the two curves, and below one for each of the three axes.
    EXPECT_EQ(curvesChanges.GetCount(), 2);
    EXPECT_EQ(gridChanges.GetCount(), 3);
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
