#pragma once

#include "foundation/system/FilePath.h"

namespace Nuvrel::Audio::Plugin
{

class IPackageInfo;

/// Where a plug-in's files are. The paths never change, so any thread may ask, and they say nothing of what exists.
///
/// Each is absolute, or empty if there is no such place. An empty one must not be read, written or built upon.
class IAudioPluginDataPath
{
public:
    virtual ~IAudioPluginDataPath() = default;

    // Installed beside the library

    /// The model of each instance, and the one that all of them share.
    virtual const char* GetModelFile() const = 0;
    virtual const char* GetSharedModelFile() const = 0;
    virtual const char* GetManualFile() const = 0;
    virtual const char* GetAboutFile() const = 0;
    virtual const char* GetFactoryPresetsFolder() const = 0;
    virtual const char* GetFactorySkinFile() const = 0;
    virtual const char* GetLegalFolder() const = 0;

    // In the user's application data

    virtual const char* GetGlobalPreferencesFile() const = 0;

    // In the user's documents

    /// The parent of the two that follow.
    virtual const char* GetUserFolder() const = 0;
    virtual const char* GetUserPresetsFolder() const = 0;
    virtual const char* GetUserSkinsFolder() const = 0;
};

/// Holds the paths, all empty until the constructor of a derived class fills them in.
class CAudioPluginFilePathsBase : public IAudioPluginDataPath
{
public:
    const char* GetModelFile() const override { return modelFile.GetCString(); }
    const char* GetSharedModelFile() const override { return sharedModelFile.GetCString(); }
    const char* GetManualFile() const override { return manualFile.GetCString(); }
    const char* GetAboutFile() const override { return aboutFile.GetCString(); }
    const char* GetFactoryPresetsFolder() const override { return factoryPresetsFolder.GetCString(); }
    const char* GetFactorySkinFile() const override { return factorySkinFile.GetCString(); }
    const char* GetLegalFolder() const override { return legalFolder.GetCString(); }
    const char* GetGlobalPreferencesFile() const override { return globalPreferencesFile.GetCString(); }
    const char* GetUserFolder() const override { return userFolder.GetCString(); }
    const char* GetUserPresetsFolder() const override { return userPresetsFolder.GetCString(); }
    const char* GetUserSkinsFolder() const override { return userSkinsFolder.GetCString(); }

protected:
    Core::CFilePath modelFile;
    Core::CFilePath sharedModelFile;
    Core::CFilePath manualFile;
    Core::CFilePath aboutFile;
    Core::CFilePath factoryPresetsFolder;
    Core::CFilePath factorySkinFile;
    Core::CFilePath legalFolder;
    Core::CFilePath globalPreferencesFile;
    Core::CFilePath userFolder;
    Core::CFilePath userPresetsFolder;
    Core::CFilePath userSkinsFolder;
};

/// The paths of a plug-in that is a library. For Plug.dll they are:
///
///     <its folder>\Plug data\...                        what is installed
///     <application data>\<vendor>\Plug\global.pref      the preferences
///     <documents>\<vendor>\<package>\<sub-folder>\...   the user's presets and skins
class CAudioPluginDllFilePaths final : public CAudioPluginFilePathsBase
{
public:
    /// Creates the user's folders, as far as it can. Without a package, the vendor is Tolvane and the library gives its
    /// name to the user's folder. A package without a name has no such folder.
    explicit CAudioPluginDllFilePaths(const IPackageInfo* package);

private:
    void SetDataFolder(const Core::CFilePath& folder);
    void CreateUserFolders(const Core::CFilePath& packageFolder, const char* subFolder);
};

} // namespace Nuvrel::Audio::Plugin
