/*
 * Tests two plots that turn values into colours: a scale along one axis, and a map of a surface
 * over two. They are painted onto a canvas, or through GDI where the result over a background
 * matters, and single pixels are compared. The surface counts its evaluations, which shows how the
 * sample rate and the steps of the axes limit the work. Event counters tell a repaint from a mere
 * change of settings.
 */
#include "PlotPictures.h"
#include "support/foundation/EventCounter.h"
#include "support/widgets/PlotSources.h"
#include "widgets/plots/colors/GUIColorScaleViewer.h"
#include "widgets/plots/colors/GUISurfaceColorMap.h"

#include <gtest/gtest.h>

#include <limits>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Testing;

constexpr int hugeCount = std::numeric_limits<int>::max();

template <class Drawing>
void RampFromRedToBlue(Drawing& graphics)
{
    graphics.SetLowColor(ToColor(red));
    graphics.SetHighColor(ToColor(blue));
}

class ColorScale : public testing::Test
{
protected:
    Objects::CParamInfo info = RealInfo(-10, 10);
    CGUIColorScaleViewer scale{info};
    CColorScaleGraphics& graphics = scale.GetGraphics();
};

// With 256 columns the column number is also the grey level, so column 100 must show about 100. A
// huge count of steps has to look like a continuous axis too.
TEST_F(ColorScale, AContinuousAxisGivesAGradientFromBlackToWhite)
{
    scale.SetSize({256, 4});
    const CPicture picture = RenderThroughGdi(graphics, red);
    EXPECT_EQ(picture.ColorAt(0, 2), black);
    EXPECT_NEAR(picture.ColorAt(100, 2) & blue, 100, 1);
    EXPECT_EQ(picture.ColorAt(255, 2), white);

    scale.GetConfig().SetPositionsCount(hugeCount);
    EXPECT_NEAR(RenderThroughGdi(graphics, red).ColorAt(200, 2) & blue, 200, 2);
}

TEST_F(ColorScale, StepsGiveBandsThatFollowTheAxis)
{
    RampFromRedToBlue(graphics);
    scale.SetSize({3, 3});
    scale.GetConfig().SetPositionsCount(3);
    // Halfway from red to blue lies green: the ramp runs through the hues and doesn't mix the two
    // end colours.
    const std::vector<ARGB> rising{red, green, blue};
    EXPECT_EQ(Render(graphics).WithoutAlpha(), CPicture::FromRows({rising, rising, rising}));

    graphics.SetVertical(true);
    // On a vertical scale the high end is at the top, where row 0 shows rising[2].
    EXPECT_EQ(Render(graphics).WithoutAlpha(), CPicture({3, 3}, [&](int, int y) { return rising[2 - y]; }));

    CEventCounter redraws(graphics.GetRedrawEvents());
    scale.GetConfig().SetReverse(true);
    EXPECT_EQ(redraws.GetCount(), 1);
    EXPECT_EQ(Render(graphics).WithoutAlpha(), CPicture({3, 3}, [&](int, int y) { return rising[y]; }));
}

/// A map of 200 by 100 from red to blue, whose surface is low at the bottom left and high at the top right.
class ColorMap : public testing::Test
{
protected:
    ColorMap()
    {
        map.SetSize({200, 100});
        RampFromRedToBlue(graphics);
    }

    // Taking the count also clears it, so each call reports one paint.
    int CountEvaluations()
    {
        Render(graphics);
        return surface.TakeEvaluations();
    }

    // The four quarters are -7 at the bottom left, 0.5 above it, 0.25 at the bottom right and 7
    // above that. The outer two lie far beyond the ends of the ramp and must show its end colours,
    // red and blue.
    CTestSurface surface{[](double x, double y) { return x < 0.5 ? (y < 0.5 ? -7 : 0.5) : (y < 0.5 ? 0.25 : 7); }};
    CGUISurfaceColorMap map{surface};
    CGUISurfaceColorMapDrawer& graphics = map.GetGraphics();
};

TEST_F(ColorMap, ShowsTheSurfaceFromAboveAtAnySampleRate)
{
    constexpr ARGB yellow = red | green;
    for (const float rate : {1.0f, 0.5f, 2.0f, 0.1f})
    {
        graphics.SetSampleRate(rate);
        for (const CPicture& picture : {Render(graphics), RenderThroughGdi(graphics)})
        {
            EXPECT_EQ(picture.ColorAt(50, 75), red) << rate;
            EXPECT_EQ(picture.ColorAt(150, 75), yellow) << rate;
            EXPECT_EQ(picture.ColorAt(50, 25), green) << rate;
            EXPECT_EQ(picture.ColorAt(150, 25), blue) << rate;
        }
    }
}

TEST_F(ColorMap, EvaluatesOnceForEachSampleWithinALimit)
{
    EXPECT_EQ(CountEvaluations(), 200 * 100);
    graphics.SetSampleRate(0.5f);
    EXPECT_EQ(CountEvaluations(), 100 * 50);
    graphics.SetSampleRate(-1);
    EXPECT_EQ(CountEvaluations(), 0);

    // Steps replace the sample rate on their own axis only. Three along x stay three, while y
    // still follows the rate up to the limit. With 300 steps y is evaluated 300 times, although
    // the map has just 100 rows.
    map.GetViewer().GetXConfig().SetPositionsCount(3);
    graphics.SetSampleRate(1e30f);
    EXPECT_EQ(CountEvaluations(), 3 * maxColorSamples);
    map.GetViewer().GetYConfig().SetPositionsCount(300);
    EXPECT_EQ(CountEvaluations(), 3 * 300);
    map.GetViewer().GetYConfig().SetPositionsCount(hugeCount);
    EXPECT_EQ(CountEvaluations(), 3 * maxColorSamples);
}

TEST_F(ColorMap, RepaintsForItsSurfaceButNotForItsSettings)
{
    CEventCounter redraws(graphics.GetRedrawEvents());
    CEventCounter settings(graphics.GetSettingsEvent());
    CEventCounter extraPixels(graphics.GetExtraPixelsEvent());
    graphics.SetLowColor(ToColor(red));
    graphics.SetHighColor(ToColor(green));
    // The low colour was red already, so only the high colour counts as a change.
    EXPECT_EQ(settings.GetCount(), 1);
    EXPECT_EQ(redraws.GetCount(), 0);

    surface.SetBody(std::plus());
    map.GetViewer().GetYConfig().SetZoom(3);
    EXPECT_EQ(redraws.GetCount(), 2);
    EXPECT_EQ(extraPixels.GetCount(), 1);
    // A zoom of 3 makes the plot three times 100 pixels high, of which 200 are hidden.
    EXPECT_EQ(graphics.GetYExtraPixels(), 200);
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
