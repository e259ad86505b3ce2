/*
 * Checks the envelope of a single parameter: a list of timed curve segments that yields a value,
 * the motion of that value per sample and the sample positions where segments begin or end.
 * Segments are added and flushed in reference time; Update evaluates them at one time and sample
 * rate, and GetCurrentValue and GetMotion then report the result. While no segment has taken over,
 * or during a capture, a value set by hand stands in for them. Larger lists are compared with a
 * plain recomputation, and the last test edits and evaluates from two threads at once.
 */
#include "dxplugin/automation/ParamEnvelope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <random>
#include <thread>
#include <vector>

namespace NuvrelExt::DXPlugin
{
namespace
{
using Segment = CParamEnvelope::Segment;

constexpr double rate = 48000;
// 0.0048 samples pass in one unit of 100 ns; a sample thus lasts 208.33 units.
constexpr double samplesPerTime = rate * 1e-7;
constexpr REFERENCE_TIME second = 10'000'000;

Segment MakeSegment(REFERENCE_TIME start, REFERENCE_TIME end, float from, float to, MP_CURVE_TYPE curve)
{
    return {.rtStart = start, .rtEnd = end, .valStart = from, .valEnd = to, .iCurve = curve, .flags = 0};
}

// Gives the nearest unit, so most samples are met only roughly. Every third one is exact: sample 3
// is at 625.
REFERENCE_TIME TimeOfSample(double sample)
{
    return static_cast<REFERENCE_TIME>(std::llround(sample / samplesPerTime));
}

/// An envelope of a control from 0 to 1, with a neutral value of 0.25, that follows the segments given.
class ParamEnvelopeTest : public testing::Test
{
protected:
    ParamEnvelopeTest()
    {
        envelope.SetParamInfo({.mpType = MPT_FLOAT,
                               .mopCaps = 0xF,
                               .mpdMinValue = 0,
                               .mpdMaxValue = 1,
                               .mpdNeutralValue = 0.25f,
                               .szUnitText = {},
                               .szLabel = {}});
    }

    void Add(std::vector<Segment> segments) { envelope.AddSegments(segments, samplesPerTime); }

    // GetSegments fills the room it is given and returns how many segments it wrote, to which the
    // vector is then cut.
    std::vector<Segment> Segments() const
    {
        std::vector<Segment> segments(envelope.GetSegmentCount());
        segments.resize(envelope.GetSegments(segments));
        return segments;
    }

    CParamEnvelope envelope;
};

TEST_F(ParamEnvelopeTest, StartsOverriddenAtTheNeutralValueAndStandsStill)
{
    EXPECT_TRUE(envelope.IsOverridden());
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.25f);
    EXPECT_FALSE(envelope.GetMotion()) << "A value set outright has no motion for the ramps";

    // Values outside the range are taken and limited, whereas NaN is refused and leaves the value
    // before it.
    EXPECT_TRUE(envelope.SetOverride(2.0f));
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 1.0f);
    EXPECT_TRUE(envelope.SetOverride(-1.0f));
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.0f);
    EXPECT_FALSE(envelope.SetOverride(std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.0f);
}

TEST_F(ParamEnvelopeTest, LinearSegmentReadsHalfWayAtItsMiddleSample)
{
    Add({MakeSegment(0, second, 0, 1, MP_CURVE_LINEAR)});
    envelope.Update(TimeOfSample(24000), rate);

    EXPECT_FALSE(envelope.IsOverridden()) << "An evaluation inside a segment ends the override";
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.5f);
    const auto motion = envelope.GetMotion();
    ASSERT_TRUE(motion);
    // The ramp rises by 1 in 48000 samples, and a straight line has no second difference.
    EXPECT_DOUBLE_EQ(motion->slope, 1 / rate);
    EXPECT_DOUBLE_EQ(motion->curvature, 0);
}

