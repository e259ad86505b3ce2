#pragma once

#include "dsp/algorithms/FiltersCascade.h"

#include <vector>

namespace Nuvrel::Audio::DSP::Algorithm
{

/// The filters that split one channel at one frequency.
///
/// The low band is the input through both low-passes, and the high band is the all-passed input less the low band.
/// The two therefore add up to an all-pass, whatever the order.
struct CCrossoverPoint
{
    explicit CCrossoverPoint(int order) : lowPass(order), secondLowPass(order), allPass(order) {}

    void SetOrder(int order);

    /// Designs all three cascades for a cut-off in radians per sample.
    void DesignLowPass(double angle);

    void CopyCoefficients(const CCrossoverPoint& source);
    void Reset();

    TButterworthFilter<float> lowPass;
    TButterworthFilter<float> secondLowPass;
    TButterworthFilter<float> allPass;
};

/// All the filters that split one channel into bands and merge the bands again. Its owner designs and runs them.
struct CCrossoverBank
{
    /// The order is the highest that the cascades can take. At first all are in use, and silent.
    CCrossoverBank(int order, int bandCount);

    /// Uses only the cascades that so many bands need.
    void SetActiveBands(int bandCount);

    void Reset();

    /// One for each border between two bands.
    std::vector<CCrossoverPoint> points;
    int activePoints = 0;

    /// Extra cascade i gives the bands below point i + 1 the phase shift that those above it get from being split.
    std::vector<TButterworthFilter<float>> extraCascades;
    int activeExtraCascades = 0;
};

} // namespace Nuvrel::Audio::DSP::Algorithm
