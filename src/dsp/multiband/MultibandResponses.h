#pragma once

#include "dsp/algorithms/CrossoverBank.h"
#include "dsp/responses/FilterCascadeGainResponse.h"
#include "math/functions/FunctionsOperation.h"

namespace Nuvrel::Audio::DSP
{

/// The curves that are 1, and 0, at every frequency. They live as long as the process.
const Math::IFunction& GetUnitResponse();
const Math::IFunction& GetZeroResponse();

/// The linear gain of each band of a crossover bank over the frequency, for display.
///
/// A band is what its lower crossover leaves times what its upper crossover passes; the others are not counted.
/// The functions refer to each other, so the object cannot be copied; a clone of one of them stands alone.
class CMultibandResponses
{
public:
    CMultibandResponses() = default;
    CMultibandResponses(const CMultibandResponses&) = delete;
    CMultibandResponses& operator=(const CMultibandResponses&) = delete;

    /// Follows the present design. For banks of one size, the functions stay at their addresses.
    void Build(const Algorithm::CCrossoverBank& bank, double sampleRate);

    /// Null for a band that the bank does not have, and meaningless for one that it does not use.
    const Math::IFunction* GetBandResponse(int band) const;

private:
    using CProduct = Math::TFunctionsOperation<Math::FunctionsLibrary::Product>;

    struct CPoint
    {
        Algorithm::CFilterCascadeGainResponse gain;
        CProduct low{2};
        Math::TFunctionsOperation<Math::FunctionsLibrary::Difference> high{2};
    };

    std::vector<CPoint> points;
    std::vector<CProduct> bands;
};

} // namespace Nuvrel::Audio::DSP
