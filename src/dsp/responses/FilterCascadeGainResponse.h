#pragma once

#include "dsp/algorithms/FiltersCascade.h"
#include "dsp/responses/SectionResponses.h"

#include <vector>

namespace Nuvrel::Audio::DSP::Algorithm
{

/// The linear gain of a whole cascade over the frequency in Hz: the product of its sections, and 1 without any.
class CFilterCascadeGainResponse final : public Math::TBaseFunction<CFilterCascadeGainResponse, Math::IFunction>
{
public:
    static constexpr const char* ClassId = "{72AD14F5-FAB4-49ca-ADF7-1D4E49DA19FF}";

    /// Takes the present design of a cascade. Sections that this adds have no sample rate yet.
    void SetDesign(const TFiltersCascade<float>& cascade);
    void SetSampleRate(double rate);

    double GetValue(double frequency) const override;
    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    std::vector<CBiquadGain> biquads;
    bool useOddStage = false;
    CMonoQuadGain oddFilter;
};

} // namespace Nuvrel::Audio::DSP::Algorithm
