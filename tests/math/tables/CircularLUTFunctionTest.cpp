/*
 * Tests a lookup table used as a ring: samples are written at currentIndex, while offset says
 * where the view starts and limit where it ends. Record fills such a ring and ViewOf reads it back
 * through GetValue. The tests compare the views with expected samples, reading many arguments at
 * once with reading one, and a copy that catches up with a full copy. Several set offset and limit
 * by hand, because writing moves currentIndex but leaves the view where it was. Others cover the
 * trigger search, stored positions, allocation and an empty ring.
 */
#include "math/tables/CircularLUTFunction.h"

#include "foundation/runtime/ObjectsFactory.h"
#include "math/library/FunctionsLibrary.h"
#include "support/foundation/AllocationCounter.h"
#include "support/math/Storage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <span>
#include <vector>

namespace Nuvrel::Math
{
namespace
{
using namespace Testing;
using CRing = TCircularLUTFunction<Core::TSplineTable<float>>;
using testing::ElementsAre;
using enum ETriggerDirection;

constexpr int Length = 8;
constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();

/// A ring whose x counts the samples of the view.
CRing Record(const std::vector<float>& samples)
{
    // Eight samples span seven steps, so a range from 0 to 7 makes x equal to the position in the
    // view. Without a function to fill it the table starts with zeros.
    CRing ring(Length, nullptr, 0, Length - 1);
    for (const float sample : samples)
    {
        ring.Write(sample);
    }
    return ring;
}

std::vector<double> ViewOf(const IFunction& ring, double step = 1)
{
    std::vector<double> view;
    for (double x = 0; x <= Length - 1; x += step)
    {
        view.push_back(ring.GetValue(x));
    }
    return view;
}

TEST(CircularLUTFunction, TheViewStartsAtTheOffsetAndHidesWhatLiesBeyondTheLimit)
{
    CRing ring = Record({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const auto view = [&](int offset, int limit) {
        ring.offset = offset;
        ring.limit = limit;
        return ViewOf(ring);
    };
    // Ten samples in eight slots leave 9, 10, 3, 4, 5, 6, 7, 8 in storage. Slot 2 is the next to
    // be written and holds the oldest sample.
    ASSERT_EQ(ring.currentIndex, 2);
    EXPECT_THAT(view(2, 2), ElementsAre(3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_THAT(view(0, 2), ElementsAre(9, 10, 3, 4, 5, 6, 7, 8));
    // The view starts at slot 6 and passes slots 6, 7, 0 and 1 first. Those lie from the limit up
    // to currentIndex, so they are newer than the end of the view and the oldest sample, 3, is
    // shown in their place. The fifth entry is slot 2, which holds that 3 itself.
    EXPECT_THAT(view(6, 6), ElementsAre(3, 3, 3, 3, 3, 4, 5, 6));
    EXPECT_THAT(view(1, 1), ElementsAre(3, 3, 4, 5, 6, 7, 8, 9));
    // An offset equal to the number of slots is allowed and starts at slot 0 again.
    EXPECT_THAT(view(8, 8), ElementsAre(3, 3, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(ring.GetValue(NotANumber), ring.GetValue(0));
}

/// Bit for bit, or NaN for NaN.
void ExpectSameNumber(double actual, double expected)
{
    // Comparing bits tells -0 from 0, which ordinary equality does not. NaN is handled apart, as
    // its bits may differ between two ways of calculating it.
    if (std::isnan(expected))
        ASSERT_TRUE(std::isnan(actual));
    else
        ASSERT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected));
}

/// A ring over [-1, 0] evaluated many arguments at a time, which must give exactly what one at a time gives, in a
/// number of views.
template <class Table>
void ExpectManyEvaluatedAsOne(const std::vector<typename Table::Value>& samples)
{
    const int count = 1000;
    TCircularLUTFunction<Table> ring(count, nullptr, -1, 0);
    // 2345 writes go round the ring twice and stop at slot 345, so the oldest sample lies in the
    // middle of the storage.
    for (int sample = 0; sample < 2345; ++sample)
    {
        ring.Write(samples[sample % samples.size()]);
    }

    // Beyond both ends and not numbers at all; on every sample and between them, forwards, backwards and at random.
    // A plot reads one position for each sample, which rounds onto the samples or just beside them.
    std::vector<double> arguments = {-2, -1, 0, 1, std::numeric_limits<double>::infinity(), NotANumber, 1e300};
    // Every third argument falls on a sample and the other two lie a third and two thirds of the
    // way to the next.
    for (int step = 0; step <= 3 * (count - 1); ++step)
    {
        arguments.push_back(-1 + step / (3.0 * (count - 1)));
    }
    for (const int steps : {count - 1, count, count + 1})
    {
        for (int step = 0; step <= steps; ++step)
        {
            arguments.push_back(-1 + static_cast<double>(step) / steps);
        }
    }
    arguments.insert(arguments.end(), arguments.rbegin(), arguments.rend());
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anywhere(-1, 0);
    for (int argument = 0; argument < 1000; ++argument)
    {
        arguments.push_back(anywhere(random));
    }

    // The first view shows the whole ring from its oldest sample. A limit of 300 hides the 45
    // newest samples, and a limit of 900 hides 445 of them, across the end of the storage.
    const std::pair<int, int> views[] = {
        {ring.currentIndex, ring.currentIndex}, {0, 0}, {count, ring.currentIndex}, {700, 300}, {200, 900}};
    for (const auto& [offset, limit] : views)
    {
        ring.offset = offset;
        ring.limit = limit;
        // GetValues overwrites the arguments with the results, so it works on a copy and the
        // arguments stay available for the comparison below.
        std::vector<double> many = arguments;
        ring.GetValues(many);

        // And a few at a time, as the last arguments of a call take other ways than the rest.
        std::vector<double> few = arguments;
        // Block lengths run from 1 to 7 and start over, and the last block is cut to what remains.
        for (std::size_t first = 0, length = 1; first < few.size(); first += length, length = length % 7 + 1)
        {
            ring.GetValues(std::span(few).subspan(first, std::min(length, few.size() - first)));
        }
        for (std::size_t index = 0; index < arguments.size(); ++index)
        {
            SCOPED_TRACE(testing::Message() << offset << ' ' << limit << " at " << arguments[index]);
            const double expected = ring.GetValue(arguments[index]);
            ExpectSameNumber(many[index], expected);
            ExpectSameNumber(few[index], expected);
        }
    }

    // A ring without samples must write 0 for all arguments, infinity and NaN included.
    TCircularLUTFunction<Table> empty;
    std::vector<double> zeros = arguments;
    empty.GetValues(zeros);
    EXPECT_EQ(zeros, std::vector<double>(arguments.size(), 0));
}

// Runs the comparison above for one table type, first on noise and then on a short list of awkward
// samples that repeats through the ring.
template <class Table>
void ExpectManyEvaluatedAsOne()
{
    using Value = typename Table::Value;
    using Limits = std::numeric_limits<Value>;

    std::mt19937 random(7);
    std::uniform_real_distribution<Value> uniform(-1, 1);
    // As many values as the ring is given, so none of them is used twice.
    std::vector<Value> noise(2345);
    std::ranges::generate(noise, [&] { return uniform(random); });
    ExpectManyEvaluatedAsOne<Table>(noise);

    // Samples whose arithmetic goes astray most easily: zeros of either sign, which an addition can change, and
    // numbers whose terms overflow or are not numbers, between ordinary ones and runs of equal ones.
    const Value big = static_cast<Value>(1LL << 60);
    ExpectManyEvaluatedAsOne<Table>({0.5f,
                                     -0.0f,
                                     -0.25f,
                                     0.0f,
                                     0.0f,
                                     -0.0f,
                                     -0.0f,
                                     0.75f,
                                     Limits::quiet_NaN(),
                                     0.5f,
                                     Limits::infinity(),
                                     -Limits::infinity(),
                                     0.25f,
                                     Limits::max(),
                                     -Limits::max(),
                                     big,
                                     -big,
                                     2 * big,
                                     0.5f,
                                     Limits::denorm_min(),
                                     -Limits::denorm_min(),
                                     0.125f,
                                     0.125f,
                                     0.125f,
                                     -1,
                                     1,
                                     -1});
}

TEST(CircularLUTFunction, EvaluatesManyArgumentsAsItDoesEachAlone)
{
    ExpectManyEvaluatedAsOne<Core::TSplineTable<float>>();
    ExpectManyEvaluatedAsOne<Core::TSplineTable<double>>();
}

TEST(CircularLUTFunction, AnArgumentOnASampleReadsThatSampleInARingOfASecond)
{
    // A second of noise over [-1, 0] puts sample j at -1 + j / (count - 1). Rounded to single precision first, many
    // such arguments landed thousandths of a step beside their samples, and read the spline between two of them.
    for (const int count : {44100, 48000, 96000})
    {
        SCOPED_TRACE(count);
        CRing ring(count, nullptr, -1, 0);
        std::mt19937 random(count);
        std::uniform_real_distribution<float> noise(-1, 1);
        // The extra 12345 writes leave currentIndex at 12345, so the view has to wrap around the
        // end of the storage.
        for (int sample = 0; sample < count + 12345; ++sample)
        {
            ring.Write(noise(random));
        }
        // Starting at the oldest sample with the limit at currentIndex shows the whole ring and
        // hides nothing.
        ring.offset = ring.limit = ring.currentIndex;

        std::vector<double> arguments(count);
        for (int step = 0; step < count; ++step)
        {
            arguments[step] = -1 + static_cast<double>(step) / (count - 1);
        }
        std::vector<double> values = arguments;
        ring.GetValues(values);
        const auto samples = ring.function.table.GetSamples();
        int misread = 0;
        for (int step = 0; step < count; ++step)
        {
            const double sample = samples[(step + ring.offset) % count];
            // The comparison is exact, since an argument on a sample must give that sample and not
            // a blend. Misreads are counted, so a failure prints one number rather than thousands
            // of messages.
            misread += values[step] != sample || ring.GetValue(arguments[step]) != sample;
        }
        EXPECT_EQ(misread, 0);
    }
}

TEST(CircularLUTFunction, AnArgumentJustBeyondTheRangeIsReadWhereTheLimitPutsIt)
{
    // Where the scale of a table falls short, its maximum lies just before the last sample, and an argument a little
    // beyond the maximum would land on that sample if it were not limited first. A block of arguments on the samples
    // that ends with such an argument must read it where the maximum lies.
    constexpr int count = 16;
    int found = 0;
    // Searches upwards in steps of about one percent for three maxima that show the case; most of
    // the work is in the two conditions that skip the others.
    for (float max = 0.3f; max < 100 && found < 3; max = std::nextafter(max * 1.01f, 100.0f))
    {
        CRing ring(count, nullptr, 0, max);
        const auto& table = ring.function.table;
        // Here the maximum lands on the last sample, so there is nothing to tell apart.
        if (static_cast<float>(table.GetPrecisePosition(static_cast<double>(max))) == count - 1)
            continue;
        // The minimum is 0, so an index divided by the scale is the argument that lands on it.
        // This one lands on the last sample although it lies beyond the maximum.
        const double beyond = (count - 1) / static_cast<double>(table.GetScale());
        if (!(beyond > max) || static_cast<float>(table.GetPositionInRange(beyond)) != count - 1)
            continue;
        ++found;

        // Samples 14 and 15 become -3 and -2, so reading the last sample instead of the place just
        // before it changes the result.
        for (int sample = 0; sample < count; ++sample)
            ring.Write(static_cast<float>(sample * sample % 7) - 3);
        ring.offset = ring.limit = ring.currentIndex;
        std::vector<double> arguments(count);
        for (int sample = 0; sample < count - 1; ++sample)
        {
            arguments[sample] = sample / static_cast<double>(table.GetScale());
            // Confirms that the other arguments lie on their samples, so the block differs from a
            // plain run of samples only at its end.
            ASSERT_EQ(static_cast<float>(table.GetPrecisePosition(arguments[sample])), sample) << max;
        }
        arguments.back() = beyond;
        std::vector<double> values = arguments;
        ring.GetValues(values);
        for (int sample = 0; sample < count; ++sample)
            EXPECT_EQ(values[sample], ring.GetValue(arguments[sample])) << max << ' ' << sample;
    }
    // Without this check the test would pass if the search found no suitable maximum.
    EXPECT_EQ(found, 3);
}

TEST(CircularLUTFunction, HoldsTheLastSampleUpToTheEndOfTheStorage)
{
    CRing ring = Record({1, 2, 3, 4, 5, 6, 7, 8, 9});
    ring.offset = ring.limit = ring.currentIndex;
    // The ninth sample went to slot 0, so the view starts at slot 1 and x = 6.5 lies between slot
    // 7, holding 8, and slot 0, holding 9. Nothing is interpolated across the end of the storage,
    // so 8 is held.
    EXPECT_EQ(ring.GetValue(6.5), 8);

    // In single precision the entry of this position rounds up to the one after the last.
    EXPECT_EQ(ring.GetValue(std::nextafter(7.f, 0.f)), 8);
}

TEST(CircularLUTFunction, AnEmptyRingIsZeroWhateverIsDoneToIt)
{
    CRing ring;
    // With no slots there is nothing to write to and no position to wrap, so these three calls
    // must leave the ring as it is.
    ring.Write(1);
    ring.WriteZeros(3);
    ring.FindTrigger(0.5, Up);
    EXPECT_EQ(ring.GetValue(0), 0);
    EXPECT_EQ(ring.offset, 0);
}

TEST(CircularLUTFunction, ShrinkingKeepsThePositionsInsideTheRing)
{
    CRing ring = Record({1, 2, 3, 4, 5, 6, 7});
    ring.offset = 1;
    ring.SetCount(2);
    // Seven writes had left currentIndex at 7. It returns to 0 when the ring shrinks to two slots,
    // where wrapping would have given 1. The offset of 1 still fits and is kept.
    EXPECT_EQ(std::pair(ring.offset, ring.currentIndex), std::pair(1, 0));
}

TEST(CircularLUTFunction, TheTriggerEndsTheViewAtTheLatestCrossing)
{
    const struct
    {
        const char* name;
        std::vector<float> samples;
        ETriggerDirection direction;
        // The index of the first sample past the crossing, so the view ends with the sample just
        // before it. Limit receives the same value.
        int offset;
    } cases[] = {
        {"rising", {0, 0, 1, 1, 0, 0, 1, 1}, Up, 6},
        {"falling, before a later rise", {0, 0, 1, 1, 0, 0, 1, 1}, Down, 4},
        {"rising, before a later fall", {1, 1, 0, 0, 1, 1, 0, 0}, Up, 4},
        {"at the end of the storage", {0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, Up, 8},
        {"right after the oldest sample", {1, 1, 0, 1, 1, 1, 1, 1, 1, 1}, Up, 3},
        {"touching the level from above", {1, 1, 1, 0.5, 1, 1, 1, 1}, Up, 4},
        {"leaving the level downwards", {0, 0, 0, 0.5, 0, 0, 0, 0}, Down, 4},
        {"not a number on the way", {0, 1, 1, 1, NotANumber, 1, 1, 1}, Up, 5},
        {"no crossing", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, Up, 3},
        {"the other direction only", {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, Up, 3},
        {"newest sample on the level", {0, 0, 1, 1, 0, 0, 1, 0.5}, Up, 1},
        {"newest sample not a number", {0, 0, 1, 1, 0, 0, 1, NotANumber}, Down, 1},
    };
    // A rise leads from a sample not above the level to one above it, so 1, 0.5, 1 counts as a
    // rise at the last of them. A crossing from the last slot to slot 0 is given as 8 instead of
    // 0. Without a crossing the offset is currentIndex, which is 3 after eleven samples. In the
    // last two rows an earlier crossing exists, but the newest sample, on the level or NaN, keeps
    // it from being chosen.
    for (const auto& [name, samples, direction, offset] : cases)
    {
        CRing ring = Record(samples);
        ring.FindTrigger(0.5, direction);
        EXPECT_EQ(ring.offset, offset) << name;
        EXPECT_EQ(ring.limit, offset) << name;
    }
}

TEST(CircularLUTFunction, BlocksAndZerosAreWrittenLikeSingleSamples)
{
    // Lengths from 0 to 23 cover an empty block, one that fits, and blocks longer than the whole
    // ring.
    for (int count = 0; count < 3 * Length; ++count)
    {
        std::vector<float> samples(count);
        std::iota(samples.begin(), samples.end(), 1.f);
        // Three samples already in the ring make the block start at slot 3, so that it has to
        // wrap.
        CRing ring = Record({-1, -2, -3});
        ring.Write(samples);
        ring.WriteZeros(count % (Length + 3));

        samples.insert(samples.begin(), {-1, -2, -3});
        // Growing the vector appends zeros, which gives the same sequence that WriteZeros added to
        // the ring.
        samples.resize(samples.size() + count % (Length + 3));
        CRing expected = Record(samples);
        ring.offset = ring.limit = ring.currentIndex;
        expected.offset = expected.limit = expected.currentIndex;
        EXPECT_EQ(ViewOf(ring, 0.5), ViewOf(expected, 0.5)) << count;
    }
}

TEST(CircularLUTFunction, CatchingUpEqualsAFullCopyWhateverHappenedInBetween)
{
    std::minstd_rand random;
    CRing source = Record({});
    // The copy starts with other contents, so the first refresh cannot get by with adding new
    // samples. Later ones build on whatever the previous refresh left behind.
    CRing copy = Record({9, 9, 9});
    // The generator has its default seed, so a failing refresh number can be reproduced.
    for (int refresh = 0; refresh < 2000; ++refresh)
    {
        switch (random() % 16)
        {
        case 0:
            source.Clear();
            break;
        case 1:
            // The new count may be 0, which leaves the source empty for a while.
            source.SetCount(static_cast<int>(random() % (2 * Length)));
            break;
        case 2:
            source.WriteZeros(static_cast<int>(random() % (3 * Length)));
            break;
        case 3:
            // Changing the range adds no sample, yet the copy has to notice it.
            source.function.table.SetMin(-static_cast<float>(random() % 3));
            break;
        default:
            break;
        }
        // Between 0 and 10 samples are added, so the copy may have missed nothing, a part of the
        // ring, or more than the ring holds.
        for (auto count = random() % (Length + 3); count > 0; --count)
        {
            source.Write(static_cast<float>(random() % 100));
        }
        source.FindTrigger(50, Up);

        copy.CatchUpWith(source);
        ASSERT_EQ(ToXml(copy), ToXml(source)) << refresh;
        ASSERT_EQ(ViewOf(copy, 0.25), ViewOf(source, 0.25)) << refresh;
    }
}

TEST(CircularLUTFunction, CatchingUpCopiesOnlyTheMissedSamples)
{
    CRing source = Record({1, 2, 3, 4, 5, 6});
    CRing copy = source;
    // Marks a slot in the copy alone. The new samples go to slots 6, 7 and 0, so a full copy would
    // wipe out the mark, while catching up leaves it.
    copy.function.table[3] = -1;
    for (const float sample : {7, 8, 9})
    {
        source.Write(sample);
    }
    // The limit is still 0 while currentIndex is 1, which would hide the new 9 in slot 0 behind
    // the oldest sample, 2.
    source.limit = source.currentIndex;
    copy.CatchUpWith(source);
    EXPECT_THAT(ViewOf(copy), ElementsAre(9, 2, 3, -1, 5, 6, 7, 8));
}

TEST(CircularLUTFunction, CapturingAndPublishingDoNotAllocate)
{
    CRing source = Record({});
    CRing copy = source;
    // Counting starts once both rings have their storage, so only the calls below are measured.
    const CAllocationCounter allocations;
    source.Write(1);
    source.WriteZeros(2);
    source.FindTrigger(0.5, Down);
    copy.CatchUpWith(source);
    // Clearing goes beyond adding samples, so the second refresh covers that case as well.
    source.Clear();
    copy.CatchUpWith(source);
    EXPECT_EQ(copy.GetValue(1), 0);
    EXPECT_EQ(allocations.GetCount(), 0);
}

TEST(CircularLUTFunction, ReadsBackWithItsViewAndFollowsADifference)
{
    CRing ring = Record({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ring.offset = ring.limit = 6;
    const auto copy = Runtime::CreateObject<IFunction>("{AAC13163-0B6E-4a60-A1BE-257878A0B336}");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(FromXml(ToXml(*ring.Clone()), *copy));
    EXPECT_EQ(ViewOf(*copy), ViewOf(ring));

    ring.offset = ring.limit = 4;
    // Only offset and limit have changed since the copy was read, so the difference must carry the
    // view as well as the samples.
    EXPECT_TRUE(ApplyDifference(*copy, ring));
    EXPECT_EQ(ViewOf(*copy), ViewOf(ring));

    const auto precise = Runtime::CreateObject<IFunction>("{F659F5AF-E3E2-455d-82B7-F07A47473B31}");
    ASSERT_TRUE(precise);
    EXPECT_TRUE(
        FromXml(ToXml(TCircularLUTFunction<Core::TSplineTable<double>>(3, FunctionsLibrary::Exp, 0, 2)), *precise));
    // Three samples over the range from 0 to 2 lie at 0, 1 and 2, so x = 1 reads a stored value
    // and no interpolation error enters.
    EXPECT_DOUBLE_EQ(precise->GetValue(1), std::exp(1.0));
}

TEST(CircularLUTFunction, StoredPositionsThatDoNotFitTheTableAreDiscarded)
{
    // The three positions are 4, 3 and 5, all different and none of them 0, so a reset of any one
    // of them is visible.
    CRing ring = Record({1, 2, 3});
    ring.offset = 4;
    ring.limit = 5;
    // An offset of 8 would still be valid, which is why 9 is used. The last entry changes the
    // count instead, so that it no longer agrees with the stored samples.
    const std::pair<const char*, const char*> damages[] = {
        {R"(offset="4")", R"(offset="9")"},
        {R"(currentIndex="3")", R"(currentIndex="-1")"},
        {R"(limit="5")", R"(limit="2147483647")"},
        {R"( count="8")", R"( count="9")"},
    };
    for (const auto& [part, replacement] : damages)
    {
        CRing copy;
        EXPECT_FALSE(FromXml(Replaced(ToXml(ring), part, replacement), copy)) << replacement;
        // One bad position resets all three, while the samples that were read stay in the table.
        EXPECT_EQ(std::tuple(copy.offset, copy.currentIndex, copy.limit), std::tuple(0, 0, 0));
        EXPECT_THAT(ViewOf(copy), ElementsAre(1, 2, 3, 0, 0, 0, 0, 0));
    }
}
} // namespace
} // namespace Nuvrel::Math
