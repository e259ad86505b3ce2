/*
 * Sets up and clears the filters of a channel's band split: a point hands each order, design and
 * reset to its three cascades, while the bank sizes its lists once and then changes only how many
 * are in use.
 */
#include "dsp/algorithms/CrossoverBank.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP::Algorithm
{

void CCrossoverPoint::SetOrder(int order)
{
    lowPass.SetOrder(order);
    secondLowPass.SetOrder(order);
    allPass.SetOrder(order);
}

void CCrossoverPoint::DesignLowPass(double angle)
{
    // Must come first, since the other two cascades derive their coefficients from it.
    lowPass.DesignLowPass(angle);
    secondLowPass.CopyCoefficients(lowPass);
    allPass.DesignAllPassFrom(lowPass);
}

void CCrossoverPoint::CopyCoefficients(const CCrossoverPoint& source)
{
    lowPass.CopyCoefficients(source.lowPass);
    secondLowPass.CopyCoefficients(source.secondLowPass);
    allPass.CopyCoefficients(source.allPass);
}

void CCrossoverPoint::Reset()
{
    lowPass.Reset();
    secondLowPass.Reset();
    allPass.Reset();
}

CCrossoverBank::CCrossoverBank(int order, int bandCount)
    : points(std::max(bandCount - 1, 0), CCrossoverPoint(order)),
      extraCascades(std::max(bandCount - 2, 0), TButterworthFilter<float>(order))
{
    SetActiveBands(bandCount);
}

void CCrossoverBank::SetActiveBands(int bandCount)
{
    // Room for 4 bands means 3 points and 2 extra cascades; 3 bands then use 2 and 1, and 9 bands
    // still 3 and 2.
    activePoints = std::clamp(bandCount - 1, 0, static_cast<int>(points.size()));
    activeExtraCascades = std::max(activePoints - 1, 0);
}

void CCrossoverBank::Reset()
{
    // Includes the points that are not in use.
    for (CCrossoverPoint& point : points)
        point.Reset();
    for (auto& cascade : extraCascades)
        cascade.Reset();
}

} // namespace Nuvrel::Audio::DSP::Algorithm
