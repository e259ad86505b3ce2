#pragma once

#include "foundation/containers/DynamicCollection.h"
#include "foundation/system/FilePath.h"
#include "plugin/presets/Preset.h"

namespace Nuvrel::Audio::Plugin
{

class CBasePresetsManager;

/// A preset that is kept in a file, and listed under the name of that file.
class CXMLPresetFile final : public IPreset
{
public:
    /// The instance that `Apply` acts on. It must outlive the preset.
    void SetInternals(CBasePresetsManager* instance) { owner = instance; }

    /// `presetIndex` counts through the factory's presets and then the user's.
    void SetFile(int presetIndex, const Core::CFilePath& file);

    const char* GetName() const override { return name.GetCString(); }
    const Core::CFilePath& GetPath() const { return path; }
    int GetIndex() const { return index; }

    /// False without an instance, too.
    bool Apply() override;

private:
    Core::CFilePath path;
    Core::CCharString name;
    int index = -1;
    CBasePresetsManager* owner = nullptr;
};

using CPresetFiles = CoreUtilities::TDynamicCollection<CXMLPresetFile, IPreset,
                                                       Core::TDynamicVector<CXMLPresetFile, Core::CExpGrowthStrategy>>;

} // namespace Nuvrel::Audio::Plugin
