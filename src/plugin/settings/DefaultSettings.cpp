#include "plugin/settings/DefaultSettings.h"

#include "foundation/serialization/xml/XmlDataObject.h"
#include "foundation/system/Folders.h"
#include "plugin/settings/DataPath.h"

#include <cmath>

namespace Nuvrel::Audio::Plugin
{
using namespace Serialization;

namespace
{

constexpr int fileVersion = 3;
constexpr int firstVersionWithRefreshRate = 3;

constexpr const char* rootName = "GlobalSettings";
constexpr const char* versionKey = "version";
constexpr const char* skinFileKey = "skinFile";
constexpr const char* inputsKey = "inputCCSettings";
constexpr const char* outputsKey = "outputCCSettings";
constexpr const char* refreshRateKey = "outputRefreshRate";

} // namespace

CAudioPluginDefaultSettings::CAudioPluginDefaultSettings(const IAudioPluginDataPath& paths)
    : paths(paths), skinBaseFolder(System::GetDllDataFolder()), skinFile(paths.GetFactorySkinFile())
{
}

void CAudioPluginDefaultSettings::Initialize(const DSP::IParamsInfo& inputParams, const DSP::IParamsInfo& outputParams)
{
    inputs.Initialize(inputParams);
    outputs.Initialize(outputParams);
    refreshRate = GetDefaultOutputRefreshRate();
    Load();
}

void CAudioPluginDefaultSettings::Load()
{
    const Core::CTextView path = paths.GetGlobalPreferencesFile();
    if (path.empty())
    {
        return;
    }

    SetSkinFile(paths.GetFactorySkinFile());
    inputs.Reset();
    outputs.Reset();
    refreshRate = GetDefaultOutputRefreshRate();

    CXmlDataObject document(rootName);
    if (document.LoadFile(path))
    {
        DeSerialize(document);
    }
}

void CAudioPluginDefaultSettings::Save() const
{
    const Core::CTextView path = paths.GetGlobalPreferencesFile();
    if (path.empty())
    {
        return;
    }

    const Core::CAutoLock guard(saveLock);
    CXmlDataObject document(rootName);
    Serialize(document); // A value that cannot be written is no reason to lose the others.
    document.SaveFile(path);
}

Core::CCharString CAudioPluginDefaultSettings::GetSkinFile() const
{
    const Core::CAutoLock guard(skinLock);
    return skinFile;
}

void CAudioPluginDefaultSettings::SetSkinFile(Core::CTextView path)
{
    const Core::CAutoLock guard(skinLock);
    skinFile = Core::CCharString(path);
}

Core::CCharString CAudioPluginDefaultSettings::GetFactorySkinFile() const
{
    return Core::CCharString(paths.GetFactorySkinFile());
}

void CAudioPluginDefaultSettings::SetOutputRefreshRate(double rate)
{
    if (refreshRate.exchange(rate) != rate)
    {
        refreshRateChanged.Notify();
    }
}

Core::IEventProvider& CAudioPluginDefaultSettings::GetInputCCSettingsChangedEventProvider() const
{
    return inputs.GetChangedEventProvider();
}

Core::IEventProvider& CAudioPluginDefaultSettings::GetOutputCCSettingsChangedEventProvider() const
{
    return outputs.GetChangedEventProvider();
}

bool CAudioPluginDefaultSettings::Serialize(IWriteDataStream& stream) const
{
    Core::CFilePath storedSkinFile = GetSkinFile();
    storedSkinFile.MakeRelative(skinBaseFolder);

    bool written = stream.WriteInt(versionKey, fileVersion);
    written &= stream.WriteString(skinFileKey, storedSkinFile.GetCString());
    written &= stream.WriteObject(inputsKey, inputs);
    written &= stream.WriteObject(outputsKey, outputs);
    written &= stream.WriteDouble(refreshRateKey, GetOutputRefreshRate());
    return written;
}

bool CAudioPluginDefaultSettings::DeSerialize(const IReadDataStream& stream)
{
    int version = 0;
    bool read = stream.ReadInt(versionKey, version);
    read &= ReadSkinFile(stream);
    read &= stream.ReadObject(inputsKey, inputs);
    read &= stream.ReadObject(outputsKey, outputs);
    read &= ReadRefreshRate(stream, version);
    return read || stream.IsIncremental();
}

bool CAudioPluginDefaultSettings::ReadSkinFile(const IReadDataStream& stream)
{
    Core::CFilePath path;
    if (!stream.ReadString(skinFileKey, path))
    {
        return false;
    }
    if (!path.IsEmpty())
    {
        path.MakeAbsolute(skinBaseFolder);
    }
    SetSkinFile(path);
    return true;
}

bool CAudioPluginDefaultSettings::ReadRefreshRate(const IReadDataStream& stream, int version)
{
    if (version < firstVersionWithRefreshRate && !stream.IsIncremental())
    {
        refreshRate = GetDefaultOutputRefreshRate();
        return true;
    }
    double rate = refreshRate;
    const bool read = stream.ReadDouble(refreshRateKey, rate);
    // At no rate, or at an infinite one, the outputs would be published after every block.
    refreshRate = std::isfinite(rate) && rate > 0 ? rate : GetDefaultOutputRefreshRate();
    return read;
}

} // namespace Nuvrel::Audio::Plugin
