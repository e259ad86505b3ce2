#pragma once

#include "foundation/system/FilePath.h"
#include "plugin/settings/DefaultCCSettings.h"

#include <atomic>

namespace Nuvrel::Audio::Plugin
{

class IAudioPluginDataPath;

/// The user's preferences: what belongs to no preset or project, and holds for all instances of the process.
///
/// Any thread may use them. Their events fire on the thread that made the change, which may be that of another
/// instance's editor. A change reaches the disk only through `Save`.
class IAudioPluginDefaultSettings
{
public:
    virtual ~IAudioPluginDefaultSettings() = default;

    /// Goes back to the factory values, then takes whatever can be read of the preferences file. Fires no event.
    virtual void Load() = 0;

    /// A save that fails leaves the file as it was. Not for a listener of the events below.
    virtual void Save() const = 0;

    // The skin that the editor opens when the preset names none, as an absolute path

    virtual Core::CCharString GetSkinFile() const = 0;
    virtual void SetSkinFile(Core::CTextView path) = 0;
    virtual Core::CCharString GetFactorySkinFile() const = 0;

    // The controller settings of instances that have none of their own. Lists are copied as far as both go.

    virtual void GetInputCCSettings(IMIDICCSettings& destination) const = 0;
    virtual void GetOutputCCSettings(IMIDICCSettings& destination) const = 0;

    /// These two notify even if nothing has changed.
    virtual void SetInputCCSettings(const IConstMIDICCSettings& source) = 0;
    virtual void SetOutputCCSettings(const IConstMIDICCSettings& source) = 0;

    /// The factory assignment; see `CDefaultCCSettings::MakeDefaults`.
    virtual void MakeDefaultInputCCSettings(IMIDICCSettings& destination) const = 0;
    virtual void MakeDefaultOutputCCSettings(IMIDICCSettings& destination) const = 0;

    // How often the outputs are published, in Hz

    virtual double GetOutputRefreshRate() const = 0;
    virtual void SetOutputRefreshRate(double rate) = 0;
    virtual double GetDefaultOutputRefreshRate() const = 0;

    // Events

    virtual Core::IEventProvider& GetInputCCSettingsChangedEventProvider() const = 0;
    virtual Core::IEventProvider& GetOutputCCSettingsChangedEventProvider() const = 0;
    virtual Core::IEventProvider& GetOutputRefreshRateChangedEventProvider() const = 0;

    /// The framework gives it no meaning, and never fires it.
    virtual Core::IEventProvider& GetReservedEventProvider() const = 0;
};

/// The preferences that are kept in "global.pref".
class CAudioPluginDefaultSettings final : public IAudioPluginDefaultSettings, public Serialization::ISerializable
{
public:
    /// The paths must outlive the settings.
    explicit CAudioPluginDefaultSettings(const IAudioPluginDataPath& paths);

    /// Gives the plug-in's parameters their factory settings, then loads the file.
    void Initialize(const DSP::IParamsInfo& inputParams, const DSP::IParamsInfo& outputParams);

    /// The product's own rate, which takes effect at the next load, and which a file's rate that is not a positive
    /// number falls back to. Fires no event.
    void SetDefaultOutputRefreshRate(double rate) { defaultRefreshRate = rate; }

    void Load() override;
    void Save() const override;

    Core::CCharString GetSkinFile() const override;
    void SetSkinFile(Core::CTextView path) override;
    Core::CCharString GetFactorySkinFile() const override;

    void GetInputCCSettings(IMIDICCSettings& destination) const override { inputs.Get(destination); }
    void GetOutputCCSettings(IMIDICCSettings& destination) const override { outputs.Get(destination); }
    void SetInputCCSettings(const IConstMIDICCSettings& source) override { inputs.Set(source); }
    void SetOutputCCSettings(const IConstMIDICCSettings& source) override { outputs.Set(source); }
    void MakeDefaultInputCCSettings(IMIDICCSettings& destination) const override { inputs.MakeDefaults(destination); }
    void MakeDefaultOutputCCSettings(IMIDICCSettings& destination) const override { outputs.MakeDefaults(destination); }

    double GetOutputRefreshRate() const override { return refreshRate; }
    void SetOutputRefreshRate(double rate) override;
    double GetDefaultOutputRefreshRate() const override { return defaultRefreshRate; }

    Core::IEventProvider& GetInputCCSettingsChangedEventProvider() const override;
    Core::IEventProvider& GetOutputCCSettingsChangedEventProvider() const override;
    Core::IEventProvider& GetOutputRefreshRateChangedEventProvider() const override { return refreshRateChanged; }
    Core::IEventProvider& GetReservedEventProvider() const override { return reserved; }

    /// A skin inside the data folder is stored relative to it, so that it is still found when the plug-in is moved.
    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

private:
    static constexpr double initialRefreshRate = 50;

    bool ReadSkinFile(const Serialization::IReadDataStream& stream);
    bool ReadRefreshRate(const Serialization::IReadDataStream& stream, int version);

    const IAudioPluginDataPath& paths;
    const Core::CFilePath skinBaseFolder;

    // Taken before any other lock. Of two saves at once, the older state must not be the one that lands last.
    mutable System::CCriticalSection saveLock;

    CDefaultCCSettings inputs{CDefaultCCSettings::ESide::Input};
    CDefaultCCSettings outputs{CDefaultCCSettings::ESide::Output};

    mutable System::CCriticalSection skinLock;
    Core::CCharString skinFile;

    std::atomic<double> refreshRate{initialRefreshRate};
    std::atomic<double> defaultRefreshRate{initialRefreshRate};
    mutable System::CMTEventProvider refreshRateChanged;
    mutable System::CMTEventProvider reserved;
};

} // namespace Nuvrel::Audio::Plugin
