// The editor's part of the plug-in's state: which skin the preset shows, whether it was changed since it was loaded,
// and the skin's own values.

#include "editor/AudioPluginSkinGUI.h"

namespace Nuvrel::Audio::Plugin
{

namespace
{
constexpr int stateVersion = 1;
constexpr const char* versionKey = "version";
constexpr const char* useDefaultKey = "useDefault";
constexpr const char* skinFileKey = "skinFile";
constexpr const char* modifiedKey = "changedSincePresetLoaded";
constexpr const char* skinKey = "skin";

// Reads the skin window's part of a state in the window's own format, without touching its skin.
class CSkinStateReader final : public Serialization::IDeSerialize
{
public:
    CSkinStateReader(const AppEngine::CGUISkinWindow& window, AppEngine::CSkinModel::CState& state)
        : window(window), state(state)
    {
    }

    bool DeSerialize(const Serialization::IReadDataStream& stream) override
    {
        state = window.ReadState(stream);
        return true;
    }

private:
    const AppEngine::CGUISkinWindow& window;
    AppEngine::CSkinModel::CState& state;
};
} // namespace

bool CAudioPluginSkinGUI::Serialize(Serialization::IWriteDataStream& stream) const
{
    const Core::CAutoLock guard(editorLock);
    SerializeGUIState(stream);
    return true;
}

bool CAudioPluginSkinGUI::SerializeGUIState(Serialization::IWriteDataStream& stream) const
{
    stream.WriteInt(versionKey, stateVersion);
    stream.WriteBool(useDefaultKey, useDefault);
    if (!useDefault)
    {
        // Inside the data folder the path is kept relative, so that the skin is found after the plug-in has moved.
        Core::CFilePath path(skinFile);
        if (!path.MakeRelative(dataFolder))
            path = Core::CFilePath(skinFile);
        stream.WriteString(skinFileKey, path.GetCString());
    }
    stream.WriteBool(modifiedKey, modified);
    return stream.WriteObject(skinKey, skinWindow);
}

bool CAudioPluginSkinGUI::ReadGUIState(const Serialization::IReadDataStream& stream, bool& modifiedChanged)
{
    const Core::CCharString rememberedFile = skinFile;
    const bool rememberedDefault = useDefault;
    const bool incremental = stream.IsIncremental();

    // An incremental stream leaves out what has not changed since the previous state, these two included.
    int version = incremental ? stateVersion : 0;
    stream.ReadInt(versionKey, version);
    const bool useDefaultRead = stream.ReadBool(useDefaultKey, useDefault);

    Core::CCharString storedPath;
    if ((useDefaultRead || incremental) && !useDefault && stream.ReadString(skinFileKey, storedPath))
    {
        Core::CFilePath path(storedPath);
        path.Normalize();
        path.MakeAbsolute(dataFolder);
        skinFile = path;
    }
    if (useDefault && connections.GetDefaultSettings())
        skinFile = GetGlobalSkinPath();

    modifiedChanged = false;
    if (version > 0)
    {
        bool changed = modified;
        if (stream.ReadBool(modifiedKey, changed))
            modifiedChanged = modified.exchange(changed) != changed;
    }

    if (!HasWindow())
        return false;
    return useDefault != rememberedDefault || skinFile != rememberedFile;
}

bool CAudioPluginSkinGUI::DeSerializeGUIState(const Serialization::IReadDataStream& stream)
{
    bool modifiedChanged = false;
    if (ReadGUIState(stream, modifiedChanged))
        LoadSkin();
    if (modifiedChanged)
        modifiedEvents.Notify();
    return stream.ReadObject(skinKey, skinWindow);
}

bool CAudioPluginSkinGUI::DeSerialize(const Serialization::IReadDataStream& stream)
{
    const Core::CAutoLock guard(editorLock);
    if (!HasWindow())
    {
        DeSerializeGUIState(stream);
        return true;
    }

    // The members change at once; the window, and whoever watches the modified flag, on the GUI thread, which may be
    // building another skin at this very moment.
    auto state = std::make_shared<CTempState>();
    state->reloadSkin = ReadGUIState(stream, state->modifiedChanged);
    state->incremental = stream.IsIncremental();
    CSkinStateReader reader(skinWindow, state->skinState);
    state->hasSkinState = stream.ReadObject(skinKey, reader);
    pendingStates.push_back(state);
    isolationWidget.GetThreadInvoker().InvokeAsync([this, state] { ApplyTempState(*state); });
    return true;
}

void CAudioPluginSkinGUI::ApplyTempState(CTempState& state)
{
    {
        const Core::CAutoLock guard(editorLock);
        std::erase_if(pendingStates, [&state](const auto& pending) { return pending.get() == &state; });
    }
    // Not under the lock: the build may ask the user, while the host saves on another thread.
    if (IsOpen() && state.reloadSkin)
        LoadSkin();
    if (state.modifiedChanged)
        modifiedEvents.Notify();
    if (state.hasSkinState)
        skinWindow.ApplyState(std::move(state.skinState), state.incremental);
}

} // namespace Nuvrel::Audio::Plugin
