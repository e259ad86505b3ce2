/*
 * Tests derived parameters whose value is a curve read at one parameter, or a surface read at two.
 * The curve tests share a fixture in which a curve and a parameter feed one derived parameter,
 * while a recorder listens to it. A test changes or removes a source, reads the derived value,
 * then takes the recorded events, which also empties the recorder for the next check.
 */
#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/links/derived/CaptureFunctionValueParam.h"
#include "math/functions/ConstantFunction.h"
#include "math/library/LibraryFunction.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CCaptureRecorder;
using Testing::RealInfo;

class CurveValueParam : public testing::Test
{
protected:
    // Both sources are declared before `value`, which gets their addresses, so they are destroyed
    // after it.
    CCaptureCurve curve;
    CCaptureParam x{RealInfo(0, 10, 3)};
    CCaptureCurveValueParam value{&curve, &x};
    CCaptureRecorder events{value};
};

TEST_F(CurveValueParam, FollowsTheCurveItsAxisAndTheParameter)
{
    // A fresh curve returns its argument, so the parameter's 3 comes out as 3.
    EXPECT_EQ(value.GetValue(), 3);
    x.SetValue(6);
    EXPECT_EQ(value.GetValue(), 6);
    curve.SetValue(Math::CConstantFunction(-5));
    EXPECT_EQ(value.GetValue(), -5);
    EXPECT_EQ(events.Take(), "value value");

    curve.GetInfo().GetYInfo().SetUnit("dB");
    EXPECT_STREQ(value.GetInfo().GetUnit(), "dB");
}

TEST_F(CurveValueParam, GivesTheDefaultWhileASourceIsMissing)
{
    EXPECT_EQ(CCaptureCurveValueParam().GetValue(), 0);

    curve.GetInfo().GetYInfo().SetDefault(1);
    value.SetParam(nullptr);
    EXPECT_EQ(value.GetValue(), 1);

    // Swapping or dropping a source changes what is read without announcing a value, hence no
    // events at the end.
    value.SetParam(&x);
    value.Disconnect();
    // After `Disconnect` the last default, 1, stays: neither the curve's new default nor the
    // parameter's 6 gets through.
    curve.GetInfo().GetYInfo().SetDefault(2);
    x.SetValue(6);
    EXPECT_EQ(value.GetValue(), 1);
    EXPECT_EQ(events.Take(), "");
}

TEST_F(CurveValueParam, ACycleEndsAtTheDefault)
{
    curve.GetInfo().GetYInfo().SetDefault(8);
    CCaptureCurveValueParam other{&curve, &value};
    // Each of the two now needs the other's value first, so the read has to stop at the default
    // instead of recursing without end.
    value.SetParam(&other);
    EXPECT_EQ(value.GetValue(), 8);
    value.SetParam(&value);
    EXPECT_EQ(value.GetValue(), 8);
}

TEST_F(CurveValueParam, IsCapturedFromTheFirstGestureToTheLast)
{
    x.BeginCapture();
    curve.BeginCapture();
    // The curve is still held, so the end of this gesture is not announced.
    x.EndCapture();
    EXPECT_EQ(events.Take(), "begin");
    curve.EndCapture();
    EXPECT_EQ(events.Take(), "end");
}

TEST_F(CurveValueParam, ASourceThatLeavesTakesItsCaptureAlong)
{
    x.BeginCapture();
    curve.BeginCapture();
    value.SetParam(nullptr);
    EXPECT_EQ(events.Take(), "begin");
    value.Disconnect();
    EXPECT_EQ(events.Take(), "end");
    EXPECT_FALSE(value.IsCaptured());
}

TEST(SurfaceValueParam, ReadsTheSurfaceAtBothParameters)
{
    CConstCaptureSurface difference{Math::TBinaryFunction<Math::FunctionsLibrary::Difference>::GetInstance()};
    difference.GetInfo().GetZInfo().SetDefault(9);
    CCaptureParam x{RealInfo(0, 10, 7)};
    CCaptureParam y{RealInfo(0, 10, 4)};
    CCaptureSurfaceValueParam value{&difference, &x, &y};
    CCaptureRecorder events{value};
    EXPECT_EQ(value.GetValue(), 3);

    y.BeginCapture();
    y.SetValue(5);
    EXPECT_EQ(value.GetValue(), 2);
    // With no y there is no point to read, so the z default 9 shows. The capture that y held ends
    // too, but no second "value" is announced.
    value.SetYParam(nullptr);
    EXPECT_EQ(value.GetValue(), 9);
    EXPECT_EQ(events.Take(), "begin value end");
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