// Stepping value += slope, slope += curvature once a sample must retrace the curve itself, to its very end.
TEST_F(ParamEnvelopeTest, SquareCurvesAreRetracedByTheirDifferencesPerSample)
{
    const int length = 480; // One block.
    const REFERENCE_TIME end = TimeOfSample(length);
    struct Case
    {
        MP_CURVE_TYPE curve;
        float from, to;
        double atStart, slopeAtStart;
    };
    // For a square curve the value at sample n is n² / f². Its first step is 1 / f² and each
    // further step grows by 2 / f², which adds up to n² / f² again. The inverse square, 1 - (1 - n
    // / f)², starts with a step of 2 / f - 1 / f², about 0.00416 for 480 samples. The third case
    // falls, so its step has the sign and size of -0.6.
    const double f = length;
    const Case cases[] = {
        {MP_CURVE_SQUARE, 0, 1, 0, 1 / (f * f)},
        {MP_CURVE_INVSQUARE, 0, 1, 0, (-2 + 1 / f) * -1 / f},
        {MP_CURVE_SQUARE, 0.8f, 0.2f, 0.8, -0.6 / (f * f)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.curve);
        CParamEnvelope stepped;
        // Takes over the range of the fixture's envelope, within which values are limited.
        stepped.SetParamInfo(envelope.GetParamInfo());
        const Segment segment = MakeSegment(0, end, c.from, c.to, c.curve);
        stepped.AddSegments({&segment, 1}, samplesPerTime);
        stepped.Update(0, rate);

        const auto motion = stepped.GetMotion();
        ASSERT_TRUE(motion);
        EXPECT_NEAR(motion->value, c.atStart, 1e-7);
        EXPECT_NEAR(motion->slope, c.slopeAtStart, 1e-12);
        EXPECT_NEAR(motion->After(length), c.to, 1e-6) << "The segment ends at its end value";

        for (const int sample : {3, 99, 240, 477}) // Whole numbers of time units.
        {
            // A new envelope evaluates the curve directly at this sample, so the stepped value is
            // compared with one that owes nothing to stepping.
            CParamEnvelope exact;
            exact.SetParamInfo(envelope.GetParamInfo());
            exact.AddSegments({&segment, 1}, samplesPerTime);
            exact.Update(TimeOfSample(sample), rate);
            EXPECT_NEAR(motion->After(sample), exact.GetCurrentValue(), 1e-6) << "after " << sample << " samples";
        }
    }
}

TEST_F(ParamEnvelopeTest, SineFollowsItsCurveButGivesTheRampsNoMotion)
{
    Add({MakeSegment(0, second, 0.2f, 0.6f, MP_CURVE_SINE)});
    envelope.Update(second / 2, rate);
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.4f);

    // A sine has no constant second difference, so two numbers cannot retrace it. The motion
    // exists but stands still, and the value moves on with the next Update.
    const auto motion = envelope.GetMotion();
    ASSERT_TRUE(motion);
    EXPECT_EQ(motion->slope, 0);
    EXPECT_EQ(motion->curvature, 0);
}

TEST_F(ParamEnvelopeTest, OutsideItsSegmentsTheValueHoldsStill)
{
    Add({MakeSegment(second, 2 * second, 0.5f, 0.75f, MP_CURVE_LINEAR)});

    envelope.Update(second / 2, rate);
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.25f) << "Before the first segment the value stays";
    EXPECT_TRUE(envelope.IsOverridden()) << "Only an evaluation inside a segment ends an override";

    // This evaluation inside the segment ends the override; the next one lies past the end and
    // finds the end value.
    envelope.Update(3 * second / 2, rate);
    envelope.Update(3 * second, rate);
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.75f) << "After the last segment its end value holds";
    const auto motion = envelope.GetMotion();
    ASSERT_TRUE(motion);
    EXPECT_EQ(motion->slope, 0);
}

