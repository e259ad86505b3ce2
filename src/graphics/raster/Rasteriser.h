#pragma once

#include "graphics/RGBColor.h"
#include "graphics/raster/ColumnRuns.h"
#include "graphics/raster/DashPattern.h"
#include "graphics/raster/EvenSteps.h"
#include "graphics/raster/LineClipping.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Nuvrel::Graphics
{

/// The encodings of the 128-bit vector instructions that steep runs may take. Both give the same pixels.
enum class EVectorEncoding
{
    /// The older encoding, which every 64-bit processor runs.
    TwoOperand,
    /// The three-operand encoding, which spares the copies of registers that the older one needs.
    ThreeOperand,
};

/// The better encoding of the two that the processor and the system run. They do not change while the process runs,
/// so they are asked once.
inline EVectorEncoding GetProcessorVectorEncoding()
{
#if defined(__SSE2__)
    static const EVectorEncoding encoding = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0 ? EVectorEncoding::ThreeOperand : EVectorEncoding::TwoOperand;
    }();
    return encoding;
#else
    return EVectorEncoding::TwoOperand;
#endif
}

/// What a rasteriser writes to, in one colour: Set replaces a pixel, and Blend mixes into it with a weight of 1..255.
template <class T>
concept PixelTarget = requires(const T& target, int x, int y, int weight) {
    target.Set(x, y);
    target.Blend(x, y, weight);
};

/// A target that also hands out the place of a pixel in its memory, and moves a place by whole columns and rows.
/// A run of a line then costs an addition for each pixel instead of a search. Places are not checked: the rasteriser
/// writes only to those of pixels within the clip. A target may also offer BlendSplitAt(place, share), which blends
/// a pixel and the one to its right at once, as BlendAt(place, 255 - share) and BlendAt(right, share) would, for a
/// share from 1 to 254; GetSplitsOnRows(), whose BlendAt(place, columns, shares) makes four such splits at once, on the
/// row of a place and the three below it, each at the column and with the share in its 32-bit lane of a vector, and
/// whose BlendBelow(place, shares) makes them at a place and the three below it; and SetRowAt(place, count), which
/// sets a place and the pixels to its right.
template <class T>
concept DirectPixelTarget =
    PixelTarget<T> && requires(const T& target, typename T::Place place, int x, int y, int weight) {
        {
            target.Locate(x, y)
        } -> std::same_as<typename T::Place>;
        {
            target.Move(place, x, y)
        } -> std::same_as<typename T::Place>;
        target.SetAt(place);
        target.BlendAt(place, weight);
    };

/// Turns lines and points into pixels: Wu's anti-aliased line for float coordinates, Bresenham's for integers.
/// Integer lines leave out the gaps of a dash pattern; anti-aliased ones and points are always solid.
///
/// Coordinates may be anything, since they come from audio. No pixel outside the clip ever reaches the target.
/// A waveform is tens of thousands of lines a frame, so the target is a template argument whose writes are inlined.
template <PixelTarget Target>
class TRasteriser
{
public:
    /// The clip is in the target's pixels; the origin is added to every point that is drawn. The encoding must be one
    /// that the processor runs; the one that it runs best is the product's choice, and the other is for comparing.
    TRasteriser(const Target& target, const C2DRectangle& clip, const C2DVector& origin,
                const CDashPattern& dashes = CDashPattern(), EVectorEncoding encoding = GetProcessorVectorEncoding())
        : target(target), limits(clip), origin(origin), dashes(dashes), encoding(encoding)
    {
    }

    /// Each segment is a line of its own, so the joints are drawn twice.
    template <class Point>
    void DrawPolyline(std::span<const Point> points) const
    {
        if constexpr (std::is_integral_v<decltype(Point::x)>)
        {
            DrawEach(points, 1);
        }
        else
        {
            for (std::size_t index = 1; index < points.size(); ++index)
            {
                DrawLine(points[index - 1], points[index]);
            }
        }
    }

    /// Lines of their own, from the first point of each pair to the second. An odd last point is left out.
    template <class Point>
    void DrawLines(std::span<const Point> ends) const
    {
        if constexpr (std::is_integral_v<decltype(Point::x)>)
        {
            DrawEach(ends, 2);
        }
        else
        {
            for (std::size_t index = 1; index < ends.size(); index += 2)
            {
                DrawLine(ends[index - 1], ends[index]);
            }
        }
    }

