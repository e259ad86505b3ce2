#pragma once

#include "dsp/algorithms/FilterSections.h"
#include "math/BaseFunction.h"
#include "math/Function.h"

/// \file
/// The frequency responses of single filter sections, as curves over the frequency in Hz. All are 0 above half the
/// sample rate. Gains are linear. Phases are in turns, and take the feedback coefficients with the opposite sign.

namespace Nuvrel::Audio::DSP::Algorithm
{

/// The stored form of the responses of a biquad, which at first passes everything.
class CBiquadFrequencyResponse : public Math::IFunction
{
public:
    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    CBiquadCoefficients coefficients{.b0 = 1};
    double invSampleRate = 0;
};

class CBiquadGain final : public Math::TBaseFunction<CBiquadGain, CBiquadFrequencyResponse>
{
public:
    static constexpr const char* ClassId = "{F5A5C4CC-51D6-49ec-A269-A3B2B1E8037E}";

    double GetValue(double frequency) const override;
};

class CBiquadPhaseShift final : public Math::TBaseFunction<CBiquadPhaseShift, CBiquadFrequencyResponse>
{
public:
    static constexpr const char* ClassId = "{EAC674E4-4C25-46bd-8D83-F9BB83604BA7}";

    double GetValue(double frequency) const override;
};

/// The stored form of the responses of a first-order section, which at first passes nothing.
class CMonoQuadFrequencyResponse : public Math::IFunction
{
public:
    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    CFirstOrderCoefficients coefficients;
    double invSampleRate = 0;
};

class CMonoQuadGain final : public Math::TBaseFunction<CMonoQuadGain, CMonoQuadFrequencyResponse>
{
public:
    static constexpr const char* ClassId = "{6B11EF2E-A2FC-461f-8775-5CAA554B2F35}";

    double GetValue(double frequency) const override;
};

class CMonoQuadPhaseShift final : public Math::TBaseFunction<CMonoQuadPhaseShift, CMonoQuadFrequencyResponse>
{
public:
    static constexpr const char* ClassId = "{48B0C70A-D795-4688-B588-A030C7283963}";

    double GetValue(double frequency) const override;
};

} // namespace Nuvrel::Audio::DSP::Algorithm
