#include "widgets/plots/curves/PlotPath.h"
#include "support/graphics/Canvas.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <vector>

namespace Nuvrel::DataModel::GUIWidgets
{
namespace
{

using namespace Testing;

TEST(PlotPath, AWholePixelLineSetsThePixelsOfTheLineThroughAllItsPoints)
{
    // Noise with up to a dozen samples to a column, some columns of one sample, breaks between columns and within one,
    // and a line of one point.
    const Core::C2DSize size(60, 40);
    std::mt19937 random(3);
    std::vector<CPlotPoint> points;
    for (double x = 0; x < 30; x += 1.0 / (1 + random() % 12))
        points.push_back({std::floor(x), static_cast<double>(random() % 50) - 5});
    points.insert(points.begin() + 40, {std::numeric_limits<double>::quiet_NaN(), 0}); // Within a column.
    for (int x = 30; x < 45; ++x)
        points.push_back({static_cast<double>(x), static_cast<double>(random() % 40)});
    points.push_back({std::numeric_limits<double>::quiet_NaN(), 0});
    points.push_back({50, 10});
    points.push_back({std::numeric_limits<double>::quiet_NaN(), 0});
    for (int y = 0; y < 40; y += 7)
        points.push_back({55, static_cast<double>(y)});

    CCanvas folded(size);
    folded->SetColor({255, 0, 0});
    TPlotPath<Core::C2DPoint> path(size, static_cast<int>(points.size()));
    for (const CPlotPoint& point : points)
        path.Add(point);
    path.DrawLines(*folded);

    // The same lines, one polyline for each stretch between the breaks.
    CCanvas plain(size);
    plain->SetColor({255, 0, 0});
    std::vector<Core::C2DPoint> line;
    for (std::size_t index = 0; index <= points.size(); ++index)
    {
        if (index < points.size() && !std::isnan(points[index].x))
        {
            line.emplace_back(static_cast<int>(points[index].x), static_cast<int>(points[index].y));
            continue;
        }
        plain->DrawPolyline(std::span<const Core::C2DPoint>(line));
        line.clear();
    }

    EXPECT_EQ(folded.GetPicture(), plain.GetPicture());
    EXPECT_EQ(plain.GetPicture().FindColor(0xFFFF0000).x, 0);
}

} // namespace
} // namespace Nuvrel::DataModel::GUIWidgets
