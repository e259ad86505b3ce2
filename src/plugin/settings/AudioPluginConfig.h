#pragma once

#include "plugin/settings/DataPath.h"
#include "plugin/settings/DefaultSettings.h"

namespace Nuvrel::Audio::Plugin
{

/// What all the instances of a plug-in have in common: the user's preferences and the places of the files.
class IStaticSettings
{
public:
    virtual ~IStaticSettings() = default;

    /// The first call sets the preferences up for these parameters and loads them; later ones change nothing.
    /// Any thread may call it, and none returns before the preferences are loaded.
    virtual void LoadOnce(const DSP::IParamsInfo& inputParams, const DSP::IParamsInfo& outputParams) = 0;

    virtual CAudioPluginDefaultSettings& GetDefaultSettings() = 0;
    virtual const IAudioPluginDataPath& GetDataPath() const = 0;
};

/// Owns the paths, which are of a class that is constructed from a package descriptor, and the preferences.
template <class DataPath = CAudioPluginDllFilePaths>
class TAudioPluginConfig final : public IStaticSettings
{
public:
    /// The package may be null, and is not kept.
    explicit TAudioPluginConfig(const IPackageInfo* package) : paths(package) {}

    void LoadOnce(const DSP::IParamsInfo& inputParams, const DSP::IParamsInfo& outputParams) override
    {
        const Core::CAutoLock guard(loadLock);
        if (!loaded)
        {
            settings.Initialize(inputParams, outputParams);
            loaded = true;
        }
    }

    CAudioPluginDefaultSettings& GetDefaultSettings() override { return settings; }
    const IAudioPluginDataPath& GetDataPath() const override { return paths; }

private:
    const DataPath paths;
    CAudioPluginDefaultSettings settings{paths};
    System::CCriticalSection loadLock;
    bool loaded = false;
};

/// The settings of this process. The first call, on whichever thread, makes them from its package; they then live until
/// the library is unloaded, and are not saved at that point.
IStaticSettings& GetStaticSettings(const IPackageInfo* package);

} // namespace Nuvrel::Audio::Plugin
