/*
 * Counts floats into evenly spaced bins and compares the bins with results worked out by hand. The
 * histogram remembers recent values, and one that falls out of the window is taken off its bin
 * again. Values enter through AddValue or AddValues, UpdateScale then derives a scale from the
 * fullest bin, and the product curve reads bin times scale.
 */
#include "math/tables/Histogram.h"

#include "support/foundation/AllocationCounter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace Nuvrel::Math
{
namespace
{
using CHistogram = THistogram<Core::TNearestTable<float>>;
using testing::ElementsAre;

/// Five bins, at -1, -0.5, 0, 0.5 and 1. The window is sized for the length unless told otherwise.
CHistogram MakeHistogram(int length, const std::vector<float>& values = {}, std::optional<int> windowSize = {})
{
    CHistogram histogram;
    histogram.scaled.bins.table.SetMin(-1);
    histogram.scaled.bins.table.SetMax(1);
    // Setting the count empties the bins, so it has to come before the first value.
    histogram.SetCount(5);
    histogram.SetWindowSize(windowSize.value_or(length));
    histogram.length = length;
    for (const float value : values)
    {
        histogram.AddValue(value);
    }
    return histogram;
}

std::vector<float> BinsOf(const CHistogram& histogram)
{
    const auto bins = histogram.scaled.bins.table.GetSamples();
    return {bins.begin(), bins.end()};
}

TEST(Histogram, CountsEachValueInTheNearestBin)
{
    using Limits = std::numeric_limits<float>;
    // Position 2 + x / 0.5 is rounded with halves going up: 0.24 gives 2.48 and bin 2, 0.25 gives
    // 2.5 and bin 3. NaN joins -3 in the first bin, while 2 and infinity join 1 in the last.
    const CHistogram histogram = MakeHistogram(10, {Limits::quiet_NaN(), -3, 0.24f, 0.25f, 1, 2, Limits::infinity()});
    EXPECT_THAT(BinsOf(histogram), ElementsAre(2, 0, 1, 1, 3));
}

TEST(Histogram, TheWindowHoldsOneValueMoreThanItsLength)
{
    EXPECT_THAT(BinsOf(MakeHistogram(2, {-1, -1, 0})), ElementsAre(2, 0, 1, 0, 0));
    EXPECT_THAT(BinsOf(MakeHistogram(2, {-1, -1, 0, 1})), ElementsAre(1, 0, 1, 0, 1));
    EXPECT_THAT(BinsOf(MakeHistogram(0, {-1, -1, 0, 1})), ElementsAre(0, 0, 0, 0, 0));
    for (const int length : {32767, 32768, 44100})
    {
        // Three times the length overruns the window, so the zeros in the middle bin settle at
        // length + 1.
        EXPECT_EQ(BinsOf(MakeHistogram(length, std::vector<float>(3 * length)))[2], length + 1);
    }
}

TEST(Histogram, ABlockIsCountedLikeItsValuesOneByOne)
{
    std::vector<float> values{std::numeric_limits<float>::quiet_NaN()};
    while (values.size() < 70)
    {
        values.push_back(1.5f * std::sin(0.7f * static_cast<float>(values.size())));
        // The last case is an owner that has set a length beyond the ring.
        const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {40, 40}, {40, 3}};
        for (const auto& [length, windowSize] : cases)
        {
            CHistogram histogram = MakeHistogram(length, {}, windowSize);
            histogram.AddValues(values);
            ASSERT_EQ(BinsOf(histogram), BinsOf(MakeHistogram(length, values, windowSize)))
                << values.size() << " values, length " << length << ", window " << windowSize;
        }
    }
}

TEST(Histogram, TheFullestBinReadsOneAndAClearedHistogramZero)
{
    CHistogram histogram = MakeHistogram(4, {1, 1, 1, 1, -1});
    histogram.UpdateScale();
    // Length 4 holds all five values, four in the last bin and one in the first, so the scale is
    // 1/4 and the readings are 4/4 and 1/4.
    EXPECT_EQ(histogram.scaled.product.GetValue(1), 1);
    EXPECT_EQ(histogram.scaled.product.GetValue(-0.9), 0.25);

    histogram.Clear();
    histogram.UpdateScale();
    EXPECT_EQ(histogram.scaled.product.GetValue(1), 0);

    // Nothing that was counted before leaves the window afterwards.
    histogram.AddValue(0);
    EXPECT_THAT(BinsOf(histogram), ElementsAre(0, 0, 1, 0, 0));
}

TEST(Histogram, ABinThatIsNotANumberIsPassedOverWhereverItLies)
{
    for (int nanBin = 0; nanBin < 5; ++nanBin)
    {
        SCOPED_TRACE(nanBin);
        CHistogram histogram = MakeHistogram(0);
        auto& bins = histogram.scaled.bins.table;
        // NaN compares false with everything, so a plain search for the maximum could stick at it.
        // The 4 and the 2 follow it round the bins, and 1/4 must come out each time.
        bins[(nanBin + 1) % 5] = 4;
        bins[(nanBin + 2) % 5] = 2;
        bins[nanBin] = std::numeric_limits<float>::quiet_NaN();
        histogram.UpdateScale();
        EXPECT_EQ(histogram.scaled.scale.GetValue(), 0.25);
    }
}

TEST(Histogram, ResizingTheWindowLeavesTheBinsAndResizingTheBinsEmptiesThem)
{
    CHistogram histogram = MakeHistogram(1, {1, 1});
    EXPECT_EQ(histogram.SetWindowSize(44100), 65536);
    histogram.AddValue(0);
    // Without the resize, the zero would have pushed one of the two ones out at length 1.
    EXPECT_THAT(BinsOf(histogram), ElementsAre(0, 0, 1, 0, 2));
    histogram.SetCount(3);
    EXPECT_THAT(BinsOf(histogram), ElementsAre(0, 0, 0));
}

TEST(Histogram, TheCurveOfACopyFollowsTheCopy)
{
    const CHistogram source = MakeHistogram(1, {1, 1});
    CHistogram constructed = source;
    CHistogram assigned;
    assigned = source;
    for (CHistogram* copy : {&constructed, &assigned})
    {
        // The zero pushes a one out of the copy, leaving 1 there. A product still bound to the
        // source's bins would read 2.
        copy->AddValue(0);
        EXPECT_EQ(copy->scaled.product.GetValue(1), 1);
    }
    EXPECT_EQ(source.scaled.product.GetValue(1), 2);
}

TEST(Histogram, CountingAndPublishingDoNotAllocate)
{
    CHistogram histogram = MakeHistogram(4);
    // Made before counting starts, so that the later assignment can reuse its storage.
    CScaledLUTFunction published = histogram.scaled;
    const std::vector<float> block(20, 1);
    const Testing::CAllocationCounter allocations;
    histogram.Clear();
    histogram.AddValues(block);
    histogram.UpdateScale();
    published = histogram.scaled;
    EXPECT_FLOAT_EQ(published.product.GetValue(1), 1);
    EXPECT_EQ(allocations.GetCount(), 0);
}
} // namespace
} // namespace Nuvrel::Math
