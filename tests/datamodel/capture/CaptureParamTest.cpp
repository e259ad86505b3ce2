/*
 * Checks how the parameters clamp, announce and copy their values, for the plain and the
 * multithreaded type alike where both share a rule. Writes go through the range held by the
 * parameter's info, and a recorder or counter subscribed beforehand shows which of them were
 * announced. The adapter tests at the end cover a constant read through the same interface, where
 * the value comes from outside and is not clamped.
 */
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/ConstantToCaptureParamAdapter.h"
#include "foundation/containers/DynamicCollection.h"
#include "math/functions/ConstantValue.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/datamodel/ParamInfos.h"
#include "support/foundation/AllocationCounter.h"
#include "support/foundation/EventCounter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CCaptureRecorder;
using Testing::RealInfo;

template <class Param>
class EveryParam : public testing::Test
{
};

using Params = testing::Types<CCaptureParam, CMTCaptureParam>;
TYPED_TEST_SUITE(EveryParam, Params);

TYPED_TEST(EveryParam, ClampsWritesAndAnnouncesOnlyChanges)
{
    // Each step starts from the value the previous one left, so their order matters. The 5 is
    // silent because the 2 was already clamped to 1, NAN leaves the value alone, and -0.0 compares
    // equal to the 0 held.
    const struct
    {
        double written;
        double held;
        const char* events;
    } steps[] = {{0.3, 0.3, ""},      {2, 1, "value"},         {5, 1, ""},   {NAN, 1, ""},
                 {0.5, 0.5, "value"}, {-INFINITY, 0, "value"}, {-0.0, 0, ""}};
    TypeParam param(CParamInfo(EParamType::Boolean, 0, 1, 0.3));
    CCaptureRecorder recorder(param);
    for (const auto& [written, held, events] : steps)
    {
        param.SetValue(written);
        EXPECT_EQ(param.GetValue(), held) << written;
        EXPECT_EQ(recorder.Take(), events) << written;
    }
}

TYPED_TEST(EveryParam, AppliesANewRangeToLaterWritesOnly)
{
    TypeParam param(RealInfo(0, 10, 8));
    CCaptureRecorder recorder(param);
    // The bounds end up crossed, with 3 as minimum and 1 as maximum, and the held 8 lies outside
    // both until the next write.
    param.GetInfo().SetMin(3);
    param.GetInfo().SetMax(1);
    EXPECT_EQ(param.GetValue(), 8);
    EXPECT_EQ(recorder.Take(), "");

    // 0 is raised to the minimum 3 and then lowered to the maximum 1.
    param.SetValue(0);
    EXPECT_EQ(param.GetValue(), 1) << "Of two crossed bounds the maximum wins";
}

TYPED_TEST(EveryParam, IsCopiedWithoutItsListenersAndItsCapture)
{
    TypeParam source(RealInfo(0, 10));
    source.SetValue(4);
    source.BeginCapture();
    // Subscribed after the capture began, so the log stays empty unless a copy reports to the
    // listeners of its source.
    CCaptureRecorder recorder(source);

    TypeParam constructed(source);
    TypeParam assigned;
    assigned = source;
    for (TypeParam* copy : {&constructed, &assigned})
    {
        EXPECT_FALSE(copy->IsCaptured());
        EXPECT_EQ(copy->GetValue(), 4);
        copy->SetValue(20);
        EXPECT_EQ(copy->GetValue(), 10);
    }
    EXPECT_EQ(recorder.Take(), "");
}

TEST(CaptureParam, EndsEveryWriteWithTheValueSetEvent)
{
    CCaptureParam param(RealInfo());
    CCaptureRecorder recorder(param);
    recorder.Watch(param.GetValueSetEventProvider(), "set");
    // A change, an equal value and a rejected NaN: the set event follows all three, but the value
    // event comes with the first alone.
    for (const double value : {2.0, 2.0, std::nan("")})
    {
        param.SetValue(value);
    }
    EXPECT_EQ(recorder.Take(), "value set set set");
}

TEST(MTCaptureParam, KeepsItsValueInAGrowingCollection)
{
    CoreUtilities::TDynamicCollection<CMTCaptureParam, ICaptureParam> params;
    for (const double value : {1, 2, 3})
    {
        params.Append(CMTCaptureParam(RealInfo(0, 10, value)));
    }
    // Read after two more items were appended, so the first has lived through the growth of the
    // collection with its value and its range.
    EXPECT_EQ(params.GetItem(0)->GetValue(), 1);
    EXPECT_EQ(params.GetItem(0)->GetInfo().GetMax(), 10);
}

TEST(MTCaptureParam, IsReadAndWatchedWhileAnotherThreadWrites)
{
    constexpr int last = 5000;
    CMTCaptureParam param(RealInfo(0, last));
    const Testing::CEventCounter changes(param.GetValueChangedEventProvider());
    // Declared after the parameter and the counter, so that it is joined before they are
    // destroyed, even when the assertion in the loop leaves the test early.
    std::jthread writer([&param] {
        for (int value = 1; value <= last; ++value)
        {
            param.SetValue(value);
        }
    });

    for (double previous = 0; previous < last;)
    {
        // Subscribes and unsubscribes on every turn, so the list of listeners changes while the
        // other thread is notifying.
        const Testing::CEventCounter passerBy(param.GetValueChangedEventProvider());
        const double value = param.GetValue();
        ASSERT_GE(value, previous);
        previous = value;
    }
    // The loop may see the last value before its event has been delivered; the count is complete
    // only after the join.
    writer.join();
    EXPECT_EQ(changes.GetCount(), last);
}

TEST(MTCaptureParam, IsWrittenAndReadWithoutAllocating)
{
    CMTCaptureParam param(RealInfo());
    const Testing::CEventCounter changes(param.GetValueChangedEventProvider());
    // Starts counting after the subscription, whose own allocations are not the subject here.
    const Testing::CAllocationCounter allocations;
    param.SetValue(param.GetValue() + 0.5);
    EXPECT_EQ(allocations.GetCount(), 0);
    EXPECT_EQ(changes.GetCount(), 1);
}

TEST(ConstantAdapter, ReadsABorrowedConstantLiveWhileItsCopyHasAClone)
{
    Math::CConstant constant(5);
    CConstantToCaptureParamAdapter adapter(constant);
    adapter.GetInfo().SetMax(1);
    const CConstantToCaptureParamAdapter copy(adapter);

    // The adapter refers to the constant and reports 7 in spite of its maximum of 1. The copy
    // cloned the constant while it was 5.
    constant.SetValue(7);
    EXPECT_EQ(adapter.GetValue(), 7);
    EXPECT_EQ(copy.GetValue(), 5);
    EXPECT_EQ(copy.GetInfo().GetMax(), 1);
}

TEST(ConstantAdapter, IsZeroWithoutAConstant)
{
    const CConstantToCaptureParamAdapter adapter(nullptr);
    EXPECT_EQ(CConstantToCaptureParamAdapter(adapter).GetValue(), 0);
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
