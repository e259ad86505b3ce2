/*
 * Loads skins with 3D views and checks their viewpoint, their nesting rules and the properties
 * their objects publish. The fixture first registers a surface, a curve and three axis ranges,
 * which the skins refer to by name. The tests then read and set published properties, or compare
 * the errors of a skin that must be refused.
 */
#include "support/skinui/SkinFixture.h"
#include "support/widgets/PlotSources.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using Core::C2DSize;
using testing::Contains;

class View3DElementsTest : public CSkinFixture
{
protected:
    void SetUp() override
    {
        Create<ICaptureSurface, CTestSurface>("flat", [](double, double) { return 1.0; });
        Create<ICaptureCurve, CTestCurve>("rise", [](double x) { return x; });
        for (const char* axis : {"x", "y", "z"})
            ProvideWithInfo(axis, ranges.emplace_back(RealInfo(0, 1, 0)));
    }
    // Closes the skin while the ranges still exist. They are members of this fixture and are
    // destroyed after TearDown.
    void TearDown() override { Unload(); }

    // A deque leaves its elements in place as it grows, so the references handed out one by one in
    // SetUp stay valid. A vector could move them.
    std::deque<DataModel::Objects::CCaptureParam> ranges;
};

TEST_F(View3DElementsTest, AViewStartsAtItsDefaultViewpoint)
{
    Use({"v.transform.tz", "v.transform.rx", "v.transform.ry", "v.x_ratio", "v.z_ratio", "v.renderer"});
    ASSERT_TRUE(Load("<VIEW_3D id='v' width='40' height='30'/>"));
    EXPECT_EQ(window.GetSize(), C2DSize(40, 30));
    EXPECT_FLOAT_EQ(Value("v.transform.tz"), -2);
    EXPECT_FLOAT_EQ(Value("v.transform.rx"), 0);
    EXPECT_FLOAT_EQ(Value("v.x_ratio"), 1);
    EXPECT_FALSE(Text("v.renderer").empty()) << "the view has a context";

    // Attributes replace the defaults one by one: tz goes from -2 to -5.
    ASSERT_TRUE(Load("<VIEW_3D id='v' width='40' height='30' transform.tz='-5' transform.ry='30' z_ratio='0.5'/>"));
    EXPECT_FLOAT_EQ(Value("v.transform.tz"), -5);
    EXPECT_FLOAT_EQ(Value("v.transform.ry"), 30);
    EXPECT_FLOAT_EQ(Value("v.z_ratio"), 0.5);

    // They are the camera's defaults, to which a right click returns.
    Set("v.transform.tz", -8);
    // The click must bring tz back from -8 to the -5 of the element, not to the built-in -2.
    Click({20, 15}, CMouse::EButton::Right);
    EXPECT_FLOAT_EQ(Value("v.transform.tz"), -5);
    EXPECT_FLOAT_EQ(Value("v.transform.ry"), 30);
}

TEST_F(View3DElementsTest, ObjectsBelongInOneViewOnly)
{
    EXPECT_FALSE(Load("<VIEW_3D width='10' height='10'><VIEW_3D width='10' height='10'/>"
                      "<COLOR_SURFACE_3D surface_id='flat'/></VIEW_3D>"));
    // The list must match exactly. Had the refused inner view closed the outer one, the surface
    // after it would add an error about an object outside a viewer.
    EXPECT_THAT(GetErrors(), testing::ElementsAre("Cannot instantiate a 3D viewer within another",
                                                  "Fatal error: skin parsing failed"))
        << "the refused view leaves the one around it open";

    EXPECT_FALSE(Load("<COLOR_SURFACE_3D surface_id='flat'/>"));
    EXPECT_THAT(GetErrors(), Contains("Cannot create 3D Object outside of a 3D Viewer"));

    // A grid needs all three axes.
    EXPECT_FALSE(Load("<VIEW_3D width='10' height='10'><GRID_3D x_param_info_id='x' y_param_info_id='y'/></VIEW_3D>"));
    // Naming the z axis as well is what makes the grid acceptable. It may also sit inside a
    // surface and not directly in the view.
    ASSERT_TRUE(Load("<VIEW_3D width='10' height='10'><COLOR_SURFACE_3D surface_id='flat'><GRID_3D "
                     "x_param_info_id='x' y_param_info_id='y' z_param_info_id='z'/></COLOR_SURFACE_3D>"
                     "<XY_CURVES_3D x_curve_id='rise' y_curve_id='rise'/></VIEW_3D>"));
}

TEST_F(View3DElementsTest, ObjectsPublishTheirStyleAndPositionsCount)
{
    Use({"s.draw_style", "c.positions_count"});
    ASSERT_TRUE(Load("<VIEW_3D width='60' height='60'><COLOR_SURFACE_3D id='s' surface_id='flat' draw_style='points' "
                     "high_color='#FFFFFF'/><XY_CURVES_3D id='c' x_curve_id='rise' y_curve_id='rise'/></VIEW_3D>"));
    // The attribute reaches a style that reads back as 0, while setting the property to 2 below
    // reads back as 2.
    EXPECT_EQ(Value("s.draw_style"), 0) << "points, which the property cannot choose";
    EXPECT_EQ(Value("c.positions_count"), 1024);
    Set("s.draw_style", 2);
    EXPECT_EQ(Value("s.draw_style"), 2);
}

} // namespace
} // namespace Nuvrel::AppEngine
