/*
 * Evaluates the transfer function of a filter section on the unit circle and stores the
 * coefficients it needs. The GetValue methods scale a frequency in Hz by invSampleRate to cycles
 * per sample and hand it to GetGain or GetPhaseShift. First-order sections are widened to biquads,
 * so one pair of formulas serves both. Reading and writing share one visitor for each section
 * type, which keeps their keys and order the same.
 */
#include "dsp/responses/SectionResponses.h"

#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/StoredValue.h"

#include <complex>
#include <numbers>

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

constexpr double nyquist = 0.5;
constexpr double radiansPerTurn = 2 * std::numbers::pi;

// Leaves out b2 and a2, so that the squared terms of the biquad formulas drop out.
CBiquadCoefficients AsBiquad(const CFirstOrderCoefficients& section)
{
    return {.b0 = section.b0, .b1 = section.b1, .a1 = section.a1};
}

/// The angle of a number, from 0 up to one turn.
double GetTurns(std::complex<double> number)
{
    // Zero has no direction, and std::arg may return half a turn for it, depending on the signs of
    // its zeros.
    if (number == 0.0)
        return 0;

    // std::arg gives -pi to pi, which is folded to turns from 0 on: i gives 0.25, -1 gives 0.5 and
    // -i gives 0.75.
    const double turns = std::abs(std::arg(number)) / radiansPerTurn;
    return number.imag() < 0 ? 1 - turns : turns;
}

double GetGain(const CBiquadCoefficients& c, double cyclesPerSample)
{
    // Exactly half the sample rate is still evaluated.
    if (cyclesPerSample > nyquist)
        return 0;

    // z stands for a delay of one sample, but turns forward instead of backward. With real
    // coefficients that only conjugates the result, so the gain is the same. For b0 = b1 = 0.5 and
    // no feedback, 0 cycles give z = 1 and gain 1, 0.25 cycles give z = i and about 0.71, and 0.5
    // cycles give z = -1 and 0.
    const auto z = std::polar(1.0, radiansPerTurn * cyclesPerSample);
    return std::abs(c.b0 + (c.b1 + c.b2 * z) * z) / std::abs(1.0 - (c.a1 + c.a2 * z) * z);
}

double GetPhaseShift(const CBiquadCoefficients& c, double cyclesPerSample)
{
    if (cyclesPerSample > nyquist)
        return 0;

    const auto z = std::polar(1.0, radiansPerTurn * cyclesPerSample);
    // Coefficients made for GetGain need a1 and a2 negated to describe the same section here. As z
    // turns forward, a delay counts as positive: b1 = 1 alone gives 0.25 turns at 0.25 cycles. The
    // difference is not wrapped and can lie anywhere between -1 and 1.
    return GetTurns(c.b0 + (c.b1 + c.b2 * z) * z) - GetTurns(1.0 + (c.a1 + c.a2 * z) * z);
}

/// Calls visit(key, field, default) for every stored field in turn, and tells whether all calls succeeded.
bool VisitBiquad(auto& response, auto visit)
{
    // The &= does not short-circuit, so the remaining fields are visited even after one has
    // failed. The defaults are those of a new biquad, which passes its input unchanged.
    bool done = visit("inputCoeff0", response.coefficients.b0, 1);
    done &= visit("inputCoeff1", response.coefficients.b1, 0);
    done &= visit("inputCoeff2", response.coefficients.b2, 0);
    done &= visit("outputCoeff1", response.coefficients.a1, 0);
    done &= visit("outputCoeff2", response.coefficients.a2, 0);
    return visit("invSampleRate", response.invSampleRate, 0) && done;
}

bool VisitFirstOrder(auto& response, auto visit)
{
    // b0 falls back to 0 here and not to 1, in line with a new first-order section, which passes
    // nothing.
    bool done = visit("inputCoeff0", response.coefficients.b0, 0);
    done &= visit("inputCoeff1", response.coefficients.b1, 0);
    done &= visit("outputCoeff1", response.coefficients.a1, 0);
    return visit("invSampleRate", response.invSampleRate, 0) && done;
}

auto WriteTo(Serialization::IWriteDataStream& stream)
{
    // Takes the default only to fit the visitor's call, and writes the field whatever its value.
    // The lambda holds a reference, so it must not outlive the stream.
    return [&stream](const char* key, double field, double) { return stream.WriteDouble(key, field); };
}

auto ReadFrom(const Serialization::IReadDataStream& stream)
{
    return [&stream](const char* key, double& field, double fallback) {
        return Serialization::ReadValueOr(stream, key, field, fallback);
    };
}

const Runtime::TStaticFactories<Math::IFunction, CBiquadGain, CBiquadPhaseShift, CMonoQuadGain, CMonoQuadPhaseShift>
    factories;

} // namespace

bool CBiquadFrequencyResponse::Serialize(Serialization::IWriteDataStream& stream) const
{
    return VisitBiquad(*this, WriteTo(stream));
}

bool CBiquadFrequencyResponse::DeSerialize(const Serialization::IReadDataStream& stream)
{
    return VisitBiquad(*this, ReadFrom(stream));
}

double CBiquadGain::GetValue(double frequency) const
{
    // At 48000 Hz, a frequency of 12000 becomes 0.25 cycles per sample. While invSampleRate is 0,
    // every frequency maps to 0 cycles, and the cut above half the sample rate does not apply.
    return GetGain(coefficients, frequency * invSampleRate);
}

double CBiquadPhaseShift::GetValue(double frequency) const
{
    return GetPhaseShift(coefficients, frequency * invSampleRate);
}

bool CMonoQuadFrequencyResponse::Serialize(Serialization::IWriteDataStream& stream) const
{
    return VisitFirstOrder(*this, WriteTo(stream));
}

bool CMonoQuadFrequencyResponse::DeSerialize(const Serialization::IReadDataStream& stream)
{
    return VisitFirstOrder(*this, ReadFrom(stream));
}

double CMonoQuadGain::GetValue(double frequency) const
{
    return GetGain(AsBiquad(coefficients), frequency * invSampleRate);
}

double CMonoQuadPhaseShift::GetValue(double frequency) const
{
    return GetPhaseShift(AsBiquad(coefficients), frequency * invSampleRate);
}

} // namespace Nuvrel::Audio::DSP::Algorithm