TEST_F(ParamEnvelopeTest, CaptureReportsTheOverrideValueAndKeepsTheSegmentsFromTheRamps)
{
    Add({MakeSegment(0, second, 0, 1, MP_CURVE_LINEAR)});
    envelope.Update(second / 2, rate);
    envelope.SetCaptured(true);
    envelope.SetOverride(0.9f);
    // The segments are still evaluated during the capture, though their value is hidden behind
    // 0.9. Once released, the envelope shows the ramp at a quarter of a second, 0.25.
    envelope.Update(second / 4, rate);

    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.9f);
    EXPECT_FALSE(envelope.GetMotion());
    envelope.SetCaptured(false);
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.25f) << "Released, it follows its segments again";
}

TEST_F(ParamEnvelopeTest, SegmentsAreSortedLimitedAndKeptOnceAndNaNIsLeftOut)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Segment late = MakeSegment(2 * second, 3 * second, 0, 2, MP_CURVE_LINEAR);
    const Segment early = MakeSegment(0, second, -1, 0.5f, MP_CURVE_JUMP);
    // One segment comes twice in a single call and another again in the next, so repeats are
    // caught in both ways. The one with NaN goes as a whole, not just its bad value.
    Add({late, early, late, MakeSegment(second, 2 * second, nan, 0, MP_CURVE_LINEAR)});
    Add({early});

    const std::vector<Segment> segments = Segments();
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].rtStart, 0);
    EXPECT_EQ(segments[0].valStart, 0.0f) << "Values are limited to the range of the parameter";
    EXPECT_EQ(segments[1].rtStart, 2 * second);
    EXPECT_EQ(segments[1].valEnd, 1.0f);

    envelope.Update(3 * second, rate);
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 1.0f);
}

TEST_F(ParamEnvelopeTest, RewritingBehindThePlayPositionReplacesTheOlderHistoryButNoNewSegment)
{
    const REFERENCE_TIME length = 1000;
    for (REFERENCE_TIME start = 0; start < 4 * length; start += length)
        Add({MakeSegment(start, start + length, 0, 1, MP_CURVE_LINEAR)});
    envelope.Update(5 * length, rate);

    // Out of order, and starting behind the last evaluation, on a sample boundary (18 samples): a search of the list as
    // it arrives would find the later of the two, and lose the other.
    const REFERENCE_TIME rewrite = 3750;
    Add({MakeSegment(20 * length, 21 * length, 0, 0.5f, MP_CURVE_LINEAR),
         MakeSegment(rewrite, rewrite + length, 0.5f, 0, MP_CURVE_LINEAR)});

    // The segment from 3000 to 4000 is in effect at 3750 and stays, although the new one overlaps
    // it. Those starting at 0, 1000 and 2000 go.
    std::vector<REFERENCE_TIME> starts;
    for (const Segment& segment : Segments())
        starts.push_back(segment.rtStart);
    EXPECT_EQ(starts, (std::vector<REFERENCE_TIME>{3 * length, rewrite, 20 * length}))
        << "Only the segments before the one in effect at the earliest new start go";
}

TEST_F(ParamEnvelopeTest, FlushRemovesOverlappingSegmentsAndFreezesAnEmptyEnvelope)
{
    Add({MakeSegment(0, second, 0, 1, MP_CURVE_LINEAR), MakeSegment(2 * second, 3 * second, 1, 0, MP_CURVE_LINEAR)});
    envelope.Update(second / 2, rate);

    // The first segment ends where the interval begins and the second begins where it ends.
    // Neither shares any time with it.
    envelope.Flush(second, 2 * second);
    EXPECT_EQ(envelope.GetSegmentCount(), 2) << "Segments that only touch the interval stay";
    EXPECT_FALSE(envelope.IsOverridden());

    // With the last segment gone there is nothing to follow, so the envelope turns its value at
    // half a second into an override.
    envelope.Flush(0, std::numeric_limits<REFERENCE_TIME>::max());
    EXPECT_EQ(envelope.GetSegmentCount(), 0);
    EXPECT_TRUE(envelope.IsOverridden());
    EXPECT_FLOAT_EQ(envelope.GetCurrentValue(), 0.5f) << "It holds the value at which it last stood";
}

