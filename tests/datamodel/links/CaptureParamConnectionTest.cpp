/*
 * Checks a connection that keeps two parameters in step in both directions. A change of either is
 * mapped onto the other, forwards from the first to the second and by the inverse mapping on the
 * way back. Clamping at the receiver may leave the two apart unless the connection is constrained,
 * in which case the sender is pulled back. Captures are passed on as well, and the connection
 * releases those it began itself.
 */
#include "datamodel/links/CaptureParamConnection.h"
#include "datamodel/capture/CaptureParam.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CCaptureRecorder;
using Testing::RealInfo;

class ParamConnection : public testing::Test
{
protected:
    void ExpectValues(double expected1, double expected2) const
    {
        EXPECT_DOUBLE_EQ(param1.GetValue(), expected1);
        EXPECT_DOUBLE_EQ(param2.GetValue(), expected2);
    }

    CCaptureParam param1{RealInfo(0, 10, 0.25)};
    CCaptureParam param2{RealInfo(0, 1, 0.5)};
    // The constructor takes the second parameter first. The one passed last is param1, whose value
    // wins when the connection is enabled.
    CCaptureParamConnection connection{&param2, &param1};
};

TEST_F(ParamConnection, TheFirstWinsAtTheStartAndThenEitherLeads)
{
    connection.SetEnabled(true);
    ExpectValues(0.25, 0.25);
    param2.SetValue(0.75);
    ExpectValues(0.75, 0.75);
    param1.SetValue(0.5);
    ExpectValues(0.5, 0.5);

    connection.Disconnect();
    param1.SetValue(1);
    ExpectValues(1, 0.5);
    // The connection is still enabled after Disconnect, so it pushes as soon as both ends are
    // back, and param1's 1 wins over 0.5.
    connection.SetParam2(&param2);
    connection.SetParam1(&param1);
    ExpectValues(1, 1);
}

TEST_F(ParamConnection, OnlyAConstraintPullsBackWhatWasClamped)
{
    connection.SetEnabled(true);
    param1.SetValue(7);
    ExpectValues(7, 1);

    connection.SetConstrained(true);
    // With no event from param2 to react to, the connection has to compare the values after its
    // own write to notice that 8 did not fit.
    param1.SetValue(8); // The second is at its maximum already, and reports nothing.
    ExpectValues(1, 1);
    // Moves param2 off its maximum, so that the next 7 takes the other path, in which param2 does
    // change.
    param1.SetValue(0);
    param1.SetValue(7);
    ExpectValues(1, 1);
}

TEST_F(ParamConnection, TheWayBackUndoesTheMappingAndSparesTheValueJustSet)
{
    connection.SetConstrained(true);
    connection.SetNormalized(true);
    connection.SetResponseType(EParamValueCurve::Exp1);
    connection.SetEnabled(true);
    // The middle of param1's range is bent to 0.23166 of param2's, and mirrored to 0.76834 when
    // reversed.
    for (const auto& [reverse, mapped] : {std::pair{false, 0.23166}, std::pair{true, 1 - 0.23166}})
    {
        connection.SetReverse(reverse);
        param1.SetValue(5);
        EXPECT_NEAR(param2.GetValue(), mapped, 1e-5);

        for (int value = 0; value <= 10; ++value)
        {
            param1.SetValue(value);
            // Compared exactly: mapping there and back brings rounding errors, and the constraint
            // must not write those over the value the user set.
            EXPECT_EQ(param1.GetValue(), value);
        }

        // In this direction param1 is computed and may be slightly off, while param2 keeps what
        // was written.
        param2.SetValue(mapped);
        EXPECT_NEAR(param1.GetValue(), 5, 1e-3);
        EXPECT_EQ(param2.GetValue(), mapped);
    }
}

TEST_F(ParamConnection, TheWayBackIsTheInverseWithoutNormalisingToo)
{
    connection.SetEnabled(true);
    connection.SetResponseType(EParamValueCurve::Square);
    ExpectValues(0.25, 0.0625);
    // The way back takes the root, so 0.25 gives 0.5.
    param2.SetValue(0.25);
    ExpectValues(0.5, 0.25);
}

TEST_F(ParamConnection, DifferenceModeKeepsTheDistanceAndIsNeverConstrained)
{
    connection.SetMode(true);
    connection.SetConstrained(true);
    connection.SetEnabled(true);
    // Enabling wrote nothing, so param1 moves by 0.25 from its own start, and param2 goes from 0.5
    // to 0.75.
    param1.SetValue(0.5);
    ExpectValues(0.5, 0.75);
    param2.SetValue(0.375);
    ExpectValues(0.125, 0.375);
    // A move of 6.875 takes param2 to its maximum, yet param1 stays at 7 despite the constraint.
    param1.SetValue(7);
    ExpectValues(7, 1);

    // Back in absolute mode, the constraint applies at once.
    connection.SetMode(false);
    ExpectValues(1, 1);
}

TEST_F(ParamConnection, APauseStopsValuesButNotCaptures)
{
    connection.SetEnabled(true);
    Testing::CEventCounter switches(connection.GetEnableChangedEventProvider());
    CCaptureRecorder events{param1};
    connection.Pause(true);
    param2.BeginCapture();
    param2.SetValue(1);
    param2.EndCapture();
    EXPECT_EQ(events.Take(), "begin end");

    // Resuming synchronises like enabling does: param1 wins, and param2's 1 from the pause is
    // lost. Pausing and resuming each fire the enable event.
    connection.Pause(false);
    ExpectValues(0.25, 0.25);
    EXPECT_EQ(switches.GetCount(), 2);
}

TEST_F(ParamConnection, EndsTheCaptureThatItBeganButNotTheUsers)
{
    for (const auto& [dragged, follower] : {std::pair{&param1, &param2}, std::pair{&param2, &param1}})
    {
        connection.SetEnabled(true);
        dragged->BeginCapture();
        EXPECT_TRUE(follower->IsCaptured());
        connection.SetEnabled(false);
        EXPECT_FALSE(follower->IsCaptured());
        // The drag on this side was begun by the test, so the connection must leave it alone.
        EXPECT_TRUE(dragged->IsCaptured());

        {
            // Created in the middle of a drag, it takes the capture over when enabled and gives it
            // back in its destructor.
            CCaptureParamConnection late{&param2, &param1};
            late.SetEnabled(true);
            EXPECT_TRUE(follower->IsCaptured());
        }
        EXPECT_FALSE(follower->IsCaptured());
        dragged->EndCapture();
    }
}

TEST_F(ParamConnection, MayBeDisconnectedByAListenerOfItsWrite)
{
    connection.SetConstrained(true);
    connection.SetEnabled(true);
    // Runs while the connection is still inside its write to param2. It has to notice that its
    // parameters are gone before it pulls param1 back, so param1 keeps the 7.
    const auto leave = param2.GetValueChangedEventProvider().Subscribe([&] { connection.Disconnect(); });
    param1.SetValue(7);
    ExpectValues(7, 1);
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
