#include "widgets/plots/curves/CurveGraphics.h"

#include "foundation/numeric/Saturate.h"
#include "math/Pairwise.h"
#include "widgets/plots/curves/PlotPath.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace Nuvrel::DataModel::GUIWidgets
{

using namespace Graphics;

namespace
{

/// How near to the line a click must be, in pixels.
constexpr int hitDistance = 2;

/// Less than this, in pixels, is the rounding error of a position.
constexpr double positionTolerance = 1e-6;

/// Where a curve is sampled along its x axis: at `count` positions from `start`, which are `step` pixels apart.
///
/// The positions of a stepped axis that lie next to the view, outside it, are counted in: a line to them runs on to
/// the edge, where the clip cuts it. The bars leave them out.
struct CSampling
{
    int length = 0; ///< Of the axis, in pixels.
    int count = 0;
    double start = 0;
    double step = 0;
    bool beforeView = false; ///< Whether the first position lies outside the view.
    bool afterView = false;  ///< The same for the last.
    bool stepped = false;    ///< Whether the positions are those of a stepped axis, beyond whose ends there are none.
    bool onSteps = false;    ///< Whether each position lies on a step of the axis, which the axis then snaps it to.

    double GetDistance(int index) const { return start + index * step; }
};

CSampling SpreadOver(int length, int count)
{
    const int limited = std::min(count, maxCurvePositions);
    return {.length = length, .count = limited, .step = (length - 1.0) / (limited - 1)};
}

/// Each step of a stepped axis where the axis puts it. Where the view holds a fraction of a step more than a whole
/// number of them, the steps do not fall on both edges, and the distance between them is not the length over a whole
/// number. A view that holds more steps than a picture may sample is spread over evenly instead.
std::optional<CSampling> PlaceSteps(const Controls::IParamViewerConfig& axis, int length)
{
    const int steps = axis.GetEffectivePositionsCount() - 1;
    const double stepsInView = axis.GetVisiblePositionsCount() - 1;
    if (steps < 1 || !(stepsInView > 0))
        return std::nullopt;
    if (stepsInView + 1 >= maxCurvePositions)
    {
        CSampling spread = SpreadOver(length, maxCurvePositions);
        spread.stepped = true;
        return spread;
    }

    // The axis puts step k at the position k / steps, zoomed about the offset.
    const double lastPixel = length - 1.0;
    const double step = lastPixel / stepsInView;
    const double zoom = axis.GetZoom();
    const double firstInView = (zoom - 1) * axis.GetOffset() * steps / zoom;
    const double tolerance = positionTolerance / step;
    int first = Core::SaturateToInt(std::ceil(firstInView - tolerance));
    int last = Core::SaturateToInt(std::floor(firstInView + stepsInView + tolerance));
    first = std::max(first, 0);
    last = std::min(last, steps);
    if (last < first)
        return std::nullopt;

    CSampling sampling{.length = length,
                       .count = last - first + 1,
                       .start = (first - firstInView) * step,
                       .step = step,
                       .stepped = true,
                       .onSteps = true};
    if (first > 0 && sampling.start > positionTolerance)
    {
        sampling.start -= step;
        ++sampling.count;
        sampling.beforeView = true;
    }
    if (last < steps && sampling.GetDistance(sampling.count - 1) < lastPixel - positionTolerance)
    {
        ++sampling.count;
        sampling.afterView = true;
    }
    return sampling.count > 1 ? std::optional(sampling) : std::nullopt;
}

/// Nothing if there is no graph to draw.
std::optional<CSampling> PlanSampling(const Controls::ICurveViewer& viewer, const C2DSize& size, float sampleRate)
{
    const int length = viewer.IsVertical() ? size.height : size.width;
    const Controls::IParamViewerConfig& axis = viewer.GetXConfig();
    if (axis.GetPositionsCount() != Controls::continuousPositions)
    {
        const bool drawable = size.width > 1 && size.height > 1;
        return drawable ? PlaceSteps(axis, length) : std::nullopt;
    }

    const int count = Core::SaturateToInt(static_cast<float>(length) * sampleRate + 0.5f);
    if (count < 2 || length < 2)
        return std::nullopt;
    return count > maxCurvePositions ? SpreadOver(length, count)
                                     : CSampling{.length = length, .count = count, .step = 1.0 / sampleRate};
}

/// Samples a curve and draws it once, in either orientation.
template <class Point>
class TCurveRenderer
{
public:
    using Path = TPlotPath<Point>;

    /// Everything that the renderer holds lives for one draw.
    TCurveRenderer(const Controls::ICurveViewer& viewer, const C2DSize& size, const CSampling& sampling)
        : viewer(viewer), vertical(viewer.IsVertical()), sampling(sampling), lastPixel(sampling.length - 1),
          inverseStep(1 / sampling.step), path(size, sampling.count + 1)
    {
    }

    void Draw(IDrawSurface& surface, CCurveGraphics::EGraphStyle style)
    {
        if (style == CCurveGraphics::EGraphStyle::Curve)
            AddPolyline();
        else
            AddBars();
        path.DrawLines(surface);
    }

    /// Calls `visit` with the base and the tip of each bar, in their order along the x axis.
    template <class Visit>
    void VisitBars(Visit visit)
    {
        PlaceBars();
        const double base = GetBarBase();
        for (std::size_t bar = 0; bar < distances.size(); ++bar)
        {
            const auto [barBase, tip] = GetBar(distances[bar], base, values[bar]);
            visit(barBase, tip);
        }
    }

    /// The value on the y axis that every bar rises from.
    double GetBarBase() const { return viewer.GetYConfig().GetDefaultPosition(false); }

    /// The base and the tip of a bar that stands at a distance along the x axis, as `VisitBars` gives them.
    std::array<CPlotPoint, 2> GetBar(float distance, double base, double value) const
    {
        return {Place(distance, base), Place(distance, value)};
    }

private:
    /// How many positions go through the axes and the curve together. The numbers of a chunk stay in the nearest
    /// cache of the processor from the first stage to the last, and a call for each stage costs little among them.
    static constexpr int chunkSize = 512;

    /// What the path keeps of the positions of a column: the first, the least, the greatest and the last.
    static constexpr int foldedEnds = 4;

    double GetValue(double abscissa) const { return viewer.GetNormalizedValue(abscissa, false); }

    /// The values at the abscissae that `values` holds, in place.
    void GetValues() { viewer.GetNormalizedValues(values, false); }

    /// The point of a position on the y axis, at a distance along the x axis.
    CPlotPoint Place(double distance, double value) const
    {
        const double along = Path::Snap(distance);
        return vertical ? CPlotPoint{path.GetColumn(value), along} : CPlotPoint{along, path.GetRow(value)};
    }

    void AddPolyline()
    {
        // On a plot of a single row an infinite value makes a NaN row, which only the points themselves tell.
        const bool byColumns = !vertical && path.GetSize().height > 1;
        // Where columns hold more positions than the four that the path keeps of each, a y axis that keeps or
        // reverses the order of values need map only those four.
        const bool folded =
            !Path::antiAliased && byColumns && sampling.step * foldedEnds < 1 && viewer.GetYConfig().IsMonotone();
        std::array<double, chunkSize> chunk;
        for (int first = 0; first < sampling.count; first += chunkSize)
        {
            const auto chunkValues = std::span(chunk).first(std::min(chunkSize, sampling.count - first));
            PlaceAbscissae(first, chunkValues);
            if constexpr (!Path::antiAliased)
            {
                if (folded)
                {
                    viewer.GetValues(chunkValues);
                    AddFoldedColumns(first, chunkValues);
                    continue;
                }
            }
            viewer.GetNormalizedValues(chunkValues, false);
            if constexpr (!Path::antiAliased)
            {
                if (byColumns)
                {
                    AddColumns(first, chunkValues);
                    continue;
                }
            }
            AddPoints(first, chunkValues);
        }
        AddEdge();
    }

    /// The abscissa of each position from `first` on, as GetDistance gives it over the last pixel, two at a time.
    ///
    /// A position that lies on a step of the axis is snapped to that step, half a step away from where it could be
    /// snapped to the next, so that a product by the reciprocal of the last pixel does for it what the quotient does,
    /// for much less: the axis then gives the same values to the last bit.
    void PlaceAbscissae(int first, std::span<double> abscissae) const
    {
        const double start = sampling.start;
        const double step = sampling.step;
        if (sampling.onSteps)
        {
            Math::GeneratePairwise(abscissae, first, [start, step, reciprocal = 1 / lastPixel](auto index) {
                return (start + index * step) * reciprocal;
            });
            return;
        }
        Math::GeneratePairwise(abscissae, first,
                               [start, step, end = lastPixel](auto index) { return (start + index * step) / end; });
    }

    /// The points of the positions from `first` on, whose values are given.
    void AddPoints(int first, std::span<const double> pointValues)
    {
        path.AddAll(static_cast<int>(pointValues.size()), [this, first, pointValues](int index) {
            return Place(sampling.GetDistance(first + index), pointValues[index]);
        });
    }

    /// A horizontal line of whole pixels takes the positions of each column together. The row of a value moves one
    /// way as the value grows, whatever the value, so the least and the greatest values of a column give the rows of
    /// its ends. A column with a NaN, which breaks the line, goes point by point.
    ///
    /// The positions from `first` on, whose values are given, may begin or end in the middle of a column; the path
    /// joins the parts of a column as it joins its points.
    void AddColumns(int first, std::span<const double> columnValues)
    {
        ForEachColumnPart(first, static_cast<int>(columnValues.size()), [&](int index, int size) {
            AddColumnPart(index, columnAlong, columnValues.subspan(index - first, size));
        });
    }

    /// AddColumns of the values of the curve itself, before a y axis that is monotone. The least and the greatest
    /// value of each part of a column then give its extreme rows too, so that the axis maps the four values that
    /// the path keeps of a part rather than all of them, for all the parts of the chunk in one call. A part with a
    /// NaN, before or after the axis, has all its values mapped and goes as in AddColumns.
    void AddFoldedColumns(int first, std::span<double> curveValues)
    {
        const Controls::IParamViewerConfig& yAxis = viewer.GetYConfig();
        struct CPart
        {
            int index;
            int size;
            double along;
            bool ordered; ///< Whether no value is NaN.
        };
        constexpr int maxParts = 64;
        std::array<CPart, maxParts> parts;
        std::array<double, maxParts * foldedEnds> ends; // The first, least, greatest and last value of each part.
        int count = 0;
        const auto addParts = [&] {
            yAxis.ValuesToPositions(std::span(ends).first(count * foldedEnds), false);
            for (int at = 0; at < count; ++at)
            {
                const CPart& part = parts[at];
                const std::span<double> values = curveValues.subspan(part.index - first, part.size);
                const std::span<const double, foldedEnds> mapped(&ends[at * foldedEnds], foldedEnds);
                if (part.ordered && std::ranges::none_of(mapped, [](double position) { return std::isnan(position); }))
                {
                    const auto [lowest, highest] = std::minmax(mapped[1], mapped[2]);
                    path.AddColumn(part.along, path.GetRow(mapped[0]), path.GetRow(highest), path.GetRow(lowest),
                                   path.GetRow(mapped[3]), part.size);
                    continue;
                }
                yAxis.ValuesToPositions(values, false);
                AddColumnPart(part.index, part.along, values);
            }
            count = 0;
        };
        ForEachColumnPart(first, static_cast<int>(curveValues.size()), [&](int index, int size) {
            const std::span<const double> values = curveValues.subspan(index - first, size);
            const Math::CExtremes extremes = Math::FindExtremes(values);
            parts[count] = {.index = index, .size = size, .along = columnAlong, .ordered = !extremes.unordered};
            const std::array<double, foldedEnds> kept = {values.front(), extremes.least, extremes.greatest,
                                                         values.back()};
            std::ranges::copy(extremes.unordered ? std::array<double, foldedEnds>{} : kept,
                              ends.begin() + count * foldedEnds);
            if (++count == maxParts)
                addParts();
        });
        addParts();
    }

    /// Calls `visit` with the first position and the size of each part of a column among the `size` positions from
    /// `first` on, with `columnAlong` set to the column's place along the x axis. The columns are followed in order.
    template <class Visit>
    void ForEachColumnPart(int first, int size, Visit visit)
    {
        const int end = first + size;
        for (int index = first; index < end;)
        {
            if (index >= columnEnd)
            {
                columnAlong = Path::Snap(sampling.GetDistance(index));
                columnEnd = FindColumnEnd(index, columnAlong);
            }
            const int partEnd = std::min(columnEnd, end);
            visit(index, partEnd - index);
            index = partEnd;
        }
    }

    /// The part of a column at `along` that holds the positions from `index` on, with their places on the y axis.
    void AddColumnPart(int index, double along, std::span<const double> part)
    {
        if (const Math::CExtremes extremes = Math::FindExtremes(part); extremes.unordered)
            AddPoints(index, part);
        else
            path.AddColumn(along, path.GetRow(part.front()), path.GetRow(extremes.greatest),
                           path.GetRow(extremes.least), path.GetRow(part.back()), static_cast<int>(part.size()));
    }

    /// The first position after `index` that lies on another column than `along`, or the count. The positions are a
    /// step apart, which tells where the next column begins, but only the rounding of each position decides it: the
    /// estimate, which is mostly right, needs only to spare the search.
    int FindColumnEnd(int index, double along) const
    {
        const double estimate = std::ceil((along + 0.5 - sampling.start) * inverseStep);
        int end = estimate > index + 1 ? static_cast<int>(std::min<double>(estimate, sampling.count)) : index + 1;
        while (end > index + 1 && Path::Snap(sampling.GetDistance(end - 1)) != along)
            --end;
        while (end < sampling.count && Path::Snap(sampling.GetDistance(end)) == along)
            ++end;
        return end;
    }

    void AddEdge()
    {
        // Positions that are more than a pixel apart can stop short of the edge.
        if (!sampling.stepped && sampling.GetDistance(sampling.count - 1) < lastPixel - positionTolerance)
            path.Add(Place(lastPixel, GetValue(1)));
    }

    void AddBars()
    {
        VisitBars([this](const CPlotPoint& base, const CPlotPoint& tip) { path.AddBar(base, tip); });
    }

    /// The distance of each bar along the x axis, and its value.
    void PlaceBars()
    {
        const int end = !sampling.stepped    ? maxCurvePositions
                        : sampling.afterView ? sampling.count - 1
                                             : sampling.count;
        // No distance is NaN, which so stands for none before the first.
        float previous = std::numeric_limits<float>::quiet_NaN();
        for (int index = sampling.beforeView ? 1 : 0; index < end && sampling.GetDistance(index) < sampling.length;
             ++index)
        {
            // A bar of whole pixels shows the value at its own column, so one for each column is enough.
            const auto distance = static_cast<float>(Path::Snap(sampling.GetDistance(index)));
            if (distance != previous)
                distances.push_back(distance);
            previous = distance;
        }

        // Apart from the loop above, the divisions go several at a time.
        values.resize(distances.size());
        std::ranges::transform(distances, values.begin(), [last = lastPixel](float distance) {
            return Path::antiAliased ? distance / static_cast<float>(last) : distance / last;
        });
        GetValues();
    }

    const Controls::ICurveViewer& viewer;
    bool vertical;
    CSampling sampling;
    double lastPixel;
    double inverseStep;
    Path path;
    std::vector<double> values;
    std::vector<float> distances; ///< Of the bars, along the axis.

    // The column that the last positions folded lie on, and the position after it.
    double columnAlong = 0;
    int columnEnd = 0;
};

} // namespace

CCurveGraphics::CCurveGraphics(const Controls::ICurveViewer& viewer)
    : CTraceGraphics(viewer.GetXConfig(), viewer.GetYConfig()), viewer(viewer)
{
    NotifyExtraPixelsOn(viewer.GetZoomChangedEventProvider());
    RedrawOn(viewer.GetChangedEventProvider());
}

CCurveGraphics::~CCurveGraphics() = default;

void CCurveGraphics::Draw(IDrawSurface& surface, const ISimple2DRegion* region)
{
    const std::optional<CSampling> sampling = PlanSampling(viewer, GetSize(), sampleRate);
    if (!sampling)
        return;

    DrawTrace(surface, region, EBackdrop::Transparent, [&](IDrawSurface& target) {
        if (IsAntiAlias())
            TCurveRenderer<C2DFloatPoint>(viewer, GetSize(), *sampling).Draw(target, graphStyle);
        else
            TCurveRenderer<C2DPoint>(viewer, GetSize(), *sampling).Draw(target, graphStyle);
    });
}

bool CCurveGraphics::HitTest(const C2DPoint& point)
{
    const C2DSize size = GetSize();
    const auto getRow = [&size](double position) { return RoundToPixel((1 - position) * (size.height - 1)); };

    const double row = getRow(viewer.GetNormalizedValue(point.x / (size.width - 1.0), false));
    if (graphStyle == EGraphStyle::Curve)
        return point.y >= row - hitDistance && point.y < row + hitDistance;

    const double base = getRow(viewer.GetYConfig().GetDefaultPosition(false));
    return point.y < base ? point.y >= row : point.y >= base && point.y <= row;
}

} // namespace Nuvrel::DataModel::GUIWidgets
