/*
 * Checks how controls and viewers of strings, actions, curves and surfaces behave when connected
 * to another object. After Connect they follow only the new object, and they announce a change
 * only if what they show differs.
 */
#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureString.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"
#include "widgets/controls/ActionControl.h"
#include "widgets/controls/CurveViewer.h"
#include "widgets/controls/StringControl.h"
#include "widgets/controls/SurfaceViewer.h"

#include <gtest/gtest.h>

#include <vector>

namespace Nuvrel::DataModel::Controls
{
namespace
{

using namespace Objects;
using namespace Testing;

TEST(StringControl, RebindingNotifiesOnlyOfAnotherText)
{
    CCaptureString first;
    CCaptureString same;
    CCaptureString other;
    other.SetValue("b");
    CStringControl control(first);
    CCaptureRecorder events(control);

    // Both objects hold the same text, so this is silent, and the later change of `first` goes
    // unheard.
    control.Connect(same);
    first.SetValue("no longer heard");
    EXPECT_EQ(events.Take(), "");

    control.Connect(other);
    control.BeginCapture();
    control.SetValue("c");
    EXPECT_TRUE(other.IsCaptured());
    control.EndCapture();
    EXPECT_STREQ(other.GetValue(), "c");
    // The first "value" comes from Connect, as "b" differs from the text before; the rest is the
    // gesture.
    EXPECT_EQ(events.Take(), "value begin value end");
}

TEST(ActionControl, IsEnabledWhenItsActionIs)
{
    CAction first;
    CAction enabled;
    CAction disabled;
    disabled.SetEnabled(false);
    CActionControl control(first);
    CEventCounter changes(control.GetEnableChangedEventProvider());

    control.Connect(enabled);
    EXPECT_EQ(changes.TakeCount(), 0);
    control.Connect(disabled);
    EXPECT_FALSE(control.IsEnabled());
    // The first change was connecting to the disabled action and the second is enabling it.
    // `enabled` is no longer connected and adds none.
    disabled.SetEnabled(true);
    enabled.SetEnabled(false);
    EXPECT_EQ(changes.TakeCount(), 2);
}

TEST(CurveViewer, MapsTheCurveThroughBothAxes)
{
    CCaptureCurve identity;
    identity.GetInfo().GetXInfo() = RealInfo();
    identity.GetInfo().GetYInfo() = RealInfo(0, 0.5);
    CCurveViewer viewer(identity);
    // The y axis ends at 0.5, so 0.75 / 0.5 = 1.5; the flag limits it to 1.
    EXPECT_EQ(viewer.GetNormalizedValue(0.75, false), 1.5);
    EXPECT_EQ(viewer.GetNormalizedValue(0.75, true), 1);

    CCaptureRecorder events(identity);
    events.Watch(viewer.GetZoomChangedEventProvider(), "zoom");
    events.Watch(viewer.GetAxesChangedEventProvider(), "axes");
    events.Watch(viewer.GetChangedEventProvider(), "changed");
    viewer.GetXConfig().SetZoom(2);
    viewer.SetVertical(false);
    viewer.SetVertical(true);
    EXPECT_EQ(events.Take(), "zoom axes changed axes changed");
    // Zoom 2 halves the distance along x: position 0.25 is x = 0.125, and 0.125 / 0.5 = 0.25.
    EXPECT_EQ(viewer.GetNormalizedValue(0.25, true), 0.25);

    std::vector<double> many = {0.25, 0.75, -1, 2};
    viewer.GetNormalizedValues(many, false);
    EXPECT_EQ(many, (std::vector{viewer.GetNormalizedValue(0.25, false), viewer.GetNormalizedValue(0.75, false),
                                 viewer.GetNormalizedValue(-1, false), viewer.GetNormalizedValue(2, false)}));
}

TEST(SurfaceViewer, TakesAllThreeAxesFromTheSurfaceThatItIsBoundTo)
{
    const CCaptureSurface placeholder;
    CCaptureSurface average;
    average.GetInfo().GetXInfo() = RealInfo(0, 2);
    average.GetInfo().GetYInfo() = RealInfo(0, 4);
    average.GetInfo().GetZInfo() = RealInfo(0, 8);
    average.BeginCapture();

    CSurfaceViewer viewer(placeholder);
    viewer.Connect(average);
    // The positions stand for x = 2 and y = 2, and the result of 2 on a z axis up to 8 is 0.25.
    EXPECT_EQ(viewer.GetNormalizedValue(1, 0.5, true), 0.25);
    EXPECT_TRUE(viewer.IsCaptured());

    CEventCounter changes(viewer.GetChangedEventProvider());
    viewer.GetZConfig().SetPositionsCount(3);
    viewer.ResetPositionsCounts();
    // Setting the count and resetting it announce one change each.
    EXPECT_EQ(changes.GetCount(), 2);
}

} // namespace
} // namespace Nuvrel::DataModel::Controls
