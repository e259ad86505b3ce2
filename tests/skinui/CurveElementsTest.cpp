/*
 * Checks what a curve graph element draws and publishes, using curves that the test itself
 * creates. A curve has to be created before the skin is loaded, because the element looks it up by
 * identifier and the load fails without it. Smoothing is switched off wherever pixels are checked,
 * so that the line has exactly the given colour and can be found by it.
 */
#include "support/skinui/SkinFixture.h"
#include "support/widgets/PlotSources.h"

#include <gmock/gmock.h>

namespace Nuvrel::AppEngine
{
namespace
{

using namespace Testing;
using testing::Contains;
using testing::HasSubstr;

constexpr ARGB red = 0xFF0000;
constexpr ARGB green = 0x00FF00;

class CurveElementsTest : public CSkinFixture
{
};

TEST_F(CurveElementsTest, ACurveGraphDrawsItsCurveAcrossItsSize)
{
    Create<ICaptureCurve, CTestCurve>("wave", [](double x) { return x; });
    ASSERT_TRUE(Load("<CURVE_GRAPH id='graph' curve_id='wave' color='#FF0000' width='100' height='50' "
                     "anti_alias='false'/>",
                     "width='100' height='50' background_color='#FFFFFF'"));
    const CPicture picture = Capture();
    const Core::C2DRectangle drawn = picture.FindColor(red);
    EXPECT_GE(drawn.width, 95) << "from the left edge to the right";
    EXPECT_GE(drawn.height, 45) << "a rising line, from the bottom to the top";
    // The line starts in the lower left corner, so the upper left one must keep the background.
    EXPECT_EQ(picture.ColorAt(5, 5), 0xFFFFFF) << "above the start of the line";
}

TEST_F(CurveElementsTest, AConstantCurveLightsOneRowOfPixels)
{
    // This body is replaced before the first load. The same curve object serves all the skins
    // below, and the last argument sets the range of values from -1 to 1.
    CTestCurve& level = Create<ICaptureCurve, CTestCurve>(
        "level", [](double) { return 0; }, RealInfo(), RealInfo(-1, 1));
    const struct
    {
        double value;
        // Rows count from the top, where the value is 1, to row 199, where it is -1. Value 0 lies
        // at 199 / 2 = 99.5 and is expected in row 99; value 0.5 lies at 199 / 4 = 49.75 and is
        // expected in row 50.
        int row;
    } cases[] = {{0, 99}, {0.5, 50}};
    for (const char* const lightMode : {"true", "false"})
    {
        for (const auto& [value, row] : cases)
        {
            // The value is captured by copy, as the body must not depend on a variable of this
            // loop.
            level.SetBody([value](double) { return value; });
            ASSERT_TRUE(Load("<CURVE_GRAPH curve_id='level' color='#00FF00' anti_alias='false' width='600' "
                             "height='200'/>",
                             std::string("background_color='#000000' light_mode='") + lightMode + "'"));
            EXPECT_THAT(GetMessages(Core::MessageLevel::Warning), testing::IsEmpty());
            EXPECT_EQ(window.GetSize(), Core::C2DSize(600, 200));

            const CPicture picture = Capture();
            const std::string where = std::string("value ") + std::to_string(value) + ", light mode " + lightMode;
            EXPECT_EQ(picture.FindColor(green), Core::C2DRectangle({0, row}, Core::C2DSize(600, 1))) << where;
            // The rectangle alone would allow gaps in the line; 600 green pixels in one row of 600
            // rule them out.
            EXPECT_EQ(picture.CountColor(green), 600) << where;
            EXPECT_EQ(picture.CountColor(0x000000), 600 * 199) << where << ": nothing else is drawn";
        }
    }
}

TEST_F(CurveElementsTest, ACurveGraphPublishesItsSmoothingAndFailsWithoutItsCurve)
{
    Create<ICaptureCurve, CTestCurve>("wave");
    Use({"graph.anti_alias", "graph.x_extra_pixels"});
    ASSERT_TRUE(Load("<CURVE_GRAPH id='graph' curve_id='wave' width='40' height='20'/>"));
    // Smoothing is on when the element does not mention it.
    EXPECT_EQ(Value("graph.anti_alias"), 1);
    Set("graph.anti_alias", 0);
    EXPECT_EQ(Value("graph.anti_alias"), 0);
    EXPECT_EQ(Value("graph.x_extra_pixels"), 0);

    EXPECT_FALSE(Load("<CURVE_GRAPH curve_id='nothing' width='40' height='20'/>"));
    EXPECT_THAT(GetErrors(), Contains(HasSubstr("nothing: Unknown identifier")));
}

} // namespace
} // namespace Nuvrel::AppEngine
