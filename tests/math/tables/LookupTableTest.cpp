/*
 * Checks curves read from evenly spaced samples: by the nearest sample, by straight lines and by
 * splines, over floats and doubles. Tabulate builds a function from samples and a range, and the
 * expected readings are worked out by hand. Further tests send functions through XML and back,
 * apply differences and feed in wrong counts and extreme ranges. The last two cover a function
 * that shifts its argument round the range by an offset.
 */
#include "foundation/runtime/ObjectsFactory.h"
#include "foundation/serialization/MemDataObject.h"
#include "math/tables/DeprecatedCircularLUTFunction.h"
#include "math/tables/LUTFunction.h"
#include "math/tables/LookupTableSerializer.h"
#include "support/math/Storage.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Nuvrel::Math
{
namespace
{
using namespace Core;
using namespace Testing;
using testing::ElementsAre;

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

template <class Table>
TLUTFunction<Table> Tabulate(const std::vector<typename Table::Value>& samples, float min = 0, float max = 1)
{
    TLUTFunction<Table> function(0, nullptr, min, max);
    function.table.SetValues(samples);
    return function;
}

template <class Table>
std::vector<typename Table::Value> SamplesOf(const Table& table)
{
    return {table.GetSamples().begin(), table.GetSamples().end()};
}

TEST(LookupTable, NearestSwitchesHalfwayAndClampsItsArgument)
{
    // The samples lie at 0, 0.5 and 1, so 0.25 is halfway and already reads 20. Arguments beyond
    // the range read the end sample, and NaN reads the first.
    const auto function = Tabulate<TNearestTable<float>>({10, 20, 30});
    const std::pair<double, double> cases[] = {{0.24, 10},  {0.25, 20}, {0.75, 30},      {7, 30},
                                               {1e300, 30}, {-7, 10},   {NotANumber, 10}};
    for (const auto& [x, value] : cases)
    {
        EXPECT_EQ(function.GetValue(x), value) << x;
    }
}

TEST(LookupTable, LinearJoinsGeneratedSamples)
{
    const TLinearTable<double> table(
        5, [](double x) { return x * x; }, -2, 2);
    EXPECT_THAT(SamplesOf(table), ElementsAre(4, 1, 0, 1, 4));
    // A quarter of the way from 1 to 4: 1 + 0.25 * 3.
    EXPECT_EQ(table.GetValue(1.25), 1.75);
    EXPECT_EQ(table.GetValue(2), 4);
}

TEST(LookupTable, SplineSlopesAreHarmonicMeansAndFlatAtTheEnds)
{
    // The slopes at the two inner samples are 4/3 and 8/3.
    const auto function = Tabulate<TSplineTable<double>>({1, 2, 4, 8}, 0, 3);
    // Halfway between two samples one apart, a cubic reads their mean plus an eighth of the left
    // slope less the right one. Here the mean of 2 and 4 is 3; in the outer pieces one slope is 0.
    EXPECT_NEAR(function.GetValue(1.5), 3 + (4.0 / 3 - 8.0 / 3) / 8, 1e-12);
    EXPECT_NEAR(function.GetValue(0.5), 1.5 - (4.0 / 3) / 8, 1e-12);
    EXPECT_NEAR(function.GetValue(2.5), 6 + (8.0 / 3) / 8, 1e-12);
}

TEST(LookupTable, SplineNeverLeavesTheTwoSamplesAroundIt)
{
    // Plateaus, turns and a steep rise are where a spline could overshoot. The range 0 to 8 puts
    // the samples one apart, so the whole part of x is the index of the left one.
    const std::vector<float> samples{0, 0, 1, 1, -3, 5, 5.1f, 40, 0};
    const auto function = Tabulate<TSplineTable<float>>(samples, 0, 8);
    EXPECT_EQ(function.GetValue(1.5), 0.5);
    for (double x = 0; x < 8; x += 1.0 / 64)
    {
        const auto [low, high] = std::minmax(samples[static_cast<int>(x)], samples[static_cast<int>(x) + 1]);
        EXPECT_THAT(function.GetValue(x), testing::AllOf(testing::Ge(low), testing::Le(high))) << x;
    }
}

TEST(LookupTable, ResizingKeepsSamplesAndAnEmptyRangeKeepsTheScale)
{
    auto table = Tabulate<TNearestTable<float>>({1, 2, 3}).table;
    table.SetCount(2);
    table.SetCount(5);
    EXPECT_THAT(SamplesOf(table), ElementsAre(1, 2, 0, 0, 0));
    EXPECT_EQ(table.GetScale(), 4);

    table.SetMin(1);
    // Four steps over a range of 0 would divide by zero, so the scale stays at 4, and 9 reads the
    // first sample, 1.
    EXPECT_EQ(table.GetScale(), 4);
    EXPECT_EQ(table.GetValue(9), 1);
}

TEST(LookupTable, IsStoredWithoutItsGuards)
{
    const std::vector<float> samples{1, 2, 4};
    const auto function = Tabulate<TSplineTable<float>>(samples, -1, 3);
    Serialization::CMemDataObject stored;
    ASSERT_TRUE(Serialization::TLookupTableSerializer(function.table).Serialize(stored));

    float min = 0;
    float max = 0;
    int count = 0;
    std::vector<std::byte> bytes;
    EXPECT_TRUE(stored.ReadFloat("min", min) && stored.ReadFloat("max", max));
    EXPECT_TRUE(stored.ReadInt("valuesCount", count) && stored.ReadData("values", bytes));
    EXPECT_EQ(std::tuple(min, max, count), std::tuple(-1.f, 3.f, 3));
    // Just the three samples are stored, 12 bytes, without further entries around them.
    EXPECT_TRUE(std::ranges::equal(bytes, std::as_bytes(std::span(samples))));
}

TEST(LookupTable, StoredIdentifiersNameTheirTables)
{
    // The table argument serves to deduce the type. The cast gives null for another kind of table
    // or value, which fails the check.
    const auto expectCreates = []<class Table>(const char* classId, const Table&) {
        EXPECT_TRUE(dynamic_cast<TLUTFunction<Table>*>(Runtime::CreateObject<IFunction>(classId).get())) << classId;
    };
    expectCreates("{231C870E-FE12-41c6-8C0D-922CA68AD4F4}", TNearestTable<float>());
    expectCreates("{1AB22102-22F5-45b9-BDAF-54B85C61968F}", TLinearTable<float>());
    expectCreates("{CBE364D9-829B-4dd4-91B0-69DE39D28923}", TSplineTable<float>());
    expectCreates("{D568469B-FBD0-41d4-AAF7-B66CA0F5B62A}", TNearestTable<double>());
    expectCreates("{0DC93898-2AE9-4dea-B435-A1E7D2862B8E}", TLinearTable<double>());
    expectCreates("{629B2D7F-DC01-4b8f-807A-404F3C396155}", TSplineTable<double>());
}

template <class Table>
class EveryLookupTable : public testing::Test
{
};

using Tables = testing::Types<TNearestTable<float>, TLinearTable<float>, TSplineTable<float>, TNearestTable<double>,
                              TLinearTable<double>, TSplineTable<double>>;
TYPED_TEST_SUITE(EveryLookupTable, Tables);

TYPED_TEST(EveryLookupTable, ReadsBackAsTheSameCurve)
{
    for (const auto& function : {Tabulate<TypeParam>({1, 2, 4, 3}, -1, 2), Tabulate<TypeParam>({})})
    {
        // The copy starts with two samples of its own, so reading has to change the count as well,
        // down to 0 for the empty table.
        auto copy = Tabulate<TypeParam>({9, 9});
        EXPECT_TRUE(FromXml(ToXml(*function.Clone()), copy));
        for (double x = -1.5; x < 2.5; x += 0.25)
        {
            EXPECT_EQ(copy.GetValue(x), function.GetValue(x)) << x;
        }
    }
}

TYPED_TEST(EveryLookupTable, FollowsADifferenceOfRangeSamplesOrCount)
{
    // Against {1, 2} over 0 to 1, the first target differs in its range, the second in its samples
    // and the third in its count.
    for (const auto& target :
         {Tabulate<TypeParam>({1, 2}, 0, 5), Tabulate<TypeParam>({3, 4}), Tabulate<TypeParam>({1, 2, 3})})
    {
        auto function = Tabulate<TypeParam>({1, 2});
        EXPECT_TRUE(ApplyDifference(function, target));
        EXPECT_EQ(ToXml(function), ToXml(target));
    }
}

TYPED_TEST(EveryLookupTable, ACountThatTheSamplesDoNotBearOutFailsWithoutResizing)
{
    const std::string xml = ToXml(Tabulate<TypeParam>({1, 2, 3}));
    // 1073741827 is 2^30 + 3: multiplied by a sample size of 4 or 8 bytes in 32-bit arithmetic, it
    // wraps to the size of three samples, 12 or 24 bytes, and would seem to match the data.
    for (const std::string count : {"-1", "2", "4", "2147483647", "1073741827"})
    {
        auto function = Tabulate<TypeParam>({7, 8});
        EXPECT_FALSE(FromXml(Replaced(xml, R"(valuesCount="3")", "valuesCount=\"" + count + '"'), function)) << count;
        EXPECT_THAT(SamplesOf(function.table), ElementsAre(7, 8));
    }
}

TYPED_TEST(EveryLookupTable, NoRangeOrCountReadsOutsideTheSamples)
{
    using Value = typename TypeParam::Value;
    using Limits = std::numeric_limits<Value>;
    // The pairs include reversed, empty, infinite and NaN ranges, and ones whose width or scale
    // overflows.
    const Value bounds[] = {
        0, 1, -1, Limits::denorm_min(), Limits::max(), Limits::lowest(), Limits::infinity(), Limits::quiet_NaN()};
    for (const int count : {0, 1, 4})
    {
        for (const Value min : bounds)
        {
            for (const Value max : bounds)
            {
                // With every sample at 5, any reading between samples is 5 as well, and an empty
                // table reads 0.
                const TypeParam table(
                    count, [](Value) { return Value{5}; }, min, max);
                for (const double x : {-Infinity, 0.0, 0.5, 1e38, Infinity, NotANumber})
                {
                    ASSERT_EQ(table.GetValue(x), count > 0 ? 5 : 0) << min << " to " << max << " at " << x;
                }
            }
        }
    }
}

TEST(DeprecatedCircularLUTFunction, ShiftsRoundItsRangeAndIsStillReadable)
{
    TDeprecatedCircularLUTFunction<TSplineTable<float>> function(
        21, [](float x) { return x; }, 0, 1);
    // Arguments move up by 0.25 and wrap at the end of the range: 0.5 reads 0.75, and 0.9 reads
    // 1.15 - 1 = 0.15.
    function.offsetValue = 0.25;

    const auto copy = Runtime::CreateObject<IFunction>("{C2D27847-1FD3-461e-9E92-922EAE3D07E2}");
    ASSERT_TRUE(copy);
    EXPECT_TRUE(FromXml(ToXml(function), *copy));
    EXPECT_NEAR(copy->Clone()->GetValue(0.5), 0.75, 1e-6);
    EXPECT_NEAR(copy->Clone()->GetValue(0.9), 0.15, 1e-6);

    // It takes a difference, although it reports the key that is missing from it.
    function.offsetValue = 0;
    EXPECT_FALSE(ApplyDifference(*copy, function));
    EXPECT_NEAR(copy->GetValue(0.9), 0.9, 1e-6);
}

TEST(DeprecatedCircularLUTFunction, ACopyInPlaceTakesTheOffsetWithTheTable)
{
    TDeprecatedCircularLUTFunction<TSplineTable<float>> source(
        21, [](float x) { return x; }, 0, 1);
    source.offsetValue = 0.25;
    // The copy starts with a table of zeros, so taking over the offset alone would leave 0 where
    // 0.75 is expected.
    TDeprecatedCircularLUTFunction<TSplineTable<float>> copy(
        21, [](float) { return 0.0f; }, 0, 1);

    ASSERT_TRUE(copy.AssignFrom(source));
    EXPECT_FLOAT_EQ(copy.offsetValue, 0.25f);
    EXPECT_NEAR(copy.GetValue(0.5), 0.75, 1e-6);
}
} // namespace
} // namespace Nuvrel::Math
