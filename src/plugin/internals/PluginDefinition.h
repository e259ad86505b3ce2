#pragma once

#include "dsp/frame/Filter.h"
#include "plugin/internals/PackageInfo.h"
#include "plugin/internals/PluginFlags.h"
#include "plugin/internals/PluginGUI.h"

#include <memory>

namespace Nuvrel::Audio::Plugin
{

/// All that turns the framework into one instance of one product. The product fills it in, the internals consume it.
struct PluginDefinition
{
    /// Both are required.
    std::unique_ptr<DSP::IFilter> filter;
    std::unique_ptr<IPluginGUI> editor;

    /// How often the outputs are published, in Hz, unless the user's preferences say otherwise.
    double defaultOutputRefreshRate = 50;

    /// Copied by the internals. Null lets the description of the filter stand for the plug-in.
    const DSP::IConstFilterProductInfo* productInfo = nullptr;

    /// Borrowed during construction. Null names the user's folders after the library.
    const IPackageInfo* packageInfo = nullptr;

    PluginFlags flags;
};

} // namespace Nuvrel::Audio::Plugin
