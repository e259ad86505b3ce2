#include "plugin/presets/XMLPresetFile.h"

#include "plugin/presets/BasePresetsManager.h"

namespace Nuvrel::Audio::Plugin
{

void CXMLPresetFile::SetFile(int presetIndex, const Core::CFilePath& file)
{
    index = presetIndex;
    path = file;
    name = file.GetBaseName();
}

bool CXMLPresetFile::Apply()
{
    if (!owner)
    {
        return false;
    }
    // A listener may refresh the list, which destroys this very object.
    CBasePresetsManager& instance = *owner;
    const Core::CFilePath file = path;

    instance.SetCurrentPreset(index);
    return instance.LoadPresetFile(file);
}

} // namespace Nuvrel::Audio::Plugin
