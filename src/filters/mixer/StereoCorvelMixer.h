#pragma once

#include "dsp/aggregate/FilterChain.h"
#include "dsp/analyzer/SpectrumAnalyzer.h"
#include "filters/mixer/CorvelMixerCore.h"
#include "filters/mixer/StereoMixerChannel.h"

namespace PluginsFilters
{

/// A seven-band stereo mixer, followed by an output channel strip and an analyser of the result.
///
/// - Parameters: those of the bands and crossovers; the output's "Gain", "Spread" (which only narrows) and
///   "Reset Max"; and "Analysis", which switches the analyser.
/// - Output parameters: the six meters of each band, then those of the output.
/// - Curves: the left and right response, that of each band, and the left and right spectrum.
class CStereoCorvelMixer final : public DSP::CFilterChain
{
public:
    CStereoCorvelMixer();

    /// The copy has a new output channel, which waits to be initialised.
    CStereoCorvelMixer(const CStereoCorvelMixer& other);

    std::unique_ptr<IFilter> Clone() const override { return std::make_unique<CStereoCorvelMixer>(*this); }

    /// The longest and not the sum: these tails are meters and spectra falling, which they do side by side.
    int GetTailLength() const override;

private:
    void Setup();

    TCorvelMixerCore<CStereoMixerChannel> core;
    CStereoMixerChannel outputChannel;
    DSP::Filters::CSpectrumAnalyzer analyzer;
};

} // namespace PluginsFilters
