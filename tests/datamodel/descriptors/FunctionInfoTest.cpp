/*
 * Checks where curve and surface descriptors get their default function from. Without an explicit
 * one it is flat at the default of the output axis, Y for a curve and Z for a surface, and a curve
 * keeps following later changes of that default. Setting a function ends this, and copying carries
 * over either state or, through the interface, just the present function.
 */
#include "datamodel/descriptors/CurveInfo.h"
#include "datamodel/descriptors/SurfaceInfo.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/EventCounter.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CEventCounter;
using Testing::RealInfo;

TEST(CurveInfo, IsFlatAtTheDefaultOfItsYAxisUntilGivenACurve)
{
    CCurveInfo info;
    CEventCounter changes(info.GetInfoChangedEventProvider());
    EXPECT_EQ(info.GetDefaultCurve().GetValue(1), 0);

    info.GetYInfo().SetDefault(0.5);
    // The X axis fires the info's event as well but has no influence on the default curve.
    info.GetXInfo().SetDefault(0.9);
    EXPECT_EQ(changes.TakeCount(), 2);
    EXPECT_EQ(info.GetDefaultCurve().GetValue(1), 0.5);

    info.SetDefaultCurve(Math::CConstantFunction(3));
    // Passes in the curve the info already holds; this is announced like any other write.
    info.SetDefaultCurve(info.GetDefaultCurve());
    EXPECT_EQ(changes.TakeCount(), 2);
    info.GetYInfo().SetDefault(0.7);
    EXPECT_EQ(info.GetDefaultCurve().GetValue(1), 3);
}

TEST(CurveInfo, OnlyAPlainCopyKeepsFollowingItsYAxis)
{
    const CCurveInfo source("Wave", nullptr, RealInfo(-1, 0), RealInfo(-1, 1, 0.25));
    CCurveInfo copy(source);
    // The cast selects the overload for the interface, which takes the curve as it stands, flat at
    // 0.25, and loses the tie to the Y axis.
    CCurveInfo fromInterface(static_cast<const IConstCurveInfo&>(source));
    EXPECT_EQ(copy.GetDefaultCurve().GetValue(0), 0.25);

    for (CCurveInfo* info : {&copy, &fromInterface})
    {
        CEventCounter changes(info->GetInfoChangedEventProvider());
        info->GetYInfo().SetDefault(1);
        EXPECT_EQ(changes.GetCount(), 1);
        EXPECT_EQ(info->GetXInfo().GetMax(), 0);
        EXPECT_EQ(info->GetYInfo().GetMax(), 1);
    }
    EXPECT_EQ(copy.GetDefaultCurve().GetValue(0), 1);
    EXPECT_EQ(fromInterface.GetDefaultCurve().GetValue(0), 0.25);
}

TEST(SurfaceInfo, TakesOverTheAxesAndTheDefaultOfItsSource)
{
    CSurfaceInfo source("", "", RealInfo(0, 1), RealInfo(0, 2, 1), RealInfo(0, 5, 3));
    CSurfaceInfo target;
    // An explicit surface that the assignment has to discard, or the target would still answer 9
    // instead of the Z default 3.
    target.SetDefaultSurface(Math::CConstantBinaryFunction(9));

    target = source;
    EXPECT_EQ(target.GetXInfo().GetMax(), 1);
    EXPECT_EQ(target.GetYInfo().GetMax(), 2);
    EXPECT_EQ(target.GetZInfo().GetMax(), 5);
    EXPECT_EQ(target.GetDefaultSurface().GetValue(-1e9, 5), 3);

    source.SetDefaultSurface(Math::CConstantBinaryFunction(4));
    EXPECT_EQ(CSurfaceInfo(source).GetDefaultSurface().GetValue(0, 0), 4);
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
