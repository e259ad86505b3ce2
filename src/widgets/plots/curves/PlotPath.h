#pragma once

#include "graphics/surfaces/DrawSurface.h"
#include "widgets/plots/PlotGeometry.h"

#include <algorithm>
#include <limits>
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

    TPlotPath() = default;
    TPlotPath(const Core::C2DSize& plotSize, int expectedPoints) { Restart(plotSize, expectedPoints); }

    /// Empties the path for another plot, and keeps the memory that it has, which a path that is drawn at every frame
    /// then needs only once.
    void Restart(const Core::C2DSize& plotSize, int expectedPoints)
    {
        size = plotSize;
        points.clear();
        breaks.clear();
        bars.clear();
        points.reserve(expectedPoints);
    }

    /// Rounds a coordinate, unless the path is anti-aliased.
    static double Snap(double coordinate) { return antiAliased ? coordinate : RoundToPixel(coordinate); }

    /// The coordinate of a position that runs from 0 to 1 rightwards, or upwards.
    double GetColumn(double position) const { return Snap(position * (size.width - 1)); }
    double GetRow(double position) const { return size.height - 1 - Snap(position * (size.height - 1)); }

    void Add(const CPlotPoint& point)
    {
        if (IsDefined(point))
            points.push_back(Limit(point));
        else
            Break();
    }

    /// Adds a line that stands alone, unless it has no length. All of them go to the surface in one call.
    void AddBar(const CPlotPoint& base, const CPlotPoint& tip)
    {
        if (!IsDefined(base) || !IsDefined(tip) || Limit(base) == Limit(tip))
            return;

        bars.push_back(Limit(base));
        bars.push_back(Limit(tip));
    }

    void DrawLines(Graphics::IDrawSurface& surface)
    {
        const std::span<const Point> all(points);
        const auto draw = [&](std::span<const Point> line) {
            if (line.size() < 2)
                return;
            if constexpr (antiAliased)
            {
                surface.DrawPolyline(line);
            }
            else
            {
                FoldColumns(line, folded);
                surface.DrawLines(std::span<const Point>(folded));
            }
        };
        std::size_t start = 0;
        for (const std::size_t end : breaks)
        {
            draw(all.subspan(start, end - start));
            start = end;
        }
        draw(all.subspan(start));
        if (!bars.empty())
            surface.DrawLines(std::span<const Point>(bars));
    }

    void DrawDots(Graphics::IDrawSurface& surface) const { surface.DrawPoints(std::span<const Point>(points)); }

private:
    using Coordinate = decltype(Point::x);

    static constexpr double maxCoordinate = 16000;

    static bool IsDefined(const CPlotPoint& point) { return !std::isnan(point.x) && !std::isnan(point.y); }

    static Point Limit(const CPlotPoint& point)
    {
        return {static_cast<Coordinate>(std::clamp(point.x, -maxCoordinate, maxCoordinate)),
                static_cast<Coordinate>(std::clamp(point.y, -maxCoordinate, maxCoordinate))};
    }

    /// Whole-pixel points on one column are drawn alike by the line through them all and by the line from the lowest
    /// of them to the highest, to which come the lines that join the columns, from the last point of one to the first
    /// of the next. A waveform with many samples to a pixel so sets every pixel of every sample once, as pairs of ends
    /// for DrawLines, and spares the surface most of its work. Whole-pixel lines are solid colour, so that the order
    /// in which pixels are set does not matter. A line of a single point draws nothing, as a polyline of one would.
    static void FoldColumns(std::span<const Point> line, std::vector<Point>& folded)
    {
        folded.clear();
        for (std::size_t start = 0; start < line.size();)
        {
            std::size_t end = start + 1;
            auto lowest = line[start].y;
            auto highest = lowest;
            for (; end < line.size() && line[end].x == line[start].x; ++end)
            {
                lowest = std::min(lowest, line[end].y);
                highest = std::max(highest, line[end].y);
            }
            if (start > 0)
                folded.insert(folded.end(), {line[start - 1], line[start]});
            if (end - start > 1)
                folded.insert(folded.end(), {{line[start].x, lowest}, {line[start].x, highest}});
            start = end;
        }
    }

    void Break()
    {
        // A surface skips the lines to and from a point that is not finite, which saves a call for each break.
        if constexpr (antiAliased)
            points.emplace_back(std::numeric_limits<float>::quiet_NaN(), 0.0f);
        else if (breaks.empty() || breaks.back() != points.size())
            breaks.push_back(points.size());
    }

    Core::C2DSize size;
    std::vector<Point> points;
    std::vector<std::size_t> breaks; ///< Where each further polyline starts.
    std::vector<Point> bars;         ///< The ends of each bar, in pairs.
    std::vector<Point> folded;       ///< One polyline at a time, on its way to the surface.
};

} // namespace Nuvrel::DataModel::GUIWidgets