    template <class Point>
    void DrawPoints(std::span<const Point> points) const
    {
        for (const Point& point : points)
        {
            DrawPoint(point);
        }
    }

private:
    /// The axis along which a line advances by whole pixels: that of its larger extent.
    enum class EMajorAxis
    {
        Horizontal,
        Vertical
    };

    /// A line end as (major, minor).
    template <class Number>
    struct TAxisPoint
    {
        Number major;
        Number minor;
    };

    /// Less than this makes no difference to a weight.
    static constexpr float oneLevel = 1.0f / maxLevel;

    static float Fraction(float value) { return value - static_cast<float>(static_cast<int>(value)); }
    static int Nearest(float value) { return static_cast<int>(value + 0.5f); }
    /// The weight of a coverage before it is limited to 0..255.
    static int ToLevel(float coverage) { return static_cast<int>(maxLevel * coverage); }
    static int ToWeight(float coverage) { return std::clamp(ToLevel(coverage), 0, maxLevel); }

    template <class Point>
    CLineEnd ToTarget(const Point& point) const
    {
        return {static_cast<double>(point.x) + origin.x, static_cast<double>(point.y) + origin.y};
    }

    /// The line from each point to the next, from every `stride`th point on.
    ///
    /// Whole-pixel lines in one colour set the same pixels in any order. Where the target hands out places in memory,
    /// their runs are gathered by column and set a row at a time, each pixel once.
    void DrawEach(std::span<const C2DPoint> points, std::size_t stride) const
    {
        if constexpr (DirectPixelTarget<Target>)
        {
            if (dashes.IsSolid())
            {
                TColumnRuns<Target> gathered(target);
                const CGatheredRuns runs{gathered};
                for (std::size_t index = 1; index < points.size(); index += stride)
                {
                    DrawLine(points[index - 1], points[index], runs);
                }
                return;
            }
        }
        for (std::size_t index = 1; index < points.size(); index += stride)
        {
            DrawLine(points[index - 1], points[index], CPlainRuns{*this});
        }
    }

    /// Sets the runs of a line pixel by pixel, but for the gaps of the dashes and what lies outside the clip.
    struct CPlainRuns
    {
        const TRasteriser& rasteriser;

        template <EMajorAxis axis>
        void Add(int minor, int begin, int count) const
        {
            for (int major = begin; major < begin + count; ++major)
            {
                if (rasteriser.dashes.Draws(major))
                {
                    rasteriser.Set<axis>(major, minor);
                }
            }
        }
    };

    /// Hands the runs of a solid line, which lie within the clip, to be set with those of the lines around it.
    struct CGatheredRuns
    {
        TColumnRuns<Target>& columns;

        template <EMajorAxis axis>
        [[gnu::always_inline]] void Add(int minor, int begin, int count) const
        {
            if constexpr (axis == EMajorAxis::Vertical)
            {
                columns.AddColumn(minor, begin, begin + count - 1);
            }
            else
            {
                columns.AddRow(minor, begin, count);
            }
        }
    };

    /// Inlined into the loops over the points, which would otherwise pay a call for each line.
    [[gnu::always_inline]] void DrawLine(const C2DFloatPoint& from, const C2DFloatPoint& to) const
    {
        CLineEnd first = ToTarget(from);
        CLineEnd last = ToTarget(to);
        // Most lines lie within the clip, and need not pay for a call.
        const bool within = LiesWithin(first, limits) && LiesWithin(last, limits);
        if (!within && !ClipLine(first, last, limits, EClipPrecision::Exact))
        {
            return;
        }

        const C2DFloatPoint start(static_cast<float>(first.x), static_cast<float>(first.y));
        const C2DFloatPoint end(static_cast<float>(last.x), static_cast<float>(last.y));
        if (std::abs(end.y - start.y) > std::abs(end.x - start.x))
        {
            DrawForwards<EMajorAxis::Vertical>({start.y, start.x}, {end.y, end.x});
        }
        else
        {
            DrawForwards<EMajorAxis::Horizontal>({start.x, start.y}, {end.x, end.y});
        }
    }

    template <EMajorAxis axis>
    void DrawForwards(TAxisPoint<float> start, TAxisPoint<float> end) const
    {
        if (start.major > end.major)
        {
            std::swap(start, end);
        }
        Trace<axis>(start, end);
    }

