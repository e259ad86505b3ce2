// The editor's part of the plug-in's state: which skin the preset shows, whether it was changed since it was loaded,
// and the skin's own values.

#include "editor/AudioPluginSkinGUI.h"
#include "foundation/serialization/SerializerFunction.h"

#include <algorithm>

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
    /// An incremental stream is read over `base`, if there is one.
    CSkinStateReader(const AppEngine::CGUISkinWindow& window, const AppEngine::CSkinModel::CState* base)
        : window(window), base(base)
    {
    }

    bool DeSerialize(const Serialization::IReadDataStream& stream) override
    {
        state = std::make_shared<const AppEngine::CSkinModel::CState>(window.ReadState(stream, base));
        return true;
    }

    AppEngine::CPublishedSkinState::CSnapshot state;

private:
    const AppEngine::CGUISkinWindow& window;
    const AppEngine::CSkinModel::CState* const base;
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

    // A state that was read while the window is open reaches the skin a moment later. Until then it is what the skin
    // is about to hold, and what the members already say.
    if (const AppEngine::CSkinModel::CState* const pending = GetPendingSkinState())
    {
        return stream.WriteObject(skinKey, Serialization::TSerializerFunction([pending](auto& skin) {
                                      return AppEngine::CGUISkinWindow::WriteState(skin, *pending);
                                  }));
    }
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

    const bool choiceChanged = useDefault != rememberedDefault || skinFile != rememberedFile;
    if (choiceChanged)
        ++choiceChanges;
    return choiceChanged && HasWindow();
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
        // The host may have taken the window away with the states queued for it.
        FinishPendingStates();
        DeSerializeGUIState(stream);
        return true;
    }

    // The members change at once; the window, and whoever watches the modified flag, on the GUI thread, which may be
    // building another skin at this very moment.
    auto state = std::make_shared<CTempState>();
    state->reloadSkin = ReadGUIState(stream, state->modifiedChanged);
    state->choice = choiceChanges;
    state->incremental = stream.IsIncremental();
    CSkinStateReader reader(skinWindow, GetPendingSkinState());
    if (stream.ReadObject(skinKey, reader))
        state->skinState = std::move(reader.state);
    pendingStates.push_back(state);
    isolationWidget.GetThreadInvoker().InvokeAsync([this, state] { ApplyTempState(*state); });
    return true;
}

void CAudioPluginSkinGUI::ApplyTempState(CTempState& state)
{
    // Not under the lock: the build may ask the user, while the host saves on another thread. The state stays pending
    // until the skin holds its values, so that those saves write them. A command of the skin choice that is asking the
    // user meanwhile builds the state's skin itself once it is answered, and a skin loaded since has shown it.
    if (state.reloadSkin && choosing == 0 && state.choice > shownChoice && IsOpen())
        LoadSkin();

    // Older states are still pending here only if the build of their skin asked the user while this one came in. They
    // are applied first, with this one: after it, their values would take the place of its own.
    std::vector<std::shared_ptr<CTempState>> due;
    {
        const Core::CAutoLock guard(editorLock);
        const auto found = std::ranges::find_if(
            pendingStates, [&state](const std::shared_ptr<CTempState>& pending) { return pending.get() == &state; });
        if (found == pendingStates.end())
            return; // A window that closed meanwhile, or a newer state, has done the rest.
        due.assign(pendingStates.begin(), std::next(found));
    }
    for (const std::shared_ptr<CTempState>& each : due)
        ApplyReadValues(*each);

    const Core::CAutoLock guard(editorLock);
    std::erase_if(pendingStates,
                  [&due](const std::shared_ptr<CTempState>& pending) { return std::ranges::count(due, pending) > 0; });
}

void CAudioPluginSkinGUI::FinishPendingStates()
{
    for (const std::shared_ptr<CTempState>& state : std::exchange(pendingStates, {}))
        ApplyReadValues(*state);
}

void CAudioPluginSkinGUI::ApplyReadValues(const CTempState& state)
{
    if (state.modifiedChanged)
        modifiedEvents.Notify();
    if (state.skinState)
        skinWindow.ApplyState(state.skinState, state.incremental);
}

const AppEngine::CSkinModel::CState* CAudioPluginSkinGUI::GetPendingSkinState() const
{
    for (auto pending = pendingStates.rbegin(); pending != pendingStates.rend(); ++pending)
    {
        if ((*pending)->skinState)
            return (*pending)->skinState.get();
    }
    return nullptr;
}

} // namespace Nuvrel::Audio::Plugin