TEST_F(ParamEnvelopeTest, ChangeTimesAreTheSegmentBordersWithinTheBlock)
{
    Add({MakeSegment(0, second, 0, 1, MP_CURVE_LINEAR),
         MakeSegment(second, std::numeric_limits<REFERENCE_TIME>::max(), 1, 1, MP_CURVE_JUMP)});

    std::vector<std::int64_t> times;
    // The block includes its first sample but not its last position: the border at 0 is found, and
    // the two at 48000 belong to the next block.
    envelope.AppendChangeTimes(0, 48000, samplesPerTime, times);
    EXPECT_EQ(times, (std::vector<std::int64_t>{0}));

    // The positions are appended to what the vector holds, so it has to be emptied between calls.
    times.clear();
    envelope.AppendChangeTimes(47000, 48001, samplesPerTime, times);
    EXPECT_EQ(times, (std::vector<std::int64_t>{48000, 48000})) << "The end of one and the start of the next";
}

TEST_F(ParamEnvelopeTest, AmongManySegmentsInNoOrderEachBlockFindsExactlyTheBordersWithinIt)
{
    // Segments of every length, some ending before they start, sent in batches out of order around one block.
    std::mt19937 random(3);
    std::uniform_int_distribution<REFERENCE_TIME> anywhere(-second, 3 * second);
    std::uniform_int_distribution<REFERENCE_TIME> length(-1000, second);
    std::vector<Segment> batch(64);
    for (int round = 0; round < 50; ++round)
    {
        for (Segment& segment : batch)
        {
            const REFERENCE_TIME start = anywhere(random);
            segment = MakeSegment(start, start + length(random), 0, 1, MP_CURVE_LINEAR);
        }
        Add(batch);
    }
    const std::vector<Segment> segments = Segments();
    // 50 batches of 64 make 3200 segments. The bound leaves room for repeats but not for the loss
    // of whole batches.
    ASSERT_GT(segments.size(), 3000u);

    // The blocks cover an ordinary length, a single sample, negative positions and a long stretch.
    // The last lies past four seconds, or sample 192000, where no segment can end, and must find
    // nothing.
    for (const auto& [blockStart, blockEnd] : {std::pair<std::int64_t, std::int64_t>{0, 512},
                                               {48000, 48001},
                                               {-48000, -47000},
                                               {47999, 96000},
                                               {500000, 600000}})
    {
        std::vector<std::int64_t> expected;
        for (const Segment& segment : segments)
        {
            for (const REFERENCE_TIME border : {segment.rtStart, segment.rtEnd})
            {
                // Adds a half and cuts towards zero: 1000 units are 4.8 samples and give 5, while
                // -1000 units give -4.3 and so -4. The envelope has to round in just this way, or
                // borders would fall into the neighbouring block.
                const auto sample = static_cast<std::int64_t>(std::trunc(border * samplesPerTime + 0.5));
                if (sample >= blockStart && sample < blockEnd)
                    expected.push_back(sample);
            }
        }
        std::vector<std::int64_t> times;
        envelope.AppendChangeTimes(blockStart, blockEnd, samplesPerTime, times);
        // The order of the positions is left open, so both lists are sorted. Repeated positions
        // still count one by one.
        std::ranges::sort(expected);
        std::ranges::sort(times);
        EXPECT_EQ(times, expected) << blockStart;
    }
}