    /// A whole-pixel line, whose runs go to `runs`. It and the steps below it are inlined into the loops over the
    /// points, which would otherwise pay several calls for each line.
    template <class Runs>
    [[gnu::always_inline]] void DrawLine(const C2DPoint& from, const C2DPoint& to, const Runs& runs) const
    {
        C2DPoint start;
        C2DPoint end;
        // Whole numbers tell at less cost that a line lies within the clip, as most do.
        if (MoveWithin(from, start) && MoveWithin(to, end))
        {
            TraceWithin(start, end, runs);
            return;
        }

        CLineEnd first = ToTarget(from);
        CLineEnd last = ToTarget(to);
        if (!ClipLine(first, last, limits, EClipPrecision::WholePixels))
        {
            return;
        }
        start = C2DPoint(static_cast<int>(first.x), static_cast<int>(first.y));
        end = C2DPoint(static_cast<int>(last.x), static_cast<int>(last.y));
        // The clip leaves whole ends within it: this only keeps unchecked places from ever being written.
        if (limits.Contains(start.x, start.y) && limits.Contains(end.x, end.y))
        {
            TraceWithin(start, end, runs);
        }
        else
        {
            TraceWithin(start, end, CPlainRuns{*this});
        }
    }

    /// Whether a point moved by the origin lies within the clip, and where it then lies.
    bool MoveWithin(const C2DPoint& point, C2DPoint& moved) const
    {
        const std::int64_t x = std::int64_t{point.x} + origin.x;
        const std::int64_t y = std::int64_t{point.y} + origin.y;
        if (x < limits.left || x > limits.right || y < limits.top || y > limits.bottom)
        {
            return false;
        }
        moved = C2DPoint(static_cast<int>(x), static_cast<int>(y));
        return true;
    }

    /// A line between two pixels of the clip.
    template <class Runs>
    [[gnu::always_inline]] void TraceWithin(const C2DPoint& start, const C2DPoint& end, const Runs& runs) const
    {
        if (std::abs(end.y - start.y) > std::abs(end.x - start.x))
        {
            TraceForwards<EMajorAxis::Vertical>({start.y, start.x}, {end.y, end.x}, runs);
        }
        else
        {
            TraceForwards<EMajorAxis::Horizontal>({start.x, start.y}, {end.x, end.y}, runs);
        }
    }

    template <EMajorAxis axis, class Runs>
    [[gnu::always_inline]] void TraceForwards(TAxisPoint<int> start, TAxisPoint<int> end, const Runs& runs) const
    {
        if (start.major > end.major)
        {
            std::swap(start, end);
        }
        ForEachRun(start, end, [&](int minor, int begin, int count) { runs.template Add<axis>(minor, begin, count); });
    }

    /// Bresenham's line from `start` to `end`, whose major coordinate is not the smaller, as the runs of pixels that it
    /// sets along its major axis: `run(minor, first major, count)`, one for each minor coordinate, in order. Both ends
    /// are set. The error starts at half the major extent and loses the minor extent at each pixel; the pixel after
    /// which it goes below 0 ends a run, and the error gains the major extent.
    template <class Run>
    [[gnu::always_inline]] static void ForEachRun(TAxisPoint<int> start, TAxisPoint<int> end, Run run)
    {
        const int length = end.major - start.major;
        const int rise = std::abs(end.minor - start.minor);
        const int step = end.minor < start.minor ? -1 : 1;
        int error = length / 2;
        // A division finds where each run ends. The lines of a dense trace mostly rise by a pixel at most, whose runs
        // end at the middle of the line, or at its end.
        if (rise <= 1)
        {
            const int first = rise == 0 ? length + 1 : error + 1;
            run(start.minor, start.major, first);
            if (first <= length)
            {
                run(start.minor + step, start.major + first, length + 1 - first);
            }
            return;
        }
        for (int major = start.major, minor = start.minor; major <= end.major; minor += step)
        {
            const int remaining = end.major - major + 1;
            const int count = rise == 0 ? remaining : std::min(error / rise + 1, remaining);
            run(minor, major, count);
            major += count;
            error += length - count * rise;
        }
    }

