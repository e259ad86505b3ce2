/*
 * Builds a linear slider from plain track and thumb images and checks where the thumb is drawn and
 * which values the mouse writes. Build has to run first in a test, as it sets the direction,
 * margins, images and size before it adds the slider to the host. The thumb is centred on the ends
 * of its range, so without margins it overhangs the track by 5 pixels at each end, which is the 5
 * in mouse positions such as 5 + 60.
 */
#include "datamodel/capture/CaptureParam.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/gui/LightHost.h"
#include "widgets/knobs/SkinLinearParamSlider.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Objects;
using namespace Testing;
using Core::C2DRectangle;
using Core::C2DSize;

constexpr ARGB thumbColor = 0xFF0000;

/// A slider at the corner of its host, with a track of 100 by 20 and a thumb of 11 by 11.
class Slider : public testing::Test
{
protected:
    void Build(bool horizontal, int marginBefore = 0, int marginAfter = 0)
    {
        slider.SetHorizontal(horizontal);
        graphics.GetTrack().SetMarginBefore(marginBefore);
        graphics.GetTrack().SetMarginAfter(marginAfter);
        const auto track = CPicture(horizontal ? C2DSize(100, 20) : C2DSize(20, 100), 0xFF404040).CreateImage();
        // Gives the states equal images, so that hovering or pressing cannot change the colours
        // that the tests look for.
        for (int state = 0; state < graphics.GetThumb().GetCatalog().GetCount(); ++state)
        {
            graphics.GetTrack().GetImages().SetImage(state, *track);
            graphics.GetTrack().GetSelectedImages().SetImage(state, *track);
            graphics.GetThumb().GetCatalog().SetImage(state, *CPicture({11, 11}, thumbColor).CreateImage());
        }
        // Comes after the margins and images, since both decide the size.
        graphics.FitToImages();
        host.Add(slider);
    }

    C2DRectangle FindThumbAt(double position)
    {
        param.SetValue(position);
        return host.Capture().FindColor(thumbColor);
    }

    CCaptureParam param{RealInfo(0, 1, 0.25)};
    CLightHost host;
    CMouse& mouse = host.GetMouse();
    CSkinLinearParamSlider slider{param};
    CTrackAndThumbGraphics& graphics = slider.GetGraphics();
};

TEST_F(Slider, MakesRoomForItsThumbAndLeavesNoTraceOfIt)
{
    Build(true);
    // 5 + 100 + 5. The thumb travels 99 pixels, which puts its middle on the first and then the
    // last pixel of the track.
    EXPECT_EQ(slider.GetSize(), C2DSize(110, 20));
    EXPECT_TRUE(slider.IsTransparent());
    EXPECT_EQ(FindThumbAt(0), C2DRectangle(0, 4, 11, 11));
    EXPECT_EQ(FindThumbAt(1), C2DRectangle(99, 4, 11, 11));
    EXPECT_EQ(host.Capture().FindColor(0x404040), C2DRectangle(5, 0, 100, 20));
}

TEST_F(Slider, AVerticalOneHasItsMarginBeforeAtTheBottom)
{
    Build(false, 10, 2);
    // The margin of 2 at the top leaves 3 of the thumb's 5 pixels overhanging, and the 10 at the
    // bottom leave none, hence 100 + 3.
    EXPECT_EQ(slider.GetSize(), C2DSize(20, 103));
    EXPECT_EQ(FindThumbAt(1), C2DRectangle(4, 0, 11, 11));
    EXPECT_EQ(FindThumbAt(0), C2DRectangle(4, 87, 11, 11));

    mouse.Click({1, 5});
    EXPECT_EQ(param.GetValue(), 1);
    // 100 - 10 - 2 = 88 pixels carry the range, so 22 pixels below its top end is 1 - 22 / 88 =
    // 0.75.
    mouse.Click({1, 5 + 22});
    EXPECT_EQ(param.GetValue(), 0.75);
}

TEST_F(Slider, JumpsToAPressBesideTheThumbAndThenFollowsThePointer)
{
    Build(true);
    CCaptureRecorder events(param);
    // The press lies above the thumb and writes 60 / 100; the move then writes 80 / 100.
    mouse.Drag({5 + 60, 1}, {5 + 80, 1});
    EXPECT_DOUBLE_EQ(param.GetValue(), 0.8);
    EXPECT_EQ(events.Take(), "begin value value end");

    // The thumb at 0.8 covers this point, so the press takes hold of it without a jump to 0.83.
    mouse.Click({5 + 83, 9});
    EXPECT_EQ(events.Take(), "begin end");

    const CHeldKeys reset{GUI::EModifier::Alt};
    // Without Alt this press would write 5 / 100; with it the default 0.25 returns.
    mouse.Click({10, 1});
    EXPECT_EQ(param.GetValue(), 0.25);
    EXPECT_EQ(events.Take(), "begin value end");
}

TEST_F(Slider, ItsRangeFollowsItsLength)
{
    Build(true);
    slider.SetSize({60, 20});
    // 60 - 10 = 50 pixels of track remain, so the press writes 25 / 50 and the 10 further pixels
    // add 0.2.
    mouse.Drag({5 + 25, 1}, {5 + 35, 1});
    EXPECT_DOUBLE_EQ(param.GetValue(), 0.7);
}

TEST_F(Slider, ATrackThatIsAllMarginWritesZero)
{
    Build(true, 50, 50);
    // The margins use up all 100 pixels, so there is no length to divide by; the initial 0.25
    // becomes 0.
    mouse.Drag({80, 1}, {90, 1});
    EXPECT_EQ(param.GetValue(), 0);
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
