/*
 * Lays out the line positions of three axes and draws lines through them. DrawContent needs all
 * three layouts before it draws, since the lines that cross one axis extend over the ranges of the
 * other two. DrawLinesAcross then runs once for each axis and reads the shared layouts.
 */
#include "widgets/plots3d/3DGrid.h"

#include "widgets/plots/AxisSteps.h"
#include "widgets/plots3d/Primitives.h"

#include <optional>

namespace Nuvrel::DataModel::GUIWidgets
{

using namespace GUI::OpenGL;

namespace
{

// Eleven lines make ten intervals: if no more than one position is in view, the spacing is 1 / (11
// - 1) = 0.1.
constexpr int continuousAxisLines = 11;

/// The positions of one axis.
struct CGridAxis
{
    double start = 0;
    double end = 0;
    double origin = 0;
    std::vector<double> lines;
};

/// The origin first, then upwards from it, then downwards.
std::vector<double> GetLinePositions(const CAxisSteps& steps, double start, double end)
{
    // A quarter of a step keeps the lines at the ends from being lost to rounding.
    const double low = start - steps.spacing / 4;
    const double high = end + steps.spacing / 4;

    std::vector<double> positions;
    if (steps.origin < high)
        positions.push_back(steps.origin);
    const auto add = [&positions](double position) { positions.push_back(position); };
    steps.VisitAbove(steps.origin, high, add);
    steps.VisitBelow(low, steps.origin, add);
    return positions;
}

/// Nothing for an axis with a single step, or without finite ends.
std::optional<CGridAxis> LayOutAxis(const Controls::IParamViewerConfig& config)
{
    const int steps = config.GetEffectivePositionsCount();
    const int count = steps == Controls::continuousPositions ? continuousAxisLines : steps;
    CGridAxis axis{.start = config.GetRangeStartPosition(false),
                   .end = config.GetRangeEndPosition(false),
                   .origin = GetAxisOrigin(config),
                   .lines = {}};
    // The difference tests both ends at once: it is infinite or NaN as soon as one of them is.
    if (count < 2 || !std::isfinite(axis.end - axis.start))
        return std::nullopt;

    const double visible = config.GetVisiblePositionsCount();
    // The positions in view share one unit, so 11 of them lie 1 / 10 = 0.1 apart. Otherwise the
    // whole count is used, which is at least 2 here, so the divisor stays above zero.
    const double spacing = 1 / ((visible > 1 ? visible : count) - 1);
    const double span = std::max(axis.end, axis.origin) - std::min(axis.start, axis.origin);
    // Limits the work on a fine axis. With a span of 1 and 5001 positions in view, the spacing of
    // 0.0002 is widened to 1 / 1023; such lines are still counted from the origin but need not
    // fall on real steps.
    const double closestSpacing = span / (max3DAxisPositions - 1);
    axis.lines = GetLinePositions({axis.origin, std::max(spacing, closestSpacing)}, axis.start, axis.end);
    return axis;
}

/// Through each step of one axis, a line along each of the other two.
void DrawLinesAcross(EAxis stepped, const T3DVector<CGridAxis>& axes)
{
    const CScopedPrimitives lines(GL_LINES);
    // Only the stepped coordinate moves away from the origins, which keeps the lines on the planes
    // through them.
    C3DPoint crossing{axes.x.origin, axes.y.origin, axes.z.origin};
    for (const double position : axes[stepped].lines)
    {
        crossing[stepped] = position;
        for (const EAxis along : allAxes)
        {
            if (along == stepped)
                continue;

            // With x stepped at 0.2 and y as the direction, the line runs from (0.2, y start, z
            // origin) to (0.2, y end, z origin).
            C3DPoint from = crossing;
            C3DPoint to = crossing;
            from[along] = axes[along].start;
            to[along] = axes[along].end;
            lines.Add({from, to});
        }
    }
}

} // namespace

C3DGrid::C3DGrid(const Objects::IConstParamInfo& xInfo, const Objects::IConstParamInfo& yInfo,
                 const Objects::IConstParamInfo& zInfo)
    : xConfig(xInfo), yConfig(yInfo), zConfig(zInfo)
{
    for (const Controls::CParamViewerConfig* const config : {&xConfig, &yConfig, &zConfig})
        Watch(config->GetChangedEventProvider());
}

void C3DGrid::DrawContent()
{
    const std::optional<CGridAxis> x = LayOutAxis(xConfig);
    const std::optional<CGridAxis> y = LayOutAxis(yConfig);
    const std::optional<CGridAxis> z = LayOutAxis(zConfig);
    if (!x || !y || !z)
        return;

    const T3DVector<CGridAxis> axes{*x, *y, *z};
    UseColor(color);
    for (const EAxis stepped : allAxes)
        DrawLinesAcross(stepped, axes);
}

} // namespace Nuvrel::DataModel::GUIWidgets