    /// Sets `count` pixels along the major axis from a place, as one fill where the target offers one for a row.
    template <EMajorAxis axis, class Place>
    static void SetRunInMemory(const Target& memory, Place place, int count)
    {
        if constexpr (axis == EMajorAxis::Horizontal && requires { memory.SetRowAt(place, count); })
        {
            memory.SetRowAt(place, count);
        }
        else
        {
            for (int pixel = 0; pixel < count; ++pixel, place = Advance<axis>(memory, place, 1, 0))
            {
                memory.SetAt(place);
            }
        }
    }

    /// The pixels of a solid run from `begin` to before `end` on one line of the minor axis, which lie within the
    /// clip along the major axis.
    template <EMajorAxis axis>
    void SetRun(int begin, int end, int minor) const
    {
        if constexpr (DirectPixelTarget<Target>)
        {
            const auto [low, high] = GetMinorLimits<axis>();
            if (begin < end && minor >= low && minor <= high)
            {
                const Target memory = target;
                SetRunInMemory<axis>(memory, Locate<axis>(memory, begin, minor), end - begin);
            }
        }
        else
        {
            for (int major = begin; major < end; ++major)
            {
                Set<axis>(major, minor);
            }
        }
    }

    template <EMajorAxis axis>
    void Trace(TAxisPoint<float> start, TAxisPoint<float> end) const
    {
        const float run = end.major - start.major;
        const float rise = end.minor - start.minor;
        const float gradient = run == 0.0f ? 0.0f : rise / run;
        const int first = Nearest(start.major);
        const int last = Nearest(end.major);
        const float firstMinor = start.minor + gradient * (first - start.major);
        const float lastMinor = end.minor + gradient * (last - end.major);

        // The run lies strictly between the ends along the major axis, and shares no pixel with them. In memory it
        // goes first: the places of the ends wait for the longest arithmetic of the line, and the run's reads would
        // otherwise wait for them too.
        constexpr bool runFirst = DirectPixelTarget<Target>;
        if constexpr (!runFirst)
        {
            BlendEnds<axis>(first, firstMinor, last, lastMinor, start.major, end.major);
        }
        if (std::abs(rise) >= oneLevel)
        {
            BlendRun<axis>(first + 1, last, firstMinor + gradient, gradient);
        }
        else if (const int minor = Nearest(start.minor); std::abs(start.minor - minor) < oneLevel)
        {
            SetRun<axis>(first + 1, last, minor);
        }
        else
        {
            BlendRun<axis>(first + 1, last, start.minor, 0.0f);
        }
        if constexpr (runFirst)
        {
            BlendEnds<axis>(first, firstMinor, last, lastMinor, start.major, end.major);
        }
    }

    /// Both ends of a line, the first before the last, which may cover the same pixels.
    template <EMajorAxis axis>
    [[gnu::always_inline]] void BlendEnds(int first, float firstMinor, int last, float lastMinor, float startMajor,
                                          float endMajor) const
    {
        BlendEnd<axis>(first, firstMinor, 1.0f - Fraction(startMajor + 0.5f));
        BlendEnd<axis>(last, lastMinor, Fraction(endMajor + 0.5f));
    }

    /// The two pixels at an end of a line, which covers only `length` of them along the major axis.
    template <EMajorAxis axis>
    void BlendEnd(int major, float minor, float length) const
    {
        const float beyond = Fraction(minor);
        Blend<axis>(major, static_cast<int>(minor), ToWeight((1.0f - beyond) * length));
        Blend<axis>(major, static_cast<int>(minor) + 1, ToWeight(beyond * length));
    }

    /// Shares the full weight between the two pixels that the line passes, at each step before `end`.
    ///
    /// The steps of a run lie within the clip along the major axis, so only the minor one needs a check.
    template <EMajorAxis axis>
    void BlendRun(int begin, int end, float minor, float gradient) const
    {
        if constexpr (DirectPixelTarget<Target>)
        {
            BlendRunInMemory<axis>(begin, end, minor, gradient);
        }
        else
        {
            for (int major = begin; major < end; ++major, minor += gradient)
            {
                BlendStep<axis>(major, minor);
            }
        }
    }

    template <EMajorAxis axis>
    void BlendStep(int major, float minor) const
    {
        const int beyond = ToWeight(Fraction(minor));
        Blend<axis>(major, static_cast<int>(minor), maxLevel - beyond);
        Blend<axis>(major, static_cast<int>(minor) + 1, beyond);
    }

