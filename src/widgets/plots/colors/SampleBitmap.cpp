/*
 * Keeps sampled colours in a bitmap that may be larger than the samples in use. Filling and
 * stretching both take the block that starts at the bitmap's origin, so they need the same sample
 * counts. Colours left outside that block are not drawn.
 */
#include "widgets/plots/colors/SampleBitmap.h"

#include "foundation/numeric/Saturate.h"
#include "widgets/plots/AxisSteps.h"

#include <algorithm>

namespace Nuvrel::DataModel::GUIWidgets
{

using namespace Graphics;

int CountColorSamples(const Controls::IParamViewerConfig& axis, int continuousCount)
{
    return std::clamp(Core::RoundToInt(CountVisiblePositions(axis, continuousCount)), 0, maxColorSamples);
}

void CSampleBitmap::Reserve(const C2DSize& samples)
{
    const C2DSize present = bitmap.GetSize();
    // With the present size as lower bound, a width of 300 stays when 100 is asked for, while 5000
    // gives 4096.
    bitmap.Resize({std::clamp(samples.width, present.width, maxColorSamples),
                   std::clamp(samples.height, present.height, maxColorSamples)});
}

void CSampleBitmap::Fill(const C2DSize& samples, const Sampler& sampler)
{
    Reserve(samples);
    const CDIB32View pixels(bitmap.GetHandle());
    if (!pixels.Contains(samples.width - 1, samples.height - 1))
        return;

    // At least 1, so that a single sample does not divide 0 by 0. Five columns lie at 0, 0.25,
    // 0.5, 0.75 and 1.
    const double lastColumn = std::max(samples.width - 1, 1);
    const double lastRow = std::max(samples.height - 1, 1);
    for (int row = 0; row < samples.height; ++row)
    {
        const auto line = pixels.GetRow(samples.height - 1 - row);
        for (int column = 0; column < samples.width; ++column)
            line[column] = CDIB32BGRIterator::Encode(sampler(column / lastColumn, row / lastRow));
    }
}

void CSampleBitmap::StretchOver(IDrawSurface& surface, const C2DSize& samples, const C2DRectangle& destination) const
{
    if (!samples.IsEmpty() && bitmap.GetHandle())
        surface.StretchBitmap(bitmap, {C2DPoint(), samples}, destination);
}

} // namespace Nuvrel::DataModel::GUIWidgets
