#pragma once

#include "host/graph/FilterGraph.h"

#include <filesystem>

namespace Host
{

/// Gives the plug-in the settings that a host keeps in its project, as a file holds them: the plug-in's own stream.
/// Throws on failure.
void LoadPluginState(IBaseFilter& plugin, const std::filesystem::path& file);

/// Has the plug-in's present settings name a skin file of their own, as "Set Preset Skin..." in its editor does: its
/// page shows that skin when it next opens, and the global settings, with the skin of every other preset, stay as they
/// are. The skin should be an absolute path; the plug-in would take a relative one from its own data folder.
///
/// This is the one place where the host reads the plug-in's settings: the text that its stream holds, as its presets
/// do. Throws if the plug-in's settings name no skin.
void ChoosePresetSkin(IBaseFilter& plugin, const std::filesystem::path& skin);

} // namespace Host
