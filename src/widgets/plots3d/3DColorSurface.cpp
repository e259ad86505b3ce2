/*
 * Samples a surface on a grid of x and y positions and joins neighbouring samples into
 * quadrilaterals. DrawContent takes the positions of both axes from the viewer's configurations,
 * stops if either list is empty, and sets the polygon mode around DrawMesh. DrawMesh walks through
 * the x positions and holds just two columns of vertices at a time.
 */
#include "widgets/plots3d/3DColorSurface.h"

#include "widgets/plots3d/Primitives.h"

#include <array>

namespace Nuvrel::DataModel::GUIWidgets
{

namespace
{

constexpr int continuousAxisSamples = 128;

struct CMeshVertex
{
    C3DPoint point;
    Controls::CRGBComponents color;
};

/// From the start of the range: the steps of the whole axis, or one unit of a continuous one. None for a single step.
std::vector<double> GetSamplePositions(const Controls::IParamViewerConfig& axis)
{
    const int steps = axis.GetEffectivePositionsCount();
    const int wanted = steps == Controls::continuousPositions ? continuousAxisSamples : steps;
    if (wanted < 2)
        return {};

    const double visible = axis.GetVisiblePositionsCount();
    // Stretches the samples over the whole axis when it is zoomed: with 101 steps of which 11 are
    // in view, the span is 100 / 10 = 10, and the samples lie 0.1 apart.
    const double span = visible > 1 ? (wanted - 1) / (visible - 1) : 1;
    const double start = axis.GetRangeStartPosition(false);
    // Beyond the limit the samples are spread wider over the same span, not cut off. The count is
    // at least 2 here, so the division by count - 1 is sound.
    const int count = std::min(wanted, max3DAxisPositions);

    std::vector<double> positions(count);
    for (int index = 0; index < count; ++index)
        positions[index] = start + span * index / (count - 1);
    return positions;
}

GLenum GetPolygonMode(E3DDrawStyle style)
{
    if (style == E3DDrawStyle::Points)
        return GL_POINT;
    return style == E3DDrawStyle::Wireframe ? GL_LINE : GL_FILL;
}

} // namespace

C3DColorSurface::C3DColorSurface(const Objects::IConstCaptureSurface& surface) : viewer(surface)
{
    Watch(viewer.GetChangedEventProvider());
}

void C3DColorSurface::DrawContent()
{
    const std::vector<double> xs = GetSamplePositions(viewer.GetXConfig());
    const std::vector<double> ys = GetSamplePositions(viewer.GetYConfig());
    if (xs.empty() || ys.empty())
        return;

    // The other objects of the scene count on filled polygons.
    glPolygonMode(GL_FRONT_AND_BACK, GetPolygonMode(drawStyle));
    DrawMesh(xs, ys);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void C3DColorSurface::DrawMesh(const std::vector<double>& xs, const std::vector<double>& ys) const
{
    Controls::CHSVColorRamp ramp;
    ramp.SetStartColor(lowColor);
    ramp.SetEndColor(highColor);

    std::vector<CMeshVertex> left;
    std::vector<CMeshVertex> right;
    const CScopedPrimitives quads(GL_QUADS);
    for (const double x : xs)
    {
        // The finished column becomes the left one, and its predecessor's storage is reused. At
        // the first x the left column is empty, so quadrilaterals start with the second.
        left.swap(right);
        right.clear();
        for (const double y : ys)
        {
            const double z = viewer.GetNormalizedValue(x, y, false);
            right.push_back({{x, y, z}, ramp.GetColorComponents(z)});
        }

        for (std::size_t row = 1; row < left.size(); ++row)
        {
            // The corners go round the edge, as GL_QUADS expects; in crossed order the shape would
            // fold over itself.
            const std::array corners{left[row - 1], right[row - 1], right[row], left[row]};
            // The test comes before the first vertex, because a partly added quadrilateral would
            // shift the corners of all that follow.
            if (!std::ranges::all_of(corners, IsDrawable, &CMeshVertex::point))
                continue;

            for (const CMeshVertex& corner : corners)
            {
                UseColor(corner.color);
                quads.AddVertex(corner.point);
            }
        }
    }
}

} // namespace Nuvrel::DataModel::GUIWidgets
