#pragma once

#include "dsp/frame/Filter.h"

#include <memory>

namespace PluginsFilters
{
/// The filter of the product: an oscilloscope for each of two channels, which are left and right or mid and side.
///
/// Its parameters are "Stereo Mode" and then those of an oscilloscope, which both channels share. Its curves are
/// "Waveform (1)", "Histogram (1)", "Waveform (2)" and "Histogram (2)". It has no audio outputs: whoever drives it
/// passes the signal on. It is not yet initialised.
std::unique_ptr<Nuvrel::Audio::DSP::IFilter> CreatePluginFilter();

/// The product as hosts, skins and the About box name it. The filter has a description of its own.
const Nuvrel::Audio::DSP::IConstFilterProductInfo& GetPluginProductInfo();
} // namespace PluginsFilters
