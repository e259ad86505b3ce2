#pragma once

#include "graphics/surfaces/DrawSurface.h"
#include "widgets/plots/PlotGeometry.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Nuvrel::DataModel::GUIWidgets
{

/// A place on a plot in pixels, which may still be huge, infinite or NaN.
struct CPlotPoint
{
    double x = 0;
    double y = 0;
};

/// Collects the points of a graph, and hands them to a surface in as few calls as it can.
///
/// The points come from audio. One that is NaN is left out and breaks the line; the others are kept within what any
/// surface can draw. `Point` is C2DPoint for whole pixels, or C2DFloatPoint for anti-aliased drawing.
template <class Point>
class TPlotPath
{
public:
    static constexpr bool antiAliased = std::is_same_v<Point, Core::C2DFloatPoint>;

    /// A path for one draw of a plot of the size.
    TPlotPath(const Core::C2DSize& plotSize, int expectedPoints) : size(plotSize) { points.reserve(expectedPoints); }

    const Core::C2DSize& GetSize() const { return size; }

    /// Rounds a coordinate, unless the path is anti-aliased.
    static double Snap(double coordinate) { return antiAliased ? coordinate : RoundToPixel(coordinate); }

    /// The coordinate of a position that runs from 0 to 1 rightwards, or upwards.
    double GetColumn(double position) const { return Snap(position * (size.width - 1)); }
    double GetRow(double position) const { return size.height - 1 - Snap(position * (size.height - 1)); }

    void Add(const CPlotPoint& point)
    {
        AddAll(1, [&point](int) { return point; });
    }

    /// Add of each point that `pointAt` gives for an index from 0 up to `count`, for far less than a call apiece.
    template <class PointAt>
    void AddAll(int count, PointAt pointAt)
    {
        // A copy of the column that the compiler can keep in registers, as no stored point can alias it.
        CColumn current = column;
        for (int index = 0; index < count; ++index)
        {
            const CPlotPoint point = pointAt(index);
            if (!IsDefined(point))
            {
                column = current;
                Break();
                current = column;
                continue;
            }

            // Coordinates rather than a point, which the compiler would assemble in memory and read back at once.
            const Coordinate x = Limit(point.x);
            const Coordinate y = Limit(point.y);
            points.emplace_back(x, y);
            if constexpr (!antiAliased)
            {
                if (current.count > 0 && x == current.first.x)
                    current.Add(y);
                else
                    current = StartColumn(current, {x, y});
            }
        }
        column = current;
    }

    /// As Add of the points of one column, of which none is NaN, given by the first and the last of them and the
    /// least and the greatest of their y coordinates. Only lines show them, not dots.
    void AddColumn(double x, double firstY, double leastY, double greatestY, double lastY, int count)
        requires(!antiAliased)
    {
        const Coordinate limitedX = Limit(x);
        if (column.count == 0 || limitedX != column.first.x)
            column = StartColumn(column, {limitedX, Limit(firstY)});
        else
            column.Add(Limit(firstY));
        column.lowest = std::min(column.lowest, Limit(leastY));
        column.highest = std::max(column.highest, Limit(greatestY));
        column.last.y = Limit(lastY);
        column.count += count - 1;
    }

    /// The ends of a line that stands alone, as AddBar keeps them, or nothing for one that it leaves out.
    static std::optional<std::array<Point, 2>> GetBarEnds(const CPlotPoint& base, const CPlotPoint& tip)
    {
        if (!IsDefined(base) || !IsDefined(tip) || Limit(base) == Limit(tip))
            return std::nullopt;
        return std::array{Limit(base), Limit(tip)};
    }

    /// Adds a line that stands alone, unless it has no length. All of them go to the surface in one call.
    void AddBar(const CPlotPoint& base, const CPlotPoint& tip)
    {
        if (const auto ends = GetBarEnds(base, tip))
            bars.insert(bars.end(), ends->begin(), ends->end());
    }

    void DrawLines(Graphics::IDrawSurface& surface)
    {
        if constexpr (antiAliased)
        {
            if (points.size() >= 2)
                surface.DrawPolyline(std::span<const Point>(points));
        }
        else
        {
            EndLine();
            const std::span<const Point> all(folded);
            std::size_t start = 0;
            for (const std::size_t end : lineEnds)
            {
                surface.DrawLines(all.subspan(start, end - start));
                start = end;
            }
        }
        if (!bars.empty())
            surface.DrawLines(std::span<const Point>(bars));
    }

    void DrawDots(Graphics::IDrawSurface& surface) const { surface.DrawPoints(std::span<const Point>(points)); }

private:
    using Coordinate = decltype(Point::x);

    /// The points of the column that is being folded.
    struct CColumn
    {
        Point first;
        Point last;
        Coordinate lowest = 0;
        Coordinate highest = 0;
        int count = 0;

        void Add(Coordinate y)
        {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
            last.y = y;
            ++count;
        }
    };

    static constexpr double maxCoordinate = 16000;

    static bool IsDefined(const CPlotPoint& point) { return !std::isnan(point.x) && !std::isnan(point.y); }

    static Coordinate Limit(double coordinate)
    {
        return static_cast<Coordinate>(std::clamp(coordinate, -maxCoordinate, maxCoordinate));
    }

    static Point Limit(const CPlotPoint& point) { return {Limit(point.x), Limit(point.y)}; }

    /// Whole-pixel points on one column are drawn alike by the line through them all and by the line from the lowest
    /// of them to the highest, to which come the lines that join the columns, from the last point of one to the first
    /// of the next. A waveform with many samples to a pixel so sets every pixel of every sample once, as pairs of ends
    /// for DrawLines, and spares the surface most of its work. Whole-pixel lines are solid colour, so that the order
    /// in which pixels are set does not matter. A line of a single point draws nothing, as a polyline of one would.
    ///
    /// The points are folded as they come, so that a point in the same column as the last costs a comparison or two.
    /// The rest is kept out of line, where it does not weigh on the loop that adds the points.
    [[gnu::noinline]] CColumn StartColumn(CColumn previous, Point point)
    {
        if (previous.count > 0)
        {
            EndColumn(previous);
            AddFolded(previous.last, point);
        }
        return {.first = point, .last = point, .lowest = point.y, .highest = point.y, .count = 1};
    }

    void EndColumn(const CColumn& ended)
    {
        if (ended.count > 1)
            AddFolded({ended.first.x, ended.lowest}, {ended.first.x, ended.highest});
    }

    /// One pair of ends, for less than an insertion of a list of two.
    void AddFolded(Point start, Point end)
    {
        folded.push_back(start);
        folded.push_back(end);
    }

    /// Ends the polyline that the last points belong to; each goes to the surface in a call of its own.
    void EndLine()
    {
        EndColumn(column);
        column = {};
        if (folded.size() > (lineEnds.empty() ? 0 : lineEnds.back()))
            lineEnds.push_back(folded.size());
    }

    void Break()
    {
        // A surface skips the lines to and from a point that is not finite, which saves a call for each break.
        if constexpr (antiAliased)
            points.emplace_back(std::numeric_limits<float>::quiet_NaN(), 0.0f);
        else
            EndLine();
    }

    Core::C2DSize size;
    std::vector<Point> points;
    std::vector<Point> bars;           ///< The ends of each bar, in pairs.
    std::vector<Point> folded;         ///< The whole-pixel polylines, folded into pairs of ends.
    std::vector<std::size_t> lineEnds; ///< Where each of those polylines ends in `folded`.
    CColumn column;
};

} // namespace Nuvrel::DataModel::GUIWidgets
