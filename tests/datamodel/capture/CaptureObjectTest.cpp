/*
 * Drives the writable capture objects through their setters and checks both the value left behind
 * and the events fired on the way. A CCaptureRecorder subscribes to the object and gathers event
 * names into one text, so a single comparison covers their number and their order. The types
 * differ on equal writes: CCaptureText and the curve announce them, CCaptureString stays silent.
 */
#include "datamodel/capture/CaptureFunction.h"
#include "datamodel/capture/CaptureParam.h"
#include "datamodel/capture/CaptureString.h"
#include "datamodel/capture/CaptureText.h"
#include "support/datamodel/CaptureRecorder.h"
#include "support/foundation/AllocationCounter.h"

#include <gtest/gtest.h>

namespace Nuvrel::DataModel::Objects
{
namespace
{
using Testing::CCaptureRecorder;

template <class Object>
class EveryWritableObject : public testing::Test
{
};

using WritableObjects =
    testing::Types<CCaptureParam, CMTCaptureParam, CCaptureText, CCaptureString, CCaptureCurve, CCaptureSurface>;
TYPED_TEST_SUITE(EveryWritableObject, WritableObjects);

TYPED_TEST(EveryWritableObject, IsCapturedByAFlagAndNotByACount)
{
    TypeParam object;
    CCaptureRecorder recorder(object);
    const auto subscription =
        object.GetCaptureBeginEventProvider().Subscribe([&] { EXPECT_TRUE(object.IsCaptured()); });

    // An end without a begin is silent, and the second begin neither fires nor counts, so one end
    // releases the object.
    object.EndCapture();
    object.BeginCapture();
    object.BeginCapture();
    object.EndCapture();
    EXPECT_FALSE(object.IsCaptured());
    EXPECT_EQ(recorder.Take(), "begin end");
}

TEST(CaptureText, AnnouncesEveryWriteAndIsNeverNull)
{
    CCaptureText text("abc");
    CCaptureRecorder recorder(text);
    // The argument points at the text being replaced, so the setter has to read it before giving
    // up its storage.
    text.SetValue(text.GetValue());
    EXPECT_STREQ(text.GetValue(), "abc");
    text.SetValue(nullptr);
    EXPECT_STREQ(text.GetValue(), "");
    EXPECT_EQ(recorder.Take(), "value value");
}

TEST(CaptureString, IgnoresAnEqualText)
{
    CCaptureString string;
    CCaptureRecorder recorder(string);
    string.SetValue(nullptr);
    string.SetValue("abc");
    // A difference in case alone is a change.
    string.SetValue("ABC");

    const Testing::CAllocationCounter allocations;
    string.SetValue("ABC");
    EXPECT_EQ(allocations.GetCount(), 0);
    EXPECT_STREQ(string.GetValue(), "ABC");
    EXPECT_EQ(recorder.Take(), "value value");
}

TEST(CaptureFunction, StartsAsTheIdentityOrTheAverage)
{
    EXPECT_EQ(CCaptureCurve().GetValue().GetValue(0.25), 0.25);
    EXPECT_EQ(CConstCaptureSurface(nullptr).GetValue().GetValue(1, 2), 1.5);
}

TEST(CaptureFunction, HoldsItsInitialFunctionItselfButClonesWhatIsWritten)
{
    Math::CConstantFunction function(1);
    const CConstCaptureCurve borrowing(function);
    CCaptureCurve written;
    CCaptureRecorder recorder(written);

    written.SetValue(function);
    // Hands the object its own clone, which has to be cloned again before the old one is released.
    written.SetValue(written.GetValue());
    function.SetValue(2);

    // The const curve refers to the function and sees 2, while the written one keeps the clone
    // made at 1.
    EXPECT_EQ(borrowing.GetValue().GetValue(0), 2);
    EXPECT_EQ(written.GetValue().GetValue(0), 1);
    EXPECT_EQ(recorder.Take(), "value value");
}
} // namespace
} // namespace Nuvrel::DataModel::Objects
