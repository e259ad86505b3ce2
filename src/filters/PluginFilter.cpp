/*
 * Assembles the product's filter from nested adapters and describes the product.
 */
#include "filters/PluginFilter.h"

#include "dsp/adapters/MidSideFromStereoFilter.h"
#include "dsp/adapters/StereoFromMonoFilter.h"
#include "dsp/descriptors/Maker.h"
#include "filters/oscilloscope/Oscilloscope.h"

namespace PluginsFilters
{
using namespace Nuvrel::Audio::DSP;

std::unique_ptr<IFilter> CreatePluginFilter()
{
    // Read it from the inside out: one oscilloscope for mono, doubled for stereo, then wrapped in
    // the choice of left/right or mid/side.
    return std::make_unique<TMSLRFromStereoFilter<TStereoFromMonoFilter<COscilloscope>>>();
}

const IConstFilterProductInfo& GetPluginProductInfo()
{
    constexpr int category = 0;
    static const CFilterProductInfo info(MakerName, "Tolvane's Parvella 2", "2.0", MakerCopyright, "", category,
                                         "Tol Parvella 2");
    return info;
}
} // namespace PluginsFilters
