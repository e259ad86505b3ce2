#pragma once

#include "foundation/events/MTEventProvider.h"
#include "foundation/serialization/Serializable.h"
#include "plugin/presets/PresetsManager.h"
#include "plugin/presets/XMLPresetFile.h"

#include <memory>

namespace Nuvrel::Audio::Plugin
{

/// The side of a plug-in instance that keeps its presets. The derived class supplies the state that they hold.
///
/// Presets are numbered through both lists, those of the factory first. The program lock guards the lists and the
/// current number, and is held while a step to a neighbour loads. The name has a lock of its own, under which nothing
/// else is ever called, so that it can be read from any listener and under any lock.
class CBasePresetsManager : public virtual IPresetsManager, public virtual Serialization::ISerializable
{
public:
    IPresets& GetFactoryPresets() override { return *factoryPresets; }
    const IPresetFolder& GetFactoryPresetsFolder() const override { return factoryFolder; }
    IPresets& GetUserPresets() override { return userPresets; }
    const IPresetFolder& GetUserPresetsFolder() const override { return userFolder; }
    void RefreshPresets() override;

    Core::CCharString GetCurrentPresetName() const override;
    void SelectPreviousPreset() override { Step(-1); }
    void SelectNextPreset() override { Step(1); }
    Core::IEventProvider& GetPresetChangedEventProvider() const override { return presetChanged; }

    bool SavePresetFile(Core::CTextView path) override;
    bool LoadPresetFile(Core::CTextView path) override;

    bool SaveAsDefaultPreset() override { return SavePresetFile(GetDefaultPresetPath()); }
    bool LoadDefaultPreset() override;
    void ResetDefaultPreset() override;

    /// Makes a preset the current one, and takes its name if there is such a preset, without loading it.
    void SetCurrentPreset(int index);

    /// Applies the current preset. A number beyond either end first wraps round to the other.
    void ApplyCurrentPreset();

    /// The state as it leaves the process, for a project or a preset file.
    virtual bool SerializeHostState(Serialization::IWriteDataStream& stream) const = 0;

    /// Gives every input its default.
    virtual void ResetParamsToDefaults() = 0;

protected:
    /// There are no presets until one of the two functions below, and then `RefreshPresets`, have been called.
    /// With an empty path the user has none, and cannot save a default.
    explicit CBasePresetsManager(Core::CFilePath userPresetsPath) : userPath(std::move(userPresetsPath)) {}

    /// Takes a flat list, or the files in and below a folder, as the presets of the factory.
    void SetFactoryPresets(std::unique_ptr<IPresets> presets);
    void ScanFactoryPresets(const Core::CFilePath& path);

    /// The name as a part of the state.
    bool SerializePresetName(Serialization::IWriteDataStream& stream) const;
    void DeSerializePresetName(const Serialization::IReadDataStream& stream);

    Core::ILock& GetProgramLock() { return programLock; }

private:
    void Step(int distance);
    IPreset* FindPreset(int index);
    Core::CFilePath GetDefaultPresetPath() const;

    /// Makes the preset of a file the current one, if the user's list holds it, so that stepping goes on from the
    /// preset now shown. Elsewhere the number stays.
    void FollowUserPreset(Core::CTextView path);

    /// Returns the name that it replaces.
    Core::CCharString ExchangeName(Core::CCharString name);

    const Core::CFilePath userPath;

    System::CCriticalSection programLock;
    std::unique_ptr<IPresets> factoryPresets = std::make_unique<CPresetFiles>();
    Containers::Folder<int> factoryFolder{"Factory Presets"};
    CPresetFiles userPresets;
    Containers::Folder<int> userFolder{"User Presets"};
    IPreset* defaultPreset = nullptr;
    int currentIndex = -1;

    mutable System::CCriticalSection nameLock;
    Core::CCharString currentName = "Default Settings";

    mutable System::CMTEventProvider presetChanged;
};

} // namespace Nuvrel::Audio::Plugin
