#pragma once

#include "dxplugin/base/com/Unknown.h"
#include "plugin/internals/PluginDefinition.h"

#include <memory>

// What makes the framework this product: its filter, its editor, its names, and the creators of its two COM classes.

namespace PluginsFilters
{

/// The editor of one instance, made long before it has a window.
std::unique_ptr<Nuvrel::Audio::Plugin::IPluginGUI> CreatePluginEditor();

/// Names the folders of the user's files. Lives as long as the library.
const Nuvrel::Audio::Plugin::IPackageInfo& GetPluginPackageInfo();

/// A definition with a new filter and editor, which saves its state in the host's project.
Nuvrel::Audio::Plugin::PluginDefinition& FillPluginDefinition(Nuvrel::Audio::Plugin::PluginDefinition& definition);

/// The product's name in UTF-16, converted once through the system's code page. Lives as long as the library.
const wchar_t* GetPluginDisplayName();

/// The creators of the filter and of its property page, for the class table.
std::unique_ptr<NuvrelExt::DXPlugin::CUnknown> CreateFilterInstance(IUnknown* outer, HRESULT& result);
std::unique_ptr<NuvrelExt::DXPlugin::CUnknown> CreatePropertyPageInstance(IUnknown* outer, HRESULT& result);

/// Fixed for good: host projects store them.
extern const CLSID FilterClassId;
extern const CLSID PropertyPageClassId;

} // namespace PluginsFilters