    /// The same pixels and weights as the plain steps, which remain for the pixels at the edges of the clip.
    ///
    /// The run works on a copy of the target: the pixels are bytes, which may alias anything, and writing them would
    /// otherwise make the compiler read the colour and the row length again at every step.
    template <EMajorAxis axis>
    void BlendRunInMemory(int begin, int end, float minor, float gradient) const
    {
#if defined(__SSE2__)
        if constexpr (axis == EMajorAxis::Vertical && requires { target.GetSplitsOnRows(); })
        {
            if (end - begin >= shortestRunFourAtOnce)
            {
                if (encoding == EVectorEncoding::ThreeOperand)
                {
                    BlendSteepRunFourAtOnceWithThreeOperands(begin, end, minor, gradient);
                }
                else
                {
                    BlendSteepRunFourAtOnce(begin, end, minor, gradient);
                }
                return;
            }
        }
#endif
        const Target memory = target;
        BlendStepsInMemory<axis>(memory, begin, end, minor, gradient, Locate<axis>(memory, begin, 0));
    }

    /// The steps of a run in memory from `major`, on the line of the minor axis at `line`, one at a time.
    template <EMajorAxis axis, class Place>
    [[gnu::always_inline]] void BlendStepsInMemory(const Target& memory, int major, int end, float minor,
                                                   float gradient, Place line) const
    {
        for (; major < end; ++major, minor += gradient, line = Advance<axis>(memory, line, 1, 0))
        {
            BlendStepInMemory<axis>(memory, major, minor, line);
        }
    }

    /// One step of a run in memory, from the place of its line of the minor axis.
    template <EMajorAxis axis, class Place>
    [[gnu::always_inline]] void BlendStepInMemory(const Target& memory, int major, float minor, Place line) const
    {
        const auto [low, high] = GetMinorLimits<axis>();
        const auto reach = static_cast<unsigned>(std::max(high - low, 0)); // The last pair starts at `high - 1`.
        const int whole = static_cast<int>(minor);
        if (static_cast<unsigned>(whole - low) >= reach)
        {
            BlendStep<axis>(major, minor);
            return;
        }

        // A weight strictly between 0 and 255 is the common case, and needs neither a limit nor a test of its own.
        const int level = ToLevel(minor - static_cast<float>(whole));
        const auto pair = Advance<axis>(memory, line, 0, whole);
        if constexpr (axis == EMajorAxis::Vertical && requires { memory.BlendSplitAt(pair, 1); })
        {
            if (static_cast<unsigned>(level - 1) < static_cast<unsigned>(maxLevel - 1))
            {
                memory.BlendSplitAt(pair, level);
                return;
            }
        }
        const int beyond = std::clamp(level, 0, maxLevel);
        if (beyond != maxLevel)
        {
            memory.BlendAt(pair, maxLevel - beyond);
        }
        if (beyond != 0)
        {
            memory.BlendAt(Advance<axis>(memory, pair, 0, 1), beyond);
        }
    }

#if defined(__SSE2__)
    /// Shorter runs would not earn back the tests of a run that is taken four steps at a time.
    static constexpr int shortestRunFourAtOnce = 8;

    /// A steep run four rows at a time, while four remain, where the run allows it: its column moves by the same exact
    /// amount at every step, and all of its pairs lie within the clip. Four rows hold four distinct pairs, which may
    /// then be blended together in any order; four whose weights are not all shared take the single steps, as do the
    /// rows after the last four and any run that does not allow it.
    ///
    /// Not inlined: its registers would cost every short run their saving and restoring.
    [[gnu::noinline]] void BlendSteepRunFourAtOnce(int begin, int end, float minor, float gradient) const
    {
        BlendSteepRunFourAtOnceInline(begin, end, minor, gradient);
    }

    /// The same instructions in their three-operand encoding, which spares the copies of registers that the older one
    /// needs for every operand used twice. Still 128 bits wide, also where the compiler would choose wider vectors of
    /// its own: a wider vector spilled to the stack would need more alignment than the stack of a 64-bit Windows
    /// thread has.
    [[gnu::noinline, gnu::target("avx,prefer-vector-width=128")]] void BlendSteepRunFourAtOnceWithThreeOperands(
        int begin, int end, float minor, float gradient) const
    {
        BlendSteepRunFourAtOnceInline(begin, end, minor, gradient);
    }

