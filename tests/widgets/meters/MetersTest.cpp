/*
 * Tests meters that show a parameter by pictures. One kind picks a frame of a strip, the other
 * cuts an empty and a filled picture at the value. The tests set a parameter, paint through a host
 * or straight from the graphics, and look for known colours in the result. Each picture has a
 * colour of its own, so the rectangle where that colour is found shows what was drawn and where.
 */
#include "datamodel/capture/CaptureParam.h"
#include "support/datamodel/ParamInfos.h"
#include "support/graphics/Canvas.h"
#include "support/gui/LightHost.h"
#include "widgets/meters/GUIImageParamLinearMeter.h"
#include "widgets/meters/GUIImageParamMeter.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Objects;
using namespace Testing;
using Core::C2DRectangle;
using Core::C2DSize;

// The ten frames are numbered 0 to 9 from the top, so a value times nine, rounded, picks the
// frame: 0.04 gives 0.36 and frame 0, 0.06 gives 0.54 and frame 1, 0.5 gives 4.5 and frame 5.
// Image 1 serves the enabled meter and image 0 the disabled one.
TEST(ImageMeter, ShowsTheNearestFrameOfTheStripForItsState)
{
    CCaptureParam param{RealInfo()};
    CLightHost host;
    CGUIImageParamMeter meter(param);
    CGUIImageParamMeterGraphics& graphics = meter.GetGraphics();
    graphics.SetFrameCount(10);
    graphics.SetImage(0, *CPicture({4, 40}, [](int, int y) { return 0x100 + y / 4; }).CreateImage());
    graphics.SetImage(1, *CPicture({4, 40}, [](int, int y) { return 0x200 + y / 4; }).CreateImage());
    graphics.FitToFrame();
    host.Add(meter);

    for (const auto& [value, color] : {std::pair{0.04, 0x200u}, {0.06, 0x201u}, {0.5, 0x205u}})
    {
        param.SetValue(value);
        EXPECT_EQ(host.Capture().FindColor(color), C2DRectangle(0, 0, 4, 4)) << value;
    }
    host.GetMouse().MoveTo({1, 1});
    EXPECT_FALSE(meter.IsMouseOver());
    meter.SetEnabled(false);
    EXPECT_EQ(host.Capture().ColorAt(0, 0), 0x105u);
}

// The last count in the loop is 0, after which the whole strip of 4 by 40 counts as a single
// frame.
TEST(ImageMeter, BearsAnyFrameCount)
{
    const CCaptureParam param{RealInfo(0, 1, 1)};
    CGUIImageParamMeter meter(param);
    meter.GetGraphics().SetImage(1, *CPicture({4, 40}, 0x123456).CreateImage());
    for (const int count : {std::numeric_limits<int>::max(), -3, 0})
    {
        meter.GetGraphics().SetFrameCount(count);
        meter.GetGraphics().FitToFrame();
    }
    EXPECT_EQ(Render(meter.GetGraphics()).CountColor(0x123456), 4 * 40);
}

constexpr ARGB emptyColor = 0x0000FF;
constexpr ARGB filledColor = 0x00FF00;

void GiveImages(CMultiBitmapLinearDrawer& track, int frame, const C2DSize& size)
{
    track.GetImages().SetImage(frame, *CPicture(size, emptyColor).CreateImage());
    track.GetSelectedImages().SetImage(frame, *CPicture(size, filledColor).CreateImage());
}

// With caps of 10 and 20 on 100 pixels, the value moves the cut only over the 70 between them:
// 0.999 gives 10 + 69.93, rounded to 80. A cap is filled whole or not at all, the first as soon as
// the value leaves 0, the last only at 1.
TEST(LinearMeter, CutsItsTwoPicturesAtTheValue)
{
    const struct
    {
        const char* name;
        bool horizontal, reversed;
        int before, after;
        double value;
        C2DRectangle filled;
    } cases[] = {
        {"from the left", true, false, 0, 0, 0.25, {0, 0, 25, 100}},
        {"from the bottom", false, false, 0, 0, 0.25, {0, 75, 100, 25}},
        {"reversed", true, true, 0, 0, 0.75, {25, 0, 75, 100}},
        {"no cap at 0", true, false, 10, 20, 0, {}},
        {"first cap", true, false, 10, 20, 0.001, {0, 0, 10, 100}},
        {"first cap at the bottom", false, false, 10, 20, 0.001, {0, 90, 100, 10}},
        {"short of the last cap", true, false, 10, 20, 0.999, {0, 0, 80, 100}},
        {"both caps", false, false, 10, 20, 1, {0, 0, 100, 100}},
    };
    for (const auto& [name, horizontal, reversed, before, after, value, filled] : cases)
    {
        CCaptureParam param{RealInfo()};
        CGUIImageParamLinearMeter meter(param);
        CMultiBitmapLinearDrawer& track = meter.GetGraphics().GetTrack();
        meter.SetHorizontal(horizontal);
        meter.GetViewer().SetReverse(reversed);
        track.SetMarginBefore(before);
        track.SetMarginAfter(after);
        GiveImages(track, 1, {100, 100});
        meter.GetGraphics().FitToImages();
        param.SetValue(value);

        const CPicture picture = Render(meter.GetGraphics());
        EXPECT_EQ(picture.FindColor(filledColor), filled) << name;
        // The remaining pixels must have the empty colour, so the two pictures meet without a gap
        // or an overlap.
        EXPECT_EQ(picture.CountColor(emptyColor), 100 * 100 - filled.width * filled.height) << name;
    }
}

// Only frame 1 has pictures. Disabling the meter leaves it without one, and a height of 60 leaves
// ten rows that the 50 rows of picture don't cover.
TEST(LinearMeter, IsOpaqueOnlyWhileItsPicturesCoverIt)
{
    const CCaptureParam param{RealInfo()};
    CGUIImageParamLinearMeter meter(param);
    GiveImages(meter.GetGraphics().GetTrack(), 1, {10, 50});
    meter.GetGraphics().FitToImages();
    EXPECT_FALSE(meter.GetMouseSensitive());
    EXPECT_FALSE(meter.IsTransparent());

    meter.SetEnabled(false);
    EXPECT_TRUE(meter.IsTransparent());
    meter.SetEnabled(true);
    meter.SetSize({10, 60});
    EXPECT_TRUE(meter.IsTransparent());
}

// The filled part has no picture, so it can't be hit. At a fraction of 0.25 it takes rows 75 to 99
// of the upright bar, and columns 0 to 2 of the horizontal one, as 2.5 pixels round to 3.
TEST(LinearDrawer, IsHitWhereThePictureOfThatPartIs)
{
    CMultiBitmapLinearDrawer bar(1);
    bar.GetImages().SetImage(0, *CPicture({10, 100}).CreateImage());
    bar.SetFraction(0.25f);
    EXPECT_TRUE(bar.HitTest({5, 74}));
    EXPECT_FALSE(bar.HitTest({5, 75}));

    bar.SetHorizontal(true);
    EXPECT_FALSE(bar.HitTest({2, 0}));
    EXPECT_TRUE(bar.HitTest({3, 0}));
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
