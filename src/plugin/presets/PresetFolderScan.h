#pragma once

#include "plugin/presets/XMLPresetFile.h"

namespace Nuvrel::Audio::Plugin
{

/// How many levels of folders a scan lists, counting the one where it starts.
inline constexpr int MaxPresetFolderDepth = 32;

/// Adds the preset files in and below `path` to `presets`, and mirrors their folders in `folder`.
///
/// Nothing is sorted, but the presets of sub-folders come before those of the folder itself. `indexOffset` is the
/// number of presets that `owner` has before this list. A missing folder and an empty path hold nothing, and a link
/// back to a folder on the way down is left out.
void ScanPresetFolder(const Core::CFilePath& path, Containers::Folder<int>& folder, CPresetFiles& presets,
                      CBasePresetsManager* owner, int indexOffset);

} // namespace Nuvrel::Audio::Plugin