    [[gnu::always_inline]] void BlendSteepRunFourAtOnceInline(int begin, int end, float minor, float gradient) const
    {
        constexpr EMajorAxis axis = EMajorAxis::Vertical;
        constexpr int group = 4;
        const Target memory = target;
        auto line = Locate<axis>(memory, begin, 0);
        int major = begin;
        const int count = end - begin;
        const std::optional<float> even = FindEvenStep(minor, gradient, count);
        // The columns move one way, so that the first and the last step hold the extremes. Both sums are exact.
        const auto [low, high] = GetMinorLimits<axis>();
        const auto pairWithin = [low, high](float at) {
            const int whole = static_cast<int>(at);
            return whole >= low && whole < high;
        };
        if (even && low >= 0 && pairWithin(minor) && pairWithin(minor + static_cast<float>(count - 1) * *even))
        {
            const float step = *even;
            const auto splits = memory.GetSplitsOnRows();
            const __m128 levels = _mm_set1_ps(static_cast<float>(maxLevel));
            const __m128 groupStep = _mm_set1_ps(group * step);
            __m128 minors = _mm_add_ps(_mm_set1_ps(minor), _mm_set_ps(3 * step, 2 * step, step, 0.0f));
            // A dense trace's steep runs keep to one column for many rows. Where four rows do, their pairs lie
            // straight below each other, and their places need not be taken from the vector. Their fractions are
            // then those from the column itself, which the check of the column needs anyway: a fraction below 1
            // whose level is above 0 lies in the column, where the clip, and so the column, starts at 0 or beyond.
            __m128i column = _mm_set1_epi32(static_cast<int>(minor));
            __m128 columnAt = _mm_cvtepi32_ps(column);
            auto pairs = Advance<axis>(memory, line, 0, static_cast<int>(minor));
            const __m128 ones = _mm_set1_ps(1.0f);
            // As Fraction and ToLevel make them. A fraction below 1 never reaches a level of 255.
            const auto toShares = [levels](__m128 fractions) {
                return _mm_cvttps_epi32(_mm_mul_ps(levels, fractions));
            };
            const auto inColumnOf = [ones](__m128 fractions, __m128i shares) {
                return _mm_and_si128(_mm_cmpgt_epi32(shares, _mm_setzero_si128()),
                                     _mm_castps_si128(_mm_cmplt_ps(fractions, ones)));
            };
            constexpr int allFour = (1 << group) - 1;
            for (; end - major >= group; major += group, minors = _mm_add_ps(minors, groupStep))
            {
                const __m128 fractions = _mm_sub_ps(minors, columnAt);
                const __m128i shares = toShares(fractions);
                const __m128i inColumn = inColumnOf(fractions, shares);
                // Eight rows in one column are checked at once.
                if (end - major >= 2 * group)
                {
                    const __m128 nextMinors = _mm_add_ps(minors, groupStep);
                    const __m128 nextFractions = _mm_sub_ps(nextMinors, columnAt);
                    const __m128i nextShares = toShares(nextFractions);
                    const __m128i bothInColumn = _mm_and_si128(inColumn, inColumnOf(nextFractions, nextShares));
                    if (_mm_movemask_ps(_mm_castsi128_ps(bothInColumn)) == allFour) [[likely]]
                    {
                        splits.BlendBelow(pairs, shares);
                        splits.BlendBelow(Advance<axis>(memory, pairs, group, 0), nextShares);
                        line = Advance<axis>(memory, line, 2 * group, 0);
                        pairs = Advance<axis>(memory, pairs, 2 * group, 0);
                        major += group;
                        minors = nextMinors;
                        continue;
                    }
                }
                const auto rows = line;
                const auto columnPairs = pairs;
                line = Advance<axis>(memory, line, group, 0);
                pairs = Advance<axis>(memory, pairs, group, 0);
                if (_mm_movemask_ps(_mm_castsi128_ps(inColumn)) == allFour)
                {
                    splits.BlendBelow(columnPairs, shares);
                    continue;
                }
                const __m128i wholes = _mm_cvttps_epi32(minors);
                const __m128i ownShares = toShares(_mm_sub_ps(minors, _mm_cvtepi32_ps(wholes)));
                if (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(ownShares, _mm_setzero_si128()))) == allFour)
                {
                    splits.BlendAt(rows, wholes, ownShares);
                }
                else
                {
                    BlendFourSingly(major, minors, rows);
                }
                constexpr int lastLane = 0b11111111;
                column = _mm_shuffle_epi32(wholes, lastLane);
                columnAt = _mm_cvtepi32_ps(column);
                pairs = Advance<axis>(memory, line, 0, _mm_cvtsi128_si32(column));
            }
            minor += static_cast<float>(major - begin) * step;
        }
        BlendStepsInMemory<axis>(memory, major, end, minor, gradient, line);
    }

    /// Four steps of a steep run, from `major` on, whose rows start at `rows`, one at a time. Not inlined, so that the
    /// steps four at a time keep their registers.
    template <class Place>
    [[gnu::noinline]] void BlendFourSingly(int major, __m128 minors, Place rows) const
    {
        constexpr EMajorAxis axis = EMajorAxis::Vertical;
        const Target memory = target;
        alignas(16) float each[4];
        _mm_store_ps(each, minors);
        for (int index = 0; index < 4; ++index)
        {
            BlendStepInMemory<axis>(memory, major + index, each[index], Advance<axis>(memory, rows, index, 0));
        }
    }
