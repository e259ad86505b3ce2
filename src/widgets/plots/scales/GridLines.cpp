#include "widgets/plots/scales/GridLines.h"

#include "widgets/plots/AxisSteps.h"
#include "widgets/plots/PlotGeometry.h"

#include <algorithm>

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

/// Gathers the lines of one axis. All distances are in pixels.
class CGridLayout
{
public:
    explicit CGridLayout(int length) : length(length), lines(length, EGridLine::None) {}

    void Mark(double pixel, EGridLine line)
    {
        if (pixel >= 0 && pixel < length)
        {
            EGridLine& shown = lines[static_cast<std::size_t>(pixel)];
            shown = std::max(shown, line);
        }
    }

    void MarkSteps(const CAxisSteps& steps, int subdivisions)
    {
        // The first major line beyond each edge has subdivisions that show.
        const double reach = steps.spacing + roundingReach;
        steps.VisitAbove(-reach, length + reach,
                         [&](double major) { MarkInterval(RoundToPixel(major), -1, steps.spacing, subdivisions); });
        steps.VisitBelow(-reach, length + reach,
                         [&](double major) { MarkInterval(RoundToPixel(major), 1, steps.spacing, subdivisions); });
    }

    std::vector<EGridLine> TakeLines() { return std::move(lines); }

private:
    /// Nothing that lies further outside than this is rounded onto the axis.
    static constexpr double roundingReach = 2;

    /// A major line, and the subdivisions on the side of it that faces the origin: -1 for the lower side, else 1.
    void MarkInterval(double major, int side, double width, int subdivisions)
    {
        Mark(major, EGridLine::Major);
        if (subdivisions < 1)
            return;

        const double spacing = width / (subdivisions + 1.0);
        const double toNearEdge = side < 0 ? major - length : -major;
        const double furthest = std::min(toNearEdge + length + roundingReach, width - spacing / 2);
        const CAxisSteps offsets{.spacing = std::max(spacing, 1.0)};
        offsets.VisitAbove(toNearEdge - roundingReach, furthest,
                           [&](double offset) { Mark(major + side * RoundToPixel(offset), EGridLine::Subdivision); });
    }

    int length;
    std::vector<EGridLine> lines;
};

} // namespace

std::vector<EGridLine> LayOutGridLines(const Controls::IParamViewerConfig& axis, int length, int subdivisions)
{
    const double lastPixel = length - 1;
    const double origin = GetAxisOrigin(axis) * lastPixel;
    const double count = CountVisiblePositions(axis, length);

    CGridLayout layout(length);
    layout.Mark(RoundToPixel(origin), EGridLine::Origin);
    if (count > 1 && length > 1)
        layout.MarkSteps({origin, std::max(lastPixel / (count - 1), 1.0)}, subdivisions);
    return layout.TakeLines();
}

} // namespace Nuvrel::DataModel::GUIWidgets
