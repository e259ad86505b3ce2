/*
 * Tests pads that move two or three parameters by mouse and keyboard. A shared fixture holds the
 * parameters and a host with a simulated mouse; each test builds its own pad, shows it with the
 * focus, feeds it input and compares the values. Most tests also check that no parameter stays
 * captured, since a gesture that begins a capture must end it as well.
 */
#include "datamodel/capture/CaptureParam.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/gui/LightHost.h"
#include "widgets/pads/GUIImageParamJoystick.h"
#include "widgets/pads/GUIParamMouseCoordinates.h"
#include "widgets/pads/ParamScratchPad.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Objects;
using namespace Testing;
using Core::C2DRectangle;

/// Three parameters from 0 to 400, all in the middle.
class Pad : public testing::Test
{
protected:
    using Values = std::array<int, 3>;

    // Rounded to whole numbers, so that the values of all three axes can be compared exactly and
    // at once.
    Values GetValues() const
    {
        return {Core::RoundToInt(x.GetValue()), Core::RoundToInt(y.GetValue()), Core::RoundToInt(z.GetValue())};
    }

    bool IsAnyCaptured() const { return x.IsCaptured() || y.IsCaptured() || z.IsCaptured(); }

    void Show(GUI::ILightWidget& pad)
    {
        pad.SetSize({100, 60});
        host.Add(pad);
        pad.SetFocus(true);
    }

    CCaptureParam x{RealInfo(0, 400, 200)};
    CCaptureParam y{RealInfo(0, 400, 200)};
    CCaptureParam z{RealInfo(0, 400, 200)};
    CLightHost host;
    CMouse& mouse = host.GetMouse();
    const HWND window = host.GetHandle();
};

// The y range of 400 is spread over 80 pixels, so ten pixels upwards add 50. The same distance
// adds 100 to x, whose pixel range is left as it was. A notch of the wheel takes 10 from z without
// touching the other two.
TEST_F(Pad, ADragMovesXAndYTheWheelZAndAResetAllThree)
{
    CParamScratchPad pad(x, y, z);
    pad.SetYPixelRange(80);
    Show(pad);

    mouse.MoveTo({50, 30});
    mouse.Press();
    mouse.MoveTo({60, 20});
    EXPECT_TRUE(x.IsCaptured() && y.IsCaptured() && !z.IsCaptured());
    mouse.Release();
    mouse.Wheel(-1);
    EXPECT_EQ(GetValues(), (Values{300, 250, 190}));
    EXPECT_FALSE(IsAnyCaptured());

    mouse.Click({50, 30}, GUI::EMouseButton::Right);
    EXPECT_EQ(GetValues(), (Values{200, 200, 200}));
    EXPECT_FALSE(IsAnyCaptured());
}

TEST_F(Pad, EachKeyMovesItsOwnAxis)
{
    CParamScratchPad pad(x, y, z);
    Show(pad);

    const std::pair<UINT, Values> keys[] = {
        {VK_RIGHT, {210, 200, 200}}, {VK_LEFT, {190, 200, 200}},  {VK_UP, {200, 210, 200}},
        {VK_DOWN, {200, 190, 200}},  {VK_PRIOR, {200, 250, 200}}, {VK_NEXT, {200, 150, 200}},
    };
    for (const auto& [key, values] : keys)
    {
        // Returns the parameters to their defaults, without which the steps of the earlier keys
        // would add up.
        TypeText(window, "d");
        PressKey(window, key);
        EXPECT_EQ(GetValues(), values) << key;
        EXPECT_FALSE(IsAnyCaptured()) << key;
    }

    TypeText(window, "d--");
    EXPECT_EQ(GetValues(), (Values{200, 200, 180}));
    EXPECT_FALSE(IsAnyCaptured());
}

TEST_F(Pad, OnlyAnEditableZHasADialog)
{
    CParamScratchPad pad(x, y, z);
    Show(pad);
    pad.SetZEditable(false);
    mouse.DoubleClick({50, 30});
    TypeText(window, "e");
    EXPECT_FALSE(IsAnyCaptured());

    pad.SetZEditable(true);
    TypeText(window, "e");
    // The editor has taken the focus from the pad's window, so the text goes to whichever window
    // has it now. The return commits the 30 to z.
    TypeText(::GetFocus(), "30\r");
    EXPECT_EQ(GetValues(), (Values{200, 200, 30}));
}

// The margins leave the thumb 100 - 2 * 10 = 80 pixels to travel across and 60 - 2 * 5 = 50 down.
// Dragging it by 20 and 25 pixels from the lower left corner thus gives a quarter and a half of
// 400.
TEST_F(Pad, TheJoysticksThumbFollowsThePointerWithinTheMargins)
{
    constexpr ARGB thumbColor = 0xFF0000;
    CGUIImageParamJoystick joystick(x, y, z);
    Show(joystick);
    // Pressing the thumb changes its state, so each state gets the picture; otherwise the thumb
    // could vanish during a drag.
    for (int state = 0; state < PushableWidget::stateCount; ++state)
        joystick.GetGraphics().SetImage(state, *CPicture({21, 10}, thumbColor).CreateImage());
    joystick.GetGraphics().SetHMargin(10);
    joystick.GetGraphics().SetVMargin(5);
    EXPECT_EQ(host.Capture().FindColor(thumbColor), C2DRectangle(40, 25, 21, 10));

    y.SetValue(0);
    x.SetValue(0);
    EXPECT_EQ(host.Capture().FindColor(thumbColor), C2DRectangle(0, 50, 21, 10));

    mouse.Drag({50, 30}, {60, 20});
    EXPECT_EQ(GetValues(), (Values{0, 0, 200})) << "beside the thumb";
    mouse.Drag({5, 55}, {25, 30});
    EXPECT_EQ(GetValues(), (Values{100, 200, 200}));
    EXPECT_EQ(host.Capture().FindColor(thumbColor), C2DRectangle(20, 25, 21, 10));
}

TEST_F(Pad, CoordinatesFollowPlainMotionWithoutACapture)
{
    CGUIParamMouseCoordinates pad(x, y);
    Show(pad);
    CCaptureRecorder events(x);

    mouse.MoveTo({50, 30});
    mouse.MoveTo({0, 0});
    EXPECT_EQ(GetValues(), (Values{0, 400, 200}));
    mouse.MoveTo({99, 59});
    mouse.MoveTo({100, 30});
    EXPECT_EQ(GetValues(), (Values{400, 0, 200}));
    // The fourth move lies just outside the 100 columns and changes nothing. No begin or end
    // appears, as no capture takes place.
    EXPECT_EQ(events.Take(), "value value value");

    // A single column has no width to divide by, so x keeps its 400 while y still follows the
    // pointer.
    pad.SetSize({1, 60});
    mouse.MoveTo({0, 30});
    mouse.MoveTo({0, 0});
    EXPECT_EQ(GetValues(), (Values{400, 400, 200}));
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
