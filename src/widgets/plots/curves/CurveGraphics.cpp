#include "widgets/plots/curves/CurveGraphics.h"

#include "foundation/numeric/Saturate.h"
#include "widgets/plots/curves/PlotPath.h"

#include <optional>
#include <utility>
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

/// Where a curve is sampled along its x axis: at `count` positions from 0, which are `step` pixels apart.
struct CSampling
{
    int length = 0; ///< Of the axis, in pixels.
    int count = 0;
    double step = 0;
};

CSampling SpreadOver(int length, int count)
{
    const int limited = std::min(count, maxCurvePositions);
    return {length, limited, (length - 1.0) / (limited - 1)};
}

/// Nothing if there is no graph to draw.
std::optional<CSampling> PlanSampling(const Controls::ICurveViewer& viewer, const C2DSize& size, float sampleRate)
{
    const int length = viewer.IsVertical() ? size.height : size.width;
    const int steps = Core::SaturateToInt(viewer.GetXConfig().GetVisiblePositionsCount());
    if (steps != Controls::continuousPositions)
    {
        const bool drawable = steps > 1 && size.width > 1 && size.height > 1;
        return drawable ? std::optional(SpreadOver(length, steps)) : std::nullopt;
    }

    const int count = Core::SaturateToInt(static_cast<float>(length) * sampleRate + 0.5f);
    if (count < 2 || length < 2)
        return std::nullopt;
    return count > maxCurvePositions ? SpreadOver(length, count) : CSampling{length, count, 1.0 / sampleRate};
}

/// Samples a curve and draws it once, in either orientation.
template <class Point>
class TCurveRenderer
{
public:
    using Path = TPlotPath<Point>;

    /// The path and the values are those of an earlier draw, whose memory is used again.
    TCurveRenderer(const Controls::ICurveViewer& viewer, const C2DSize& size, const CSampling& sampling, Path& path,
                   std::vector<double>& values)
        : viewer(viewer), vertical(viewer.IsVertical()), sampling(sampling), lastPixel(sampling.length - 1), path(path),
          values(values)
    {
        path.Restart(size, sampling.count + 1);
        values.clear();
    }

    void Draw(IDrawSurface& surface, CCurveGraphics::EGraphStyle style)
    {
        if (style == CCurveGraphics::EGraphStyle::Curve)
            AddPolyline();
        else
            AddBars();
        path.DrawLines(surface);
    }

private:
    double GetValue(double abscissa) const { return viewer.GetNormalizedValue(abscissa, false); }

    /// The values at the abscissae that `values` holds, in place.
    void GetValues() const { viewer.GetNormalizedValues(values, false); }

    /// The point of a position on the y axis, at a distance along the x axis.
    CPlotPoint Place(double distance, double value) const
    {
        const double along = Path::Snap(distance);
        return vertical ? CPlotPoint{path.GetColumn(value), along} : CPlotPoint{along, path.GetRow(value)};
    }

    void AddPolyline()
    {
        for (int index = 0; index < sampling.count; ++index)
            values.push_back(index * sampling.step / lastPixel);
        GetValues();
        for (int index = 0; index < sampling.count; ++index)
            path.Add(Place(index * sampling.step, values[index]));

        // Positions that are more than a pixel apart can stop short of the edge.
        if ((sampling.count - 1) * sampling.step < lastPixel - positionTolerance)
            path.Add(Place(lastPixel, GetValue(1)));
    }

    void AddBars()
    {
        std::vector<float> distances;
        std::optional<float> previous;
        for (int index = 0; index < maxCurvePositions && index * sampling.step < sampling.length; ++index)
        {
            // A bar of whole pixels shows the value at its own column, so one for each column is enough.
            const auto distance = static_cast<float>(Path::Snap(index * sampling.step));
            if (std::exchange(previous, distance) == distance)
                continue;

            distances.push_back(distance);
            values.push_back(Path::antiAliased ? distance / static_cast<float>(lastPixel) : distance / lastPixel);
        }

        GetValues();
        const double base = viewer.GetYConfig().GetDefaultPosition(false);
        for (std::size_t bar = 0; bar < distances.size(); ++bar)
            path.AddBar(Place(distances[bar], base), Place(distances[bar], values[bar]));
    }

    const Controls::ICurveViewer& viewer;
    bool vertical;
    CSampling sampling;
    double lastPixel;
    Path& path;
    std::vector<double>& values;
};

} // namespace

struct CCurveGraphics::CScratch
{
    TPlotPath<C2DPoint> wholePath;
    TPlotPath<C2DFloatPoint> smoothPath;
    std::vector<double> values;
};

CCurveGraphics::CCurveGraphics(const Controls::ICurveViewer& viewer)
    : CTraceGraphics(viewer.GetXConfig(), viewer.GetYConfig()), viewer(viewer), scratch(std::make_unique<CScratch>())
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
            TCurveRenderer(viewer, GetSize(), *sampling, scratch->smoothPath, scratch->values).Draw(target, graphStyle);
        else
            TCurveRenderer(viewer, GetSize(), *sampling, scratch->wholePath, scratch->values).Draw(target, graphStyle);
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
