/*
 * Turns the design of a cascade into a gain curve that can be stored and evaluated without the
 * cascade. SetDesign copies the coefficients, SetSampleRate gives each section its factor from Hz
 * to cycles per sample, and GetValue multiplies the gains of the sections. SetSampleRate reaches
 * only the sections that exist, so it has to follow a design that adds some.
 */
#include "dsp/responses/FilterCascadeGainResponse.h"

#include "foundation/runtime/StaticFactory.h"
#include "foundation/serialization/SerializerFunction.h"
#include "foundation/serialization/VectorSerializer.h"

namespace Nuvrel::Audio::DSP::Algorithm
{
namespace
{

// These keys are part of the stored form: under another name, values written earlier are no longer
// found.
constexpr const char* biquadsKey = "biquads";
constexpr const char* biquadPrefix = "filter";
constexpr const char* useOddStageKey = "useOddStage";
constexpr const char* oddFilterKey = "oddFilter";

const Runtime::TStaticFactory<CFilterCascadeGainResponse, Math::IFunction> factory;

} // namespace

void CFilterCascadeGainResponse::SetDesign(const TFiltersCascade<float>& cascade)
{
    const auto sections = cascade.GetSections();
    // Sections that remain keep their invSampleRate. Added ones start at 0, and until they get a
    // rate they answer every frequency with their gain at 0 Hz.
    biquads.resize(sections.size());
    for (std::size_t index = 0; index < sections.size(); ++index)
        biquads[index].coefficients = sections[index].coefficients;

    useOddStage = cascade.IsOdd();
    oddFilter.coefficients = cascade.GetFirstOrderSection().coefficients;
}

void CFilterCascadeGainResponse::SetSampleRate(double rate)
{
    oddFilter.invSampleRate = rate != 0 ? 1 / rate : 0;
    for (CBiquadGain& biquad : biquads)
        biquad.invSampleRate = oddFilter.invSampleRate;
}

double CFilterCascadeGainResponse::GetValue(double frequency) const
{
    // The coefficients of the odd stage are copied with every design, but count only if
    // useOddStage is set; otherwise the neutral 1 takes their place. An odd stage of 0.5 and
    // biquads of 2 and 3 give 3.
    double gain = useOddStage ? oddFilter.GetValue(frequency) : 1;
    for (const CBiquadGain& biquad : biquads)
        gain *= biquad.GetValue(frequency);
    return gain;
}

bool CFilterCascadeGainResponse::Serialize(Serialization::IWriteDataStream& stream) const
{
    bool written = stream.WriteObject(biquadsKey, Serialization::TVectorSerializer(biquads, biquadPrefix));
    written &= Serialization::WriteValue(stream, useOddStageKey, useOddStage);
    // The call stands before the &&, so the odd filter is written even if an earlier write failed.
    return stream.WriteObject(oddFilterKey, oddFilter) && written;
}

bool CFilterCascadeGainResponse::DeSerialize(const Serialization::IReadDataStream& stream)
{
    bool read = ReadObject(stream, biquadsKey, Serialization::TDynamicVectorDeSerializer(biquads, biquadPrefix));
    read &= Serialization::ReadValueOr(stream, useOddStageKey, useOddStage, false);
    read &= stream.ReadObject(oddFilterKey, oddFilter);
    // On an incremental stream, a value that could not be read is no failure.
    return read || stream.IsIncremental();
}

} // namespace Nuvrel::Audio::DSP::Algorithm
