#pragma once

#include "dxplugin/base/com/Com.h"

namespace Nuvrel::Audio::Plugin
{
class IPluginGUI;
class IPluginGUIConnections;
} // namespace Nuvrel::Audio::Plugin

namespace NuvrelExt::DXPlugin
{

/// The filter's private door for its own property page: the plug-in's objects and its editor.
///
/// Only code of this library calls it, within one process. Neither result carries a reference: both live as long as
/// the filter, which the caller holds through this interface.
struct IDXCustomData : IUnknown
{
    /// Null only when the filter fails to answer.
    virtual const Nuvrel::Audio::Plugin::IPluginGUIConnections* STDMETHODCALLTYPE GetConnections() = 0;

    /// Null for a filter without an editor, or when the filter fails to answer.
    virtual Nuvrel::Audio::Plugin::IPluginGUI* STDMETHODCALLTYPE GetPluginGUI() = 0;
};

} // namespace NuvrelExt::DXPlugin

// clang-format off
__CRT_UUID_DECL(NuvrelExt::DXPlugin::IDXCustomData,
                0x211042CE, 0x9592, 0x4B18, 0xA3, 0xCA, 0x1D, 0x7E, 0x1C, 0x72, 0x36, 0x20)
// clang-format on
