#pragma once

#include "plugin/exposure/ObjectExposer.h"
#include "plugin/exposure/PluginExposure.h"

namespace Nuvrel::Audio::Plugin
{

/// The "midi." names of `ExposePluginObjects`.
void ExposeMIDIObjects(const CObjectExposer& exposer, const IPluginGUIConnections& connections,
                       const ExposureListeners& listeners);

} // namespace Nuvrel::Audio::Plugin