TEST_F(ParamEnvelopeTest, ManySegmentsGoAsFewDoAndTakeTheirBordersAlong)
{
    // Enough that they go a batch at a time.
    std::vector<Segment> all;
    // Each segment lasts 1500 units but the next starts after 1000, so neighbours overlap.
    for (REFERENCE_TIME start = 0; start < 2000 * 1000; start += 1000)
        all.push_back(MakeSegment(start, start + 1500, 0, 1, MP_CURVE_LINEAR));
    Add(all);
    const auto startsOf = [](const std::vector<Segment>& segments) {
        std::vector<REFERENCE_TIME> starts;
        for (const Segment& segment : segments)
            starts.push_back(segment.rtStart);
        return starts;
    };
    const auto expectBordersOf = [&](const std::vector<Segment>& segments) {
        std::vector<std::int64_t> expected;
        for (const Segment& segment : segments)
        {
            for (const REFERENCE_TIME border : {segment.rtStart, segment.rtEnd})
                expected.push_back(static_cast<std::int64_t>(std::trunc(border * samplesPerTime + 0.5)));
        }
        std::vector<std::int64_t> times;
        // The last segment ends near sample 9602, so this block takes in all borders. One that
        // stayed behind after its segment had gone would show up as a surplus position.
        envelope.AppendChangeTimes(0, 100'000, samplesPerTime, times);
        std::ranges::sort(expected);
        std::ranges::sort(times);
        EXPECT_EQ(times, expected);
    };

    envelope.Flush(200'000, 700'000);
    // The same rule as for the flush, written out plainly: a segment goes if it shares any time
    // with the interval. The first to go starts at 199000, as it ends at 200500, and the last at
    // 699000.
    std::erase_if(all, [](const Segment& segment) { return segment.rtStart < 700'000 && segment.rtEnd > 200'000; });
    EXPECT_EQ(startsOf(Segments()), startsOf(all));
    expectBordersOf(all);

    // Rewritten behind the play position: the history before the segment then in effect goes.
    envelope.Update(1'500'000, rate);
    // At 1200500 the segment that started at 1200000 is in effect. It becomes the oldest one kept,
    // and the new one takes the second place, before the one at 1201000.
    const Segment rewrite = MakeSegment(1'200'500, 1'300'000, 1, 0, MP_CURVE_LINEAR);
    Add({rewrite});
    std::erase_if(all, [](const Segment& segment) { return segment.rtStart < 1'200'000; });
    all.insert(all.begin() + 1, rewrite);
    EXPECT_EQ(startsOf(Segments()), startsOf(all));
    expectBordersOf(all);
}

TEST_F(ParamEnvelopeTest, TheHostMayRewriteSegmentsWhileTheStreamEvaluatesThem)
{
    std::atomic<bool> done{false};
    std::thread host([&] {
        std::vector<Segment> batch;
        for (int round = 0; round < 2000; ++round)
        {
            batch.clear();
            for (REFERENCE_TIME index = 0; index < 16; ++index)
            {
                const REFERENCE_TIME start = (round % 50 + index) * 1000;
                // Curves alternate between rounds over the same stretch of time, so the evaluating
                // thread meets segments that change under it.
                batch.push_back(MakeSegment(start, start + 1500, 0, 1, round % 2 ? MP_CURVE_SQUARE : MP_CURVE_LINEAR));
            }
            envelope.AddSegments(batch, samplesPerTime);
            // Emptying the list every third round makes the stream also meet an envelope with
            // nothing in it.
            if (round % 3 == 0)
                envelope.Flush(0, std::numeric_limits<REFERENCE_TIME>::max());
        }
        done = true;
    });

    std::vector<std::int64_t> times;
    int strange = 0; // Checked once the host has finished: a failed assertion here would leave its thread running.
    // The times wrap at 70000, a little past the latest end at 65500, so evaluations fall inside,
    // between and after the segments.
    for (REFERENCE_TIME time = 0; !done; time = (time + 777) % 70000)
    {
        envelope.Update(time, rate);
        const MP_DATA value = envelope.GetCurrentValue();
        const auto motion = envelope.GetMotion();
        // Written as a negation so that NaN, which fails both comparisons, counts as strange too.
        // The sum of slope and curvature is not finite as soon as either of them is not.
        if (!(value >= 0 && value <= 1) || (motion && !std::isfinite(motion->slope + motion->curvature)))
            ++strange;
        times.clear();
        envelope.AppendChangeTimes(0, 1000, samplesPerTime, times);
    }
    // The thread uses the fixture's envelope and locals of this test, so it has to end before they
    // go; destroying a thread that can still be joined would end the program.
    host.join();
    EXPECT_EQ(strange, 0);
}

} // namespace
} // namespace NuvrelExt::DXPlugin
