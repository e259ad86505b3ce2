/*
 * Chains a seven-band mixer core, a channel strip and a spectrum analyser, and exposes a chosen
 * part of their parameters, meters and curves as its own. Both constructors end in the same wiring
 * step. The mapping calls there name no filter, so each group has to stay behind the `AddFilter`
 * it belongs to.
 */
#include "filters/mixer/StereoCorvelMixer.h"

#include "dsp/descriptors/Maker.h"

namespace PluginsFilters
{
namespace
{

using namespace Nuvrel::DataModel::Objects;

constexpr int itemCapacity = 4;
constexpr int leftSpectrum = 0;
constexpr int rightSpectrum = 2;

CMixerCoreSettings GetCoreSettings()
{
    return {
        .perBandCurves = {CStereoMixerChannel::GainCurve},
        .summedCurves = {CStereoMixerChannel::LeftGainCurve, CStereoMixerChannel::RightGainCurve},
        .multiband = {.minFrequency = 20, .maxFrequency = 22000, .slopeCount = 16, .defaultSlope = 4, .bandCount = 7}};
}

} // namespace

CStereoCorvelMixer::CStereoCorvelMixer()
    : CFilterChain(itemCapacity), core(GetCoreSettings()),
      analyzer({.channels = 2, .minFrequency = 20, .maxFrequency = 22000, .minGain = -120})
{
    Setup();
}

// The chain part starts empty instead of being copied, so that `Setup` wires it to the filters of
// this object and not to those of `other`.
CStereoCorvelMixer::CStereoCorvelMixer(const CStereoCorvelMixer& other)
    : IFilter(other), CFilterChain(itemCapacity), core(other.core), analyzer(other.analyzer)
{
    Setup();
}

int CStereoCorvelMixer::GetTailLength() const
{
    return std::max({core.GetTailLength(), outputChannel.GetTailLength(), analyzer.GetTailLength()});
}

void CStereoCorvelMixer::Setup()
{
    SetProductInfo(
        DSP::CFilterProductInfo(DSP::MakerName, "Corvel-7 Mixer", "1.0", DSP::MakerCopyright, "Spectrum Shaper"));

    AddFilter(core);
    MapInputParams();
    MapOutputParams();
    MapOutputCurves();

    // Takes the place of the channel's own range of -100 to 100. At -100 both sides carry (left +
    // right) / 2, which is mono.
    const CParamInfo narrowing(EParamType::Real, -100, 0, 0, "Spread", "%");
    AddFilter(outputChannel);
    MapInputParam(CStereoMixerChannel::Gain);
    MapInputParam(CStereoMixerChannel::Spread, &narrowing);
    MapInputParam(CStereoMixerChannel::ResetMax);
    MapOutputParams();

    AddFilter(analyzer);
    AddBypassParam("Analysis", true);
    MapOutputCurve(leftSpectrum);
    MapOutputCurve(rightSpectrum);
}

} // namespace PluginsFilters
