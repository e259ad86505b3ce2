/*
 * Checks links that copy a curve or a string, and the link that writes a parameter as text. An
 * enabled link writes when its source changes, and also when it is given a new destination. The
 * text link listens to the descriptor of its source and to its own format too, so a new unit or
 * template rewrites the text.
 */
#include "datamodel/links/CaptureObjectLink.h"
#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "datamodel/links/CaptureParamToStringLink.h"
#include "math/functions/ConstantFunction.h"
#include "support/datamodel/ParamInfos.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::EnumInfo;
using Testing::RealInfo;

TEST(CopyingLink, CopiesCurvesAndStrings)
{
    CCaptureCurve curve;
    CCaptureCurve curveCopy;
    CCaptureCurveLink curveLink{&curve, &curveCopy};
    curveLink.SetEnabled(true);
    curve.SetValue(Math::CConstantFunction(4));
    curveLink.SetEnabled(false);
    curve.SetValue(Math::CConstantFunction(5));
    EXPECT_EQ(curveCopy.GetValue().GetValue(0), 4);

    CCaptureString text{"first"};
    CCaptureString textCopy;
    CCaptureStringLink textLink{&text};
    textLink.SetEnabled(true);
    // The source has not changed since the link was enabled; connecting the destination is what
    // triggers the copy.
    textLink.SetDestination(&textCopy);
    EXPECT_STREQ(textCopy.GetValue(), "first");
}

TEST(CopyingLink, MayLeadFromAnObjectToItself)
{
    CCaptureCurve curve;
    // The link's own write fires the event it listens to. A curve announces even equal writes, so
    // without protection against re-entry this would not end.
    CCaptureCurveLink link{&curve, &curve};
    link.SetEnabled(true);
    curve.SetValue(Math::CConstantFunction(4));
    EXPECT_EQ(curve.GetValue().GetValue(0), 4);
}

class ParamToStringLink : public testing::Test
{
protected:
    // Entries count from 0, so the start value 1 is "Loop". The link comes last and is destroyed
    // before the objects it connects.
    CCaptureParam mode{EnumInfo("Flow;Loop;Trigger", 1)};
    CCaptureParam delay{RealInfo(0, 300, 20)};
    CCaptureString text;
    CCaptureParamToStringLink link{&mode, &text};
};

TEST_F(ParamToStringLink, FollowsTheValueTheDescriptorAndTheFormat)
{
    link.SetEnabled(true);
    // The space before the unit stays although the unit is empty.
    EXPECT_STREQ(text.GetValue(), "Loop ");
    mode.SetValue(2);
    EXPECT_STREQ(text.GetValue(), "Trigger ");
    mode.GetInfo().SetUnit("view");
    EXPECT_STREQ(text.GetValue(), "Trigger view");
    link.GetValueToText().SetTextTemplate("{value} of {max}");
    // Three entries give a maximum of 2.
    EXPECT_STREQ(text.GetValue(), "2.0 of 2.0");
}

TEST_F(ParamToStringLink, LeavesTheDescriptorOfAnOldSourceBehind)
{
    delay.GetInfo().SetUnit("ms");
    link.SetEnabled(true);
    link.SetSource(&delay);
    mode.GetInfo().SetUnit("view");
    EXPECT_STREQ(text.GetValue(), "20.00 ms");

    link.Disconnect();
    delay.GetInfo().SetUnit("s");
    // Without a source the converter falls back to no unit at all, so neither "ms" nor "s"
    // appears.
    EXPECT_EQ(link.GetValueToText().ValueToText(1), "1.00 ");
}

TEST_F(ParamToStringLink, ANewFormatWritesNothingWhileDisabledOrModifyOnly)
{
    link.GetValueToText().SetTextTemplate("{value}");
    // In this mode neither enabling nor a new format writes; the text waits for the source's next
    // change.
    link.SetModifyOnly(true);
    link.SetEnabled(true);
    link.GetValueToText().SetFormat("%.0f");
    EXPECT_STREQ(text.GetValue(), "");
    mode.SetValue(2);
    EXPECT_STREQ(text.GetValue(), "2");
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
