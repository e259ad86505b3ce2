/*
 * Exercises two histories kept in rings: one of numbers and one of whole curves, both read at a
 * time relative to the newest entry. Record and RecordCurves fill a ring through the public calls,
 * and the tests then read it, store it as XML, restore it or bring it up to date from a
 * difference. Zero is the newest entry, negative times lie in the past, and what lies before the
 * oldest entry gives the default. Capacity has to be set before samples are added, and the times
 * of the samples have to increase.
 */
#include "foundation/serialization/MemDataObject.h"
#include "math/functions/ConstantFunction.h"
#include "math/library/LibraryFunction.h"
#include "math/swept/SweptCurvesFunction.h"
#include "math/swept/SweptValues.h"
#include "support/math/Storage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Nuvrel::Math
{
namespace
{
using namespace Testing;

// No sample or interpolated value in these tests equals -7, so reading it proves that the default
// was used.
constexpr double Default = -7;
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

CSweptValues Record(unsigned capacity, const std::vector<std::pair<double, double>>& samples)
{
    CSweptValues history;
    history.SetDefaultValue(Default);
    // A history without capacity refuses samples, so the count is set before the loop below.
    history.SetPointsCount(capacity);
    for (const auto& [time, value] : samples)
    {
        EXPECT_TRUE(history.AddValue(time, value));
    }
    return history;
}

/// The identity at 0 s and the square at 2 s, in a ring of four.
CSweptCurvesFunction RecordCurves()
{
    CSweptCurvesFunction history;
    // The default differs from both recorded curves: at 5 it gives -5, while the identity gives 5
    // and the square 25.
    history.SetDefaultFunction(TFunction<FunctionsLibrary::Negate>());
    history.SetPointsCount(4);
    EXPECT_TRUE(history.AddCurve(0, TFunction<FunctionsLibrary::Identity>()));
    EXPECT_TRUE(history.AddCurve(2, TFunction<FunctionsLibrary::Square>()));
    return history;
}

TEST(SweptValues, TheCapacityIsAPowerOfTwo)
{
    // Counts round up to a power of two, with 1 already giving 2. The largest unsigned count is
    // cut to the largest one that can be stored.
    const std::pair<unsigned, int> cases[] = {
        {0, 1}, {1, 2}, {4, 4}, {1000, 1024}, {0xFFFFFFFF, Serialization::MaxStoredCount}};
    for (const auto& [count, capacity] : cases)
    {
        EXPECT_EQ(Record(count, {}).GetCapacity(), capacity);
    }
}

TEST(SweptValues, InterpolatesThePastAndHoldsTheNewestValue)
{
    const CSweptValues history = Record(4, {{0, 10}, {1, 20}});
    // The newest sample is at 1 s, so -0.25 means 0.75 s and gives 10 + 0.75 * 10 = 17.5. The
    // oldest sample itself, at -1, still counts, but anything before it gives the default, as NaN
    // does. An offset of -1e-300 is too small to move the time away from 1.
    const std::pair<double, double> cases[] = {
        {-0.25, 17.5}, {0, 20},         {3, 20},           {-1e-300, 20},
        {-1, 10},      {-1.5, Default}, {-1e300, Default}, {NotANumber, Default}};
    for (const auto& [x, value] : cases)
    {
        EXPECT_EQ(history.GetValue(x), value) << x;
    }
    EXPECT_EQ(Record(4, {}).GetValue(0), Default);
    EXPECT_EQ(Record(4, {{5, 10}}).GetValue(0), 10);
    EXPECT_EQ(Record(4, {{5, 10}}).GetValue(-0.1), Default);
}

TEST(SweptValues, FindsUnevenSamplesInARingThatHasDroppedItsOldest)
{
    // Eleven samples go into eight slots, so those at 0, 1 and 2 are dropped and 3 becomes the
    // oldest. The uneven gaps rule out finding a sample by dividing the time by a fixed step.
    const std::vector<double> times{0, 1, 2, 3, 3.25, 3.5, 40, 90, 90.5, 91, 92};
    CSweptValues history = Record(8, {});
    for (const double time : times)
    {
        history.AddValue(time, time * time);
    }
    EXPECT_EQ(history.GetPointsCount(), 8);
    for (std::size_t index = 1; index < times.size(); ++index)
    {
        const double older = times[index - 1];
        const double newer = times[index];
        const double midway = history.GetValue((older + newer) / 2 - times.back());
        // Between 3 and 3.25 the result is (9 + 10.5625) / 2 = 9.78125. The interval from 2 to 3
        // already gives the default, since its older end has been dropped.
        EXPECT_EQ(midway, older < 3 ? Default : (older * older + newer * newer) / 2) << older;
    }
}

TEST(SweptValues, RefusesSamplesThatDoNotAdvanceUntilItsTimesAreShifted)
{
    EXPECT_FALSE(CSweptValues().AddValue(0, 1));

    CSweptValues history = Record(4, {{10, 1}, {11, 2}});
    // One time equals the newest, one lies before it and one cannot be compared; all three must be
    // refused without altering the ring.
    for (const double time : {11.0, 1.0, NotANumber})
    {
        EXPECT_FALSE(history.AddValue(time, 9));
    }
    // The newest time becomes 0 and the older one -1, so a sample at 1 now advances. Reading at
    // -1.5 then means -0.5 s, halfway between the values 1 and 2.
    history.ShiftTimes(0);
    EXPECT_TRUE(history.AddValue(1, 3));
    EXPECT_EQ(history.GetValue(-1.5), 1.5);
}

TEST(SweptValues, ReadsItsStoredFormat)
{
    const auto history = Runtime::CreateObject<IFunction>("{852FDB81-5DDA-4440-9598-AF98A8CFBC3D}");
    ASSERT_TRUE(history);
    EXPECT_TRUE(FromXml(R"(<R version="1" currentIndex="0" mask="1" pointsCount="2" duration="3"
                                   pointsPerSecond="2" defaultValue="-7">
                               <values valueCount="2" value0="30" value1="20"/>
                               <times timeCount="2" time0="1" time1="0.5"/>
                           </R>)",
                        *history));

    // The third sample wraps around and overwrites slot 0. That leaves 30 in slot 0 and 20 in slot
    // 1, the layout of the stored text above.
    CSweptValues expected = Record(2, {{0, 10}, {0.5, 20}, {1, 30}});
    expected.SetDuration(3);
    EXPECT_EQ(ToXml(*history->Clone()), ToXml(expected));
}

TEST(SweptValues, FollowsADifference)
{
    CSweptValues history = Record(4, {{0, 10}, {1, 20}});
    const CSweptValues target = Record(4, {{0, 10}, {1, 20}, {3, 40}});
    EXPECT_TRUE(ApplyDifference(history, target));
    EXPECT_EQ(ToXml(history), ToXml(target));
}

TEST(SweptValues, AnUnsoundStoredRingIsDiscarded)
{
    const std::string xml = ToXml(Record(4, {{5, 10}, {6, 20}}));
    // In turn these are a mask far larger than the ring, too few values for the mask, an index
    // outside the four slots, more points than slots, a negative number of points, two equal
    // times, and a ring of a single slot.
    for (const std::string& damaged : {
             Replaced(xml, R"(mask="3")", R"(mask="2147483647")"),
             Replaced(xml, R"(valueCount="4")", R"(valueCount="2")"),
             Replaced(xml, R"(currentIndex="1")", R"(currentIndex="5")"),
             Replaced(xml, R"(pointsCount="2")", R"(pointsCount="5")"),
             Replaced(xml, R"(pointsCount="2")", R"(pointsCount="-1")"),
             Replaced(xml, R"(time0="5)", R"(time0="6)"),
             ToXml(Record(0, {{5, 10}})),
         })
    {
        CSweptValues history = Record(4, {{0, 1}});
        EXPECT_FALSE(FromXml(damaged, history)) << damaged;
        // Neither the earlier sample 1 nor the default -7 survives, and the ring is left without
        // capacity, so the next sample is refused.
        EXPECT_EQ(history.GetValue(0), 0);
        EXPECT_FALSE(history.AddValue(9, 9));
    }
}

TEST(SweptCurves, BlendsTheCurvesAroundAMoment)
{
    CSweptCurvesFunction history = RecordCurves();
    const auto clone = history.Clone();
    history.Clear();

    EXPECT_EQ(clone->GetValue(1, 5), 25);
    // This is 1.5 s, three quarters of the way from the first curve to the second: 0.25 * 5 + 0.75
    // * 25 = 20.
    EXPECT_EQ(clone->GetValue(-0.5, 5), 20);
    EXPECT_EQ(clone->GetValue(-3, 5), -5);
    // Clear drops the curves but keeps the default function.
    EXPECT_EQ(history.GetValue(0, 5), -5);
    EXPECT_EQ(CSweptCurvesFunction().GetValue(0, 5), 0);
}

TEST(SweptCurves, ReadsBackAndTakesANewCurveFromADifference)
{
    CSweptCurvesFunction history = RecordCurves();
    const auto copy = Runtime::CreateObject<IBinaryFunction>("{D4E5AB2C-72BD-446e-BC18-BA7745DCA94A}");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(FromXml(ToXml(history), *copy));
    EXPECT_EQ(copy->GetValue(-0.5, 5), 20);

    history.AddCurve(3, CConstantFunction(1));
    EXPECT_TRUE(ApplyDifference(*copy, history));
    // The moment is now 2.5 s, halfway between the square and the constant: (25 + 1) / 2 = 13.
    EXPECT_EQ(copy->GetValue(-0.5, 5), 13);
    EXPECT_EQ(ToXml(*copy), ToXml(history));
}

TEST(SweptCurves, AStoredNullIsNoDefaultCurve)
{
    Serialization::CMemDataObject stored;
    CSweptCurvesFunction history = RecordCurves();
    ASSERT_TRUE(history.Serialize(stored) && Serialization::SerializeTypedChild(stored, "defaultValue", nullptr));

    EXPECT_FALSE(history.DeSerialize(stored));
    // Loading reports failure, yet only the default is lost: before the oldest curve the result is
    // 0, while the recorded curves remain readable.
    EXPECT_EQ(history.GetValue(-3, 5), 0);
    EXPECT_EQ(history.GetValue(0, 5), 25);
}

TEST(SweptCurves, ARetainedSlotWithoutACurveDiscardsTheRing)
{
    // The square's class id is replaced by one that names no class, so its slot cannot be filled
    // again. The whole ring is given up rather than blending with a gap.
    const std::string xml = Replaced(ToXml(RecordCurves()), TFunction<FunctionsLibrary::Square>::ClassId, "unknown");
    CSweptCurvesFunction history;
    EXPECT_FALSE(FromXml(xml, history));
    EXPECT_EQ(history.GetCapacity(), 0);
    EXPECT_EQ(history.GetValue(0, 5), 0);
}
} // namespace
} // namespace Nuvrel::Math
