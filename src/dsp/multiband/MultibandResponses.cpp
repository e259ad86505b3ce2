/*
 * Links the gain curves of a crossover bank into one product per band, which refers to the
 * functions in `points` and so depends on these staying in place.
 */
#include "dsp/multiband/MultibandResponses.h"

#include "math/functions/ConstantFunction.h"

namespace Nuvrel::Audio::DSP
{

const Math::IFunction& GetUnitResponse()
{
    static const Math::CConstantFunction unit(1);
    return unit;
}

const Math::IFunction& GetZeroResponse()
{
    static const Math::CConstantFunction zero(0);
    return zero;
}

void CMultibandResponses::Build(const Algorithm::CCrossoverBank& bank, double sampleRate)
{
    points.resize(bank.points.size());
    for (int index = 0; index < bank.activePoints; ++index)
    {
        auto& [gain, low, high] = points[index];
        gain.SetDesign(bank.points[index].lowPass);
        gain.SetSampleRate(sampleRate);
        // Both factors are the same gain, so `low` is its square: a gain of 0.5 gives 0.25, and
        // `high`, which is 1 minus `low`, gives 0.75.
        low.SetFunction(0, gain);
        low.SetFunction(1, gain);
        high.SetFunction(0, GetUnitResponse());
        high.SetFunction(1, low);
    }

    bands.resize(points.size() + 1);
    // There is one band more than points in use. The outermost edges have no crossover, so unit
    // gain takes its place.
    for (int band = 0; band <= bank.activePoints; ++band)
    {
        bands[band].SetCount(2);
        bands[band].SetFunction(0, band > 0 ? points[band - 1].high : GetUnitResponse());
        bands[band].SetFunction(1, band < bank.activePoints ? points[band].low : GetUnitResponse());
    }
}

const Math::IFunction* CMultibandResponses::GetBandResponse(int band) const
{
    return band >= 0 && band < std::ssize(bands) ? &bands[band] : nullptr;
}

} // namespace Nuvrel::Audio::DSP