#endif

    template <EMajorAxis axis>
    std::pair<int, int> GetMinorLimits() const
    {
        return axis == EMajorAxis::Horizontal ? std::pair(limits.top, limits.bottom)
                                              : std::pair(limits.left, limits.right);
    }

    template <EMajorAxis axis>
    static auto Locate(const Target& memory, int major, int minor)
    {
        const C2DPoint pixel = ToPixel<axis>(major, minor);
        return memory.Locate(pixel.x, pixel.y);
    }

    template <EMajorAxis axis, class Place>
    static Place Advance(const Target& memory, Place place, int major, int minor)
    {
        const C2DPoint offset = ToPixel<axis>(major, minor);
        return memory.Move(place, offset.x, offset.y);
    }

    template <EMajorAxis axis>
    static C2DPoint ToPixel(int major, int minor)
    {
        return axis == EMajorAxis::Horizontal ? C2DPoint(major, minor) : C2DPoint(minor, major);
    }

    template <EMajorAxis axis>
    void Set(int major, int minor) const
    {
        const C2DPoint pixel = ToPixel<axis>(major, minor);
        if (limits.Contains(pixel.x, pixel.y))
        {
            target.Set(pixel.x, pixel.y);
        }
    }

    template <EMajorAxis axis>
    void Blend(int major, int minor, int weight) const
    {
        const C2DPoint pixel = ToPixel<axis>(major, minor);
        if (weight != 0 && limits.Contains(pixel.x, pixel.y))
        {
            target.Blend(pixel.x, pixel.y, weight);
        }
    }

    void DrawPoint(const C2DPoint& point) const
    {
        const C2DPoint pixel = point + origin;
        Set<EMajorAxis::Horizontal>(pixel.x, pixel.y);
    }

    /// The weights mirror the bilinear ones: a point on whole coordinates lands on the pixel below and to the right.
    void DrawPoint(const C2DFloatPoint& point) const
    {
        const float x = point.x + origin.x;
        const float y = point.y + origin.y;
        const bool nearby = x >= limits.left && x <= limits.right && y >= limits.top && y <= limits.bottom;
        if (!nearby)
        {
            return;
        }

        const int column = static_cast<int>(x);
        const int row = static_cast<int>(y);
        const float across = Fraction(x);
        const float down = Fraction(y);
        BlendWithinBorder(column, row, across * down);
        BlendWithinBorder(column + 1, row, (1.0f - across) * down);
        BlendWithinBorder(column, row + 1, across * (1.0f - down));
        BlendWithinBorder(column + 1, row + 1, (1.0f - across) * (1.0f - down));
    }

    void BlendWithinBorder(int x, int y, float coverage) const
    {
        if (limits.Surrounds(x, y))
        {
            Blend<EMajorAxis::Horizontal>(x, y, ToWeight(coverage));
        }
    }

    Target target;
    CPixelLimits limits;
    C2DVector origin;
    CDashPattern dashes;
    EVectorEncoding encoding;
};

} // namespace Nuvrel::Graphics
