/*
 * Builds process information from a configuration and its alternatives, copying them all. When no
 * configuration of its own is given, one is derived from the alternatives and handed to the main
 * constructor.
 */
#include "dsp/descriptors/ProcessInfo.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
namespace
{
CIOConfiguration WidestOf(std::span<const CIOConfiguration> configurations)
{
    ChannelCounts widest;
    for (const CIOConfiguration& configuration : configurations)
    {
        // The two maxima are independent: alternatives of 1 in, 6 out and 2 in, 2 out give 2 in, 6
        // out. An empty span gives no channels.
        widest.inputs = std::max(widest.inputs, configuration.GetInputs().GetCount());
        widest.outputs = std::max(widest.outputs, configuration.GetOutputs().GetCount());
    }
    return {widest.inputs, widest.outputs};
}
} // namespace

CProcessInfo::CProcessInfo(const IIOConfiguration& own, std::span<const CIOConfiguration> others, int preferredIndex)
    : CIOConfiguration(own), alternatives(static_cast<int>(others.size())), defaultIndex(preferredIndex)
{
    std::ranges::copy(others, alternatives.begin());
}

CProcessInfo::CProcessInfo(std::span<const CIOConfiguration> others, int preferredIndex)
    : CProcessInfo(WidestOf(others), others, preferredIndex)
{
}

CProcessInfo::CProcessInfo(const IProcessInfo& source)
    : CIOConfiguration(source), alternatives(source.GetIOConfigurations()),
      defaultIndex(source.GetDefaultConfigurationIndex())
{
}
} // namespace Nuvrel::Audio::DSP
