/*
 * Tests a selector on which a dragged band sets the zoom and offset of two axes. The fixture owns
 * the six parameters and places the selector in a host. A test sets the view, drags or clicks with
 * the simulated mouse, then compares the zooms and offsets with values worked out from the band in
 * pixels. The four view parameters are captured for the length of a gesture, and the tests check
 * that each capture ends.
 */
#include "datamodel/capture/CaptureParam.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/gui/LightHost.h"
#include "widgets/pads/GUIXYZoomSelector.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Objects;
using namespace Testing;
using Core::C2DRectangle;

constexpr double tolerance = 1e-9;

/// A selector of 101 by 51 at the corner of its host.
class ZoomSelector : public testing::Test
{
protected:
    ZoomSelector()
    {
        // Gives 100 steps between the outer columns and 50 between the outer rows, so that
        // positions come out as round fractions.
        selector.SetSize({101, 51});
        host.Add(selector);
    }

    /// Does what a skin's links do.
    void SetView(double zoom, double offset)
    {
        xZoom.SetValue(zoom);
        yZoom.SetValue(zoom);
        xOffset.SetValue(offset);
        yOffset.SetValue(offset);
        // The controls hold a view of their own, by which pixels become values. It has to agree
        // with the parameters, so both are set.
        for (Controls::CParamControl* const axis : {&selector.GetXControl(), &selector.GetYControl()})
        {
            axis->SetZoom(zoom);
            axis->SetOffset(offset);
        }
    }

    int CountCaptured() const
    {
        return xZoom.IsCaptured() + yZoom.IsCaptured() + xOffset.IsCaptured() + yOffset.IsCaptured();
    }

    CCaptureParam x{RealInfo()};
    CCaptureParam y{RealInfo()};
    CCaptureParam xZoom{RealInfo(1, 8, 1)};
    CCaptureParam yZoom{RealInfo(1, 8, 1)};
    CCaptureParam xOffset{RealInfo()};
    CCaptureParam yOffset{RealInfo()};
    CLightHost host;
    CMouse& mouse = host.GetMouse();
    // Declared last, so it is built after the parameters that it refers to and destroyed before
    // them.
    CGUIXYZoomSelector selector{x, y, xZoom, xOffset, yZoom, yOffset};
};

TEST_F(ZoomSelector, ShowsABandAndZoomsToItOnRelease)
{
    mouse.MoveTo({25, 0});
    mouse.Press();
    mouse.MoveTo({10, 20});
    EXPECT_EQ(host.Capture().FindColor(0xFFFFFF), C2DRectangle(11, 0, 14, 21));
    mouse.MoveTo({74, 50});
    EXPECT_EQ(host.Capture().FindColor(0xFFFFFF), C2DRectangle(25, 0, 50, 51));
    EXPECT_NEAR(x.GetValue(), 0.74, tolerance);
    EXPECT_EQ(CountCaptured(), 4);

    mouse.Release();
    // The band covers columns 25 to 74, so the zoom is 101 / 50. The band spans all 51 rows, which
    // leaves y at a zoom of 1.
    EXPECT_NEAR(xZoom.GetValue(), 2.02, tolerance);
    EXPECT_NEAR(xOffset.GetValue(), 0.5, tolerance);
    EXPECT_EQ(yZoom.GetValue(), 1);
    EXPECT_EQ(yOffset.GetValue(), 0);
    EXPECT_EQ(CountCaptured(), 0);
    EXPECT_EQ(host.Capture().CountColor(0xFFFFFF), 0);
}

TEST_F(ZoomSelector, AClickMovesItsPointToTheMiddle)
{
    SetView(4, 0.5);
    mouse.Click({0, 0});
    EXPECT_EQ(xZoom.GetValue(), 4);
    // The view starts at 0.5 * 0.75 = 0.375. The middle of the clicked pixel lies 0.005 * 0.25
    // further on, at 0.37625, and (4 * 0.37625 - 0.5) / 3 = 0.335.
    EXPECT_NEAR(xOffset.GetValue(), 0.335, tolerance);
    EXPECT_NEAR(yOffset.GetValue(), 1.99 / 3, tolerance);
}

TEST_F(ZoomSelector, TheBandStopsAtTheEndsOfTheRangeAndTheOffsetUsesTheClampedZoom)
{
    // The range ends at column 150 and at row 50, so the band is 60 by 5.
    SetView(2, 0.5);
    selector.GetYControl().SetOffset(0);
    mouse.Drag({91, 46}, {900, 900});
    EXPECT_NEAR(xZoom.GetValue(), 2 * 101.0 / 60, tolerance);
    EXPECT_EQ(yZoom.GetValue(), 8);

    SetView(1, 0);
    mouse.Drag({0, 23}, {100, 25});
    EXPECT_EQ(yZoom.GetValue(), 8);
    // The band of 3 rows asks for a zoom of 51 / 3 = 17, which is cut to 8. Its middle lies at
    // 24.5 of 50 rows from the top, hence 0.51 from the bottom.
    EXPECT_NEAR(yOffset.GetValue(), (8 * 0.51 - 0.5) / 7, tolerance);
}

TEST_F(ZoomSelector, ResetsByRightClickAndByModifier)
{
    for (const bool byModifier : {false, true})
    {
        SetView(4, 0.5);
        CCaptureRecorder events(yOffset);
        const CHeldKeys held{byModifier ? GUI::EModifier::Alt : GUI::EModifier::Shift};
        mouse.Drag({10, 10}, {30, 30}, byModifier ? GUI::EMouseButton::Left : GUI::EMouseButton::Right);
        EXPECT_EQ(xZoom.GetValue() + yZoom.GetValue(), 2);
        EXPECT_EQ(xOffset.GetValue() + yOffset.GetValue(), 0);
        // The rest of the drag adds no change after the reset.
        EXPECT_EQ(events.Take(), "begin value end");
    }
}

TEST_F(ZoomSelector, ADragThatCannotZoomStillEnds)
{
    CCaptureRecorder events(yZoom);
    mouse.MoveTo({10, 10});
    mouse.Press();
    mouse.MoveTo({30, 30});
    ::SetFocus(host.GetWindow().GetHandle());
    // Taking the focus away drops the band, so the release that follows has nothing to zoom to and
    // yZoom gets no value.
    EXPECT_TRUE(selector.GetGraphics().GetBand().IsEmpty());
    mouse.Release();
    EXPECT_EQ(events.Take(), "begin end");

    // One column leaves no width for a band, yet the capture must still be ended.
    selector.SetSize({1, 51});
    mouse.Drag({0, 10}, {0, 30});
    EXPECT_EQ(events.Take(), "begin end");
    EXPECT_EQ(CountCaptured(), 0);
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
