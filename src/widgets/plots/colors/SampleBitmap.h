#pragma once

#include "graphics/images/DIBBitmap.h"
#include "widgets/controls/ParamViewerConfig.h"

#include <functional>

namespace Nuvrel::DataModel::GUIWidgets
{

/// The most colours that are worked out along one axis, whatever a skin asks for.
inline constexpr int maxColorSamples = 4096;

/// One sample for each step of an axis that is in view, or `continuousCount`; from 0 to `maxColorSamples`.
int CountColorSamples(const Controls::IParamViewerConfig& axis, int continuousCount);

/// A picture with one pixel for each sample, which is stretched over a plot. It only ever grows.
class CSampleBitmap
{
public:
    /// The colour at two positions from 0 to 1, which run rightwards and upwards.
    using Sampler = std::function<Graphics::CRGBColor(double x, double y)>;

    /// Makes room for this many samples, within `maxColorSamples`. Growing clears the picture.
    void Reserve(const Core::C2DSize& samples);

    /// Takes samples from edge to edge. Where there is only one across, it is taken at 0.
    void Fill(const Core::C2DSize& samples, const Sampler& sampler);

    void StretchOver(Graphics::IDrawSurface& surface, const Core::C2DSize& samples,
                     const Core::C2DRectangle& destination) const;

private:
    Graphics::CDIBBitmap bitmap;
};

} // namespace Nuvrel::DataModel::GUIWidgets
