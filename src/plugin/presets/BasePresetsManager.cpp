/*
 * Keeps the presets of an instance and the number and name of the current one, and steps, saves
 * and loads. A step changes the number, finds the preset and applies it; the preset in turn
 * reports itself through `SetCurrentPreset`, which sets the name and notifies. The program lock is
 * taken again on the same thread along the way, so it has to be re-entrant.
 */
#include "plugin/presets/BasePresetsManager.h"

#include "foundation/containers/VectorMux.h"
#include "foundation/serialization/xml/XmlDataObject.h"
#include "foundation/system/Files.h"
#include "foundation/text/TextUtilities.h"
#include "plugin/presets/PresetFolderScan.h"

#include <algorithm>
#include <utility>

namespace Nuvrel::Audio::Plugin
{
namespace
{

constexpr const char* nameKey = "progName";
constexpr const char* defaultPresetName = "Default";

/// Sub-folders do not count.
IPreset* FindDefaultPreset(const IPresetFolder& folder, IPresets& presets)
{
    const Containers::IConstVector<int>& items = folder.GetItems();
    for (int item = 0; item < items.GetCount(); ++item)
    {
        IPreset* const preset = presets.GetItem(*items.GetItem(item));
        if (Core::StringsEqual(preset->GetName(), defaultPresetName))
        {
            return preset;
        }
    }
    return nullptr;
}

} // namespace

void CBasePresetsManager::SetFactoryPresets(std::unique_ptr<IPresets> presets)
{
    factoryPresets = std::move(presets);
    for (int index = 0; index < factoryPresets->GetCount(); ++index)
    {
        factoryFolder.AppendItem(index);
    }
}

void CBasePresetsManager::ScanFactoryPresets(const Core::CFilePath& path)
{
    auto files = std::make_unique<CPresetFiles>();
    ScanPresetFolder(path, factoryFolder, *files, this, 0);
    factoryPresets = std::move(files);
}

void CBasePresetsManager::RefreshPresets()
{
    const Core::CAutoLock guard(programLock);
    userPresets.SetCount(0);
    userFolder.Clear();
    // User presets are numbered after the factory's: with 3 of those, the first user file becomes
    // number 3. The factory list must therefore be complete before this call.
    ScanPresetFolder(userPath, userFolder, userPresets, this, factoryPresets->GetCount());

    // The old pointer may have led into the list that was just emptied, so it is looked up anew. A
    // user's default takes precedence over one of the factory.
    defaultPreset = FindDefaultPreset(userFolder, userPresets);
    if (!defaultPreset)
    {
        defaultPreset = FindDefaultPreset(factoryFolder, *factoryPresets);
    }
}

Core::CCharString CBasePresetsManager::GetCurrentPresetName() const
{
    const Core::CAutoLock guard(nameLock);
    return currentName;
}

Core::CCharString CBasePresetsManager::ExchangeName(Core::CCharString name)
{
    const Core::CAutoLock guard(nameLock);
    return std::exchange(currentName, std::move(name));
}

bool CBasePresetsManager::SerializePresetName(Serialization::IWriteDataStream& stream) const
{
    return stream.WriteString(nameKey, GetCurrentPresetName().GetCString());
}

void CBasePresetsManager::DeSerializePresetName(const Serialization::IReadDataStream& stream)
{
    Core::CCharString name = defaultPresetName;
    // An incremental stream without a name leaves the current one; a complete one sets it to
    // "Default".
    if (stream.ReadString(nameKey, name) || !stream.IsIncremental())
    {
        ExchangeName(std::move(name));
    }
    presetChanged.Notify();
}

void CBasePresetsManager::SetCurrentPreset(int index)
{
    {
        const Core::CAutoLock guard(programLock);
        currentIndex = index;
        if (const IPreset* const preset = FindPreset(index))
        {
            ExchangeName(preset->GetName());
        }
    }
    presetChanged.Notify();
}

// With 5 presets, a step up from 4 gives 5 and wraps to 0, and a step down from 0 gives -1 and
// wraps to 4. Without presets the number ends at 0, and nothing is applied.
void CBasePresetsManager::ApplyCurrentPreset()
{
    const Core::CAutoLock guard(programLock);
    const int count = factoryPresets->GetCount() + userPresets.GetCount();
    if (currentIndex >= count)
    {
        currentIndex = 0;
    }
    else if (currentIndex < 0)
    {
        currentIndex = std::max(count - 1, 0);
    }

    if (IPreset* const preset = FindPreset(currentIndex))
    {
        preset->Apply();
    }
}

void CBasePresetsManager::Step(int distance)
{
    const Core::CAutoLock guard(programLock);
    currentIndex += distance;
    ApplyCurrentPreset();
}

IPreset* CBasePresetsManager::FindPreset(int index)
{
    Containers::TVectorMux<IPreset> all(*factoryPresets, userPresets);
    return index >= 0 && index < all.GetCount() ? all.GetItem(index) : nullptr;
}

bool CBasePresetsManager::SavePresetFile(Core::CTextView path)
{
    // Set before the state is written, so that a name stored with it is that of the new file; put
    // back if saving fails.
    Core::CCharString previousName = ExchangeName(Core::CFilePath(path).GetBaseName());

    Serialization::CXmlDataObject document(StateRootName);
    const bool saved = SerializeHostState(document) && document.SaveFile(path);
    if (!saved)
    {
        ExchangeName(std::move(previousName));
    }

    RefreshPresets();
    if (saved)
    {
        // Only after the refresh can the list hold a new file, with its number.
        FollowUserPreset(path);
    }
    presetChanged.Notify();
    return saved;
}

void CBasePresetsManager::FollowUserPreset(Core::CTextView path)
{
    const Core::CAutoLock guard(programLock);
    for (int position = 0; position < userPresets.GetCount(); ++position)
    {
        const CXMLPresetFile& preset = userPresets[position];
        if (System::IsSameFile(preset.GetPath(), path))
        {
            // The number through both lists, not the position: with 3 factory presets, the second
            // user file is 4, whereas its position, 1, would mean a factory preset.
            currentIndex = preset.GetIndex();
            return;
        }
    }
}

bool CBasePresetsManager::LoadPresetFile(Core::CTextView path)
{
    Serialization::CXmlDataObject document(StateRootName);
    return document.LoadFile(path) && DeSerialize(document);
}

bool CBasePresetsManager::LoadDefaultPreset()
{
    // Held while the preset loads, since a refresh on another thread would empty the list that the
    // pointer may lead into.
    const Core::CAutoLock guard(programLock);
    if (defaultPreset)
    {
        defaultPreset->Apply();
    }
    else
    {
        ResetParamsToDefaults();
    }
    return true;
}

void CBasePresetsManager::ResetDefaultPreset()
{
    if (!userPath.IsEmpty())
    {
        System::RemoveFile(GetDefaultPresetPath());
    }
    // With the file gone, the default can fall back to the factory's, or to none, in which case
    // `LoadDefaultPreset` resets the parameters.
    RefreshPresets();
}

Core::CFilePath CBasePresetsManager::GetDefaultPresetPath() const
{
    return userPath.IsEmpty() ? Core::CFilePath() : userPath / std::string(defaultPresetName).append(PresetExtension);
}

} // namespace Nuvrel::Audio::Plugin
