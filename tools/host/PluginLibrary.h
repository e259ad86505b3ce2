#pragma once

#include "host/graph/FilterGraph.h"

namespace Host
{

/// Has a library register itself, looks it up in the system's list of DirectX plug-ins and creates its filter.
/// The registration is left in place, as an installer would leave it. Throws on failure.
TComPtr<IBaseFilter> CreatePlugin(const std::filesystem::path& library);

/// Gives the plug-in the settings that a host keeps in its project, as a file holds them: the plug-in's own stream.
/// Throws on failure.
void LoadPluginState(IBaseFilter& plugin, const std::filesystem::path& file);

} // namespace Host
