/*
 * Prepares the definition's audio filter and wraps it in a new filter object, which takes over the
 * definition.
 */
#include "dxplugin/filter/CreateDXPlug.h"

#include "dxplugin/filter/DXPlug.h"

namespace NuvrelExt::DXPlugin
{

std::unique_ptr<CUnknown> CreateDXPlug(IUnknown* outer, HRESULT& result, const AMOVIESETUP_FILTER& setup,
                                       REFCLSID pageClass, Nuvrel::Audio::Plugin::PluginDefinition&& definition,
                                       Nuvrel::Audio::Plugin::IStaticSettings* settings)
{
    namespace DSP = Nuvrel::Audio::DSP;

    // Leaves `result` as it was, so a caller has to test the pointer as well.
    if (!definition.filter)
        return nullptr;

    constexpr double creationRate = 44100;
    // Has to come before the definition is moved into the new object. The rate is provisional:
    // CDXPlug::SetMediaType passes on that of the stream.
    definition.filter->Initialize(creationRate, {.resetToDefaults = true,
                                                 .maxBlockSize = DSP::UnknownBlockSize,
                                                 .processingMode = DSP::DefaultVariationOrders,
                                                 .ioConfigurationIndex = DSP::DefaultConfiguration});
    return std::make_unique<CDXPlug>(outer, result, setup, pageClass, std::move(definition), settings);
}

} // namespace NuvrelExt::DXPlugin
