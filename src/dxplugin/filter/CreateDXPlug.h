#pragma once

#include "dxplugin/base/com/Unknown.h"
#include "plugin/internals/PluginDefinition.h"
#include "plugin/settings/AudioPluginConfig.h"

#include <memory>

namespace NuvrelExt::DXPlugin
{

struct AMOVIESETUP_FILTER;

/// Makes the filter of one plug-in instance from the product's definition, for the class factory.
///
/// The definition's filter takes its defaults at 44100 Hz before anything else sees it, so that every parameter has a
/// value. Without a filter the result is null. `settings` stands in for those of the process, for tests. `result`
/// tells, as for any creator, whether the object is fit for use.
std::unique_ptr<CUnknown> CreateDXPlug(IUnknown* outer, HRESULT& result, const AMOVIESETUP_FILTER& setup,
                                       REFCLSID pageClass, Nuvrel::Audio::Plugin::PluginDefinition&& definition,
                                       Nuvrel::Audio::Plugin::IStaticSettings* settings = nullptr);

} // namespace NuvrelExt::DXPlugin
