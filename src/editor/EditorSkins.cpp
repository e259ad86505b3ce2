// Which skin the editor shows, how it falls back, and the build of one skin with what the editor offers to it.

#include "SkinEngine/factory/ModelSharing.h"
#include "datamodel/descriptors/ParamInfo.h"
#include "datamodel/descriptors/StringInfo.h"
#include "datamodel/wrappers/CaptureValueWrapper.h"
#include "editor/AudioPluginSkinGUI.h"
#include "foundation/system/Files.h"
#include "gui/dialogs/FileDialog.h"
#include "gui/dialogs/MessageBoxes.h"
#include "plugin/exposure/PluginDefines.h"
#include "plugin/exposure/PluginExposure.h"
#include "plugin/model/AudioPluginModel.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Nuvrel::Audio::Plugin
{

namespace
{
constexpr const char* errorCaption = "Error";
constexpr const char* chooseValidSkin = "Could not load skin. Please choose a valid skin file.";

constexpr const char* presetNameId = "current_preset.name";
constexpr const char* presetModifiedId = "current_preset.modified";

// The index starts at 0: side "input" with index 3 gives "Show_dsp.input3_ControlSetup". A skin
// must use exactly this name to get the action.
std::string ControlSetupName(const char* side, int index)
{
    return std::string("Show_dsp.") + side + std::to_string(index) + "_ControlSetup";
}
} // namespace

// Choice and fallbacks

namespace
{
// Counts a command of the skin choice for as long as it runs.
class CChoosing final
{
public:
    // A count rather than a flag, because commands nest: SetPresetSkin may call LoadSkin, which
    // makes it 2, and the inner end must not report that the outer one is over. The destructor
    // covers the early returns.
    explicit CChoosing(int& count) : count(count) { ++count; }
    ~CChoosing() { --count; }
    // A copy would count down a second time without having counted up.
    CChoosing(const CChoosing&) = delete;
    CChoosing& operator=(const CChoosing&) = delete;

private:
    int& count;
};
} // namespace

// Callers keep the result as "since" and compare it later: a different number means that another
// choice has arrived in the meantime.
std::uint64_t CAudioPluginSkinGUI::GetChoiceChanges() const
{
    const Core::CAutoLock guard(editorLock);
    return choiceChanges;
}

// Writes the choice only if none has arrived since the caller took its number. With since at 4 and
// the count at 5 it returns false and changes nothing. A null argument leaves that half as it is.
// The count itself is not raised, so a command may call this several times with the same number.
bool CAudioPluginSkinGUI::SetSkinChoice(std::uint64_t since, const Core::CCharString* file, const bool* global)
{
    const Core::CAutoLock guard(editorLock);
    if (choiceChanges != since)
        return false;
    if (file)
        skinFile = *file;
    if (global)
        useDefault = *global;
    return true;
}

// True tells the calling command to stop, because a newer choice has replaced its own.
bool CAudioPluginSkinGUI::YieldToLoadedState(std::uint64_t since)
{
    const std::uint64_t now = GetChoiceChanges();
    if (now == since)
        return false;
    // LoadSkin may already have shown the newer choice within the command. With since at 4 and the
    // count at 5, a shownChoice of 5 needs no second build, while 4 does.
    if (shownChoice != now)
        LoadSkin();
    return true;
}

// Repeats the whole attempt until the choice it worked on is still the current one at the end, or
// the window is gone.
bool CAudioPluginSkinGUI::LoadSkin()
{
    const CChoosing choosingNow(choosing);
    for (std::uint64_t since = GetChoiceChanges();;)
    {
        const bool loaded = LoadChosenSkin(since);
        const std::uint64_t now = GetChoiceChanges();
        if (now == since || !HasWindow())
        {
            // Stores the number that was worked on, not the latest. If the window closed after a
            // newer choice came in, the two differ and that choice still counts as not shown.
            shownChoice = since;
            return loaded;
        }
        // A state loaded while the user was asked: its skin, with its own fallbacks, in place of what was chosen.
        since = now;
    }
}

// Tries the chosen skin, then what the user picks, then the global skin, then the factory's. False
// means that no skin could be built, that the window is gone or that the choice was replaced;
// LoadSkin tells these apart by the count. No lock is held while a box is open.
bool CAudioPluginSkinGUI::LoadChosenSkin(std::uint64_t since)
{
    const auto choose = [this, since](const Core::CCharString& path, bool global) {
        return SetSkinChoice(since, &path, &global);
    };
    // The boxes below run the window's posted commands. A host may close the window from one of them: there is then
    // no skin to show, nor any reason to fall back, and the choice stands for the next opening. Or it may load a
    // state, whose choice then takes the place of this one.
    const auto answered = [this, since] { return HasWindow() && GetChoiceChanges() == since; };

    if (!HasWindow())
        return false;
    // An empty path is treated as following the global skin. The path is fetched anew here, so a
    // preset that follows it gets the current global skin and not the one it was last shown with.
    if ((GetSkinFile().IsEmpty() || UsesGlobalSkin()) && !choose(GetGlobalSkinPath(), true))
        return false;

    if (!BuildSkin())
    {
        GUI::ShowErrorMessageBox(GetDialogOwner(), chooseValidSkin, errorCaption);
        if (!answered())
            return false;
        // True means that the picked skin has already been built. After false, answered()
        // separates a plain cancel, which goes on to the fallbacks, from a closed window or a
        // newer choice, which ends here.
        if (!ChooseSkin(since))
        {
            if (!answered())
                return false;
            bool loaded = false;
            // If the global skin is what has just failed, it is not tried a second time and the
            // factory's comes next.
            if (!UsesGlobalSkin())
            {
                if (!choose(GetGlobalSkinPath(), true))
                    return false;
                GUI::ShowInformationMessageBox(GetDialogOwner(), "Loading global skin.", "Information");
                if (!answered())
                    return false;
                loaded = BuildSkin();
                if (!loaded)
                {
                    GUI::ShowErrorMessageBox(GetDialogOwner(),
                                             "Could not load global skin. Loading factory default skin instead.",
                                             errorCaption);
                    if (!answered())
                        return false;
                }
            }
            if (!loaded)
            {
                // Where the global skin differs from the factory's, this repairs the preferences below.
                const Core::CCharString factory = GetFactorySkinPath();
                // With "my.xml" as the global skin, the flag becomes true and the factory path is
                // stored as global further down. If the global skin already is the factory's, the
                // flag becomes false and nothing is stored.
                if (!choose(factory, factory != GetGlobalSkinPath()))
                    return false;
                if (!BuildSkin())
                {
                    GUI::ShowErrorMessageBox(GetDialogOwner(),
                                             "Could not load factory default skin. Please reinstall the software.",
                                             errorCaption);
                    return false;
                }
            }
        }
    }

    // Copied under the lock but stored after it is released, so SetGlobalSkinPath does not run
    // while the lock is held. A preset's own skin leaves this empty.
    std::optional<Core::CCharString> shownGlobal;
    {
        const Core::CAutoLock guard(editorLock);
        if (choiceChanges != since)
            return false;
        // Covers a file picked in the dialog while the global skin was in use: it becomes the new
        // global skin.
        if (useDefault)
            shownGlobal = skinFile;
    }
    if (shownGlobal)
        SetGlobalSkinPath(*shownGlobal);
    return true;
}

// Asks again after each file that fails, until one is built or the user cancels. A failed file
// stays in skinFile, so the caller has to put the old one back if it wants it.
bool CAudioPluginSkinGUI::ChooseSkin(std::uint64_t since)
{
    const Core::CCharString remembered = GetSkinFile();
    for (;;)
    {
        GUI::Dialogs::CFileOpenDialog dialog;
        dialog.SetTitle(UsesGlobalSkin() ? "Choose global skin" : "Choose skin for current preset");
        dialog.AddFilter("Skin Files (*.xml)", "*.xml");
        // Each round offers the file that was set on entry, not the one that has just failed.
        if (!remembered.IsEmpty() && System::FileExists(remembered))
            dialog.SetFileName(remembered);

        // Owned by the isolation widget, because a failed build has already destroyed the skin
        // window.
        const std::optional<Core::CFilePath> chosen = dialog.Show(&isolationWidget);
        // Only the path is written; whether it is for the preset or global stays as the caller set
        // it.
        if (!chosen || !HasWindow() || !SetSkinChoice(since, &*chosen, nullptr))
            return false;
        if (BuildSkin())
            return true;
        GUI::ShowErrorMessageBox(GetDialogOwner(), chooseValidSkin, errorCaption);
        if (!HasWindow() || GetChoiceChanges() != since)
            return false;
    }
}

void CAudioPluginSkinGUI::SetPresetSkin()
{
    const CChoosing choosingNow(choosing);
    const std::uint64_t since = GetChoiceChanges();
    const Core::CCharString rememberedFile = GetSkinFile();
    const bool rememberedDefault = UsesGlobalSkin();
    // Read now, because each build destroys the skin window, and the new one is moved back here at
    // the end.
    const Core::C2DPoint position = skinWindow.GetPosition();
    constexpr bool own = false;

    // The flag is cleared before the user is asked: it decides the dialog's title, and a path
    // picked for the preset must not be stored as the global one.
    bool chosen = SetSkinChoice(since, nullptr, &own) && ChooseSkin(since);
    // A cancel before any file was tried leaves the path unchanged, so this is skipped and the
    // skin on screen is not rebuilt.
    if (!chosen && GetChoiceChanges() == since && GetSkinFile() != rememberedFile)
    {
        // A file that was tried and failed has taken the place of the previous one.
        chosen = SetSkinChoice(since, &rememberedFile, nullptr) && LoadSkin();
    }
    if (YieldToLoadedState(since))
        return;
    if (!chosen)
    {
        // Puts back the flag cleared above; it is ignored if a newer choice has come in.
        SetSkinChoice(since, nullptr, &rememberedDefault);
        return;
    }

    // A state read just now is applied in turn, once the command has returned.
    if (!SetSkinChoice(since, nullptr, &own))
        return;
    skinWindow.SetPosition(position);
    SetModified(true);
    RecordUndoStep();
}

void CAudioPluginSkinGUI::UseGlobalSkin()
{
    Core::CCharString remembered;
    // Fetched before the lock is taken, so that the lock is held only for the members.
    Core::CCharString global = GetGlobalSkinPath();
    std::uint64_t since = 0;
    {
        // The test of the flag, the count and both writes share one lock, so since belongs to
        // exactly the state that is replaced.
        const Core::CAutoLock guard(editorLock);
        if (useDefault)
            return;
        since = choiceChanges;
        useDefault = true;
        remembered = skinFile;
        skinFile = global;
    }
    // Only the flag has changed then. The right skin is already on screen, so there is no rebuild,
    // modified mark or undo step.
    if (global == remembered)
        return;
    LoadSkin();
    if (YieldToLoadedState(since))
        return;
    SetModified(true);
    RecordUndoStep();
}

// An empty path ends at the global skin, because LoadChosenSkin treats it so and sets the flag
// again. The inner block frees the lock before LoadSkin, which may wait for the user.
bool CAudioPluginSkinGUI::SetPresetSkinFile(Core::CTextView path)
{
    {
        const Core::CAutoLock guard(editorLock);
        useDefault = false;
        skinFile = Core::CCharString(path);
    }
    return LoadSkin();
}

// The build

bool CAudioPluginSkinGUI::BuildSkin()
{
    // The window goes before the actions, since its controls may still refer to them. From here
    // until a successful Load there is no skin on screen, which is why callers need a fallback.
    skinWindow.Destroy();
    controlSetupActions.clear();

    // Set before the skin is parsed, so that they are in place for PreParse as well as for Load.
    SetSkinDefines();
    const Core::CCharString path = GetSkinFile();
    // Finds out which names the skin uses, so that only those are offered to it below. Null means
    // that the file could not be used, and nothing has been exposed by then.
    const AppEngine::ISkinModelExposure* const usedNames = skinWindow.PreParse(path.GetCString());
    if (!usedNames)
        return false;
    OnSkinPreParsed(*usedNames);

    CActionList actions;
    GatherActions(*usedNames, actions);
    // GatherMIDIObjects dereferences both without a check, so this test must stay in front of it.
    if (connections.GetMIDIController() && lastMessageProxy)
        GatherMIDIObjects(*usedNames, actions);
    // The model has to be filled before Load, when the skin's controls look for the names they are
    // bound to.
    ExposeEditorObjects(*usedNames, actions);

    const bool loaded = skinWindow.Load(&isolationWidget, path.GetCString(), /*visible=*/true);
    if (loaded)
    {
        OnSkinSizeChanged();
        OnSkinLoaded();
    }
    return loaded;
}

void CAudioPluginSkinGUI::SetSkinDefines()
{
    Containers::CNamedAttributes& defines = skinWindow.GetDefines();
    SetPluginDefines(connections, defines);
    OnSetSkinDefines(defines);
    // Written last, so for a name that the plugin or OnSetSkinDefines has also set, the value from
    // skinDefines comes after theirs.
    Containers::ForEachAttribute(
        skinDefines, [&defines](const char* name, const char* value) { defines.SetAttribute(name, value); });
}

void CAudioPluginSkinGUI::GatherActions(const AppEngine::ISkinModelExposure& usedNames, CActionList& actions)
{
    const bool history = connections.GetHistoryManager() != nullptr;
    const bool presets = connections.GetPresetsManager() != nullptr;
    // A null action means that the plugin lacks what the command needs, and the loop then leaves
    // the name out. The names are literals and the actions belong to the editor, so both outlive
    // the list built here.
    const std::pair<const char*, DataModel::Objects::IConstAction*> offered[] = {
        {"OpenMenu", &mainMenuAction},
        {"OpenPresetsMenu", &presetsMenuAction},
        {"DisplayAbout", &aboutAction},
        {"OpenManual", &manualAction},
        {"OpenWebsite", &productPageAction},
        {"Undo", history ? undoAction.get() : nullptr},
        {"Redo", history ? redoAction.get() : nullptr},
        {"LoadPreset", presets ? &loadPresetAction : nullptr},
        {"SavePreset", presets ? &savePresetAction : nullptr},
        {"SaveAsDefaultPreset", presets ? &saveAsDefaultAction : nullptr},
        {"NextPreset", presets ? &nextPresetAction : nullptr},
        {"PreviousPreset", presets ? &previousPresetAction : nullptr},
        {"ResetPresetMIDISettings", &resetPresetMIDISettingsAction},
    };
    for (const auto& [name, action] : offered)
    {
        if (action && usedNames.IsUsed(name))
            actions.emplace_back(name, action);
    }
}

void CAudioPluginSkinGUI::GatherMIDIObjects(const AppEngine::ISkinModelExposure& usedNames, CActionList& actions)
{
    IMIDIController& midi = *connections.GetMIDIController();
    AppEngine::ISkinUI& skin = skinWindow.GetSkinUI();
    AppEngine::ISkinModel& model = skin.GetSkinModel();

    // The names must outlive the list, so they are kept until the end of the build in the actions' descriptors.
    const auto addSide = [&](const char* side, IMIDICCSettings& settings, const auto* params,
                             Core::TIValue<bool>* usesDefaults, bool output) {
        // The shorter list decides: 8 settings and 5 parameters give indices 0 to 4. Without
        // parameters the count is 0 and the side adds nothing.
        const int count = params ? std::min(settings.GetCount(), params->GetCount()) : 0;
        for (int index = 0; index < count; ++index)
        {
            const std::string name = ControlSetupName(side, index);
            // Skipped before the command is made, so an unused control costs no command and no
            // subscriptions.
            if (!usedNames.IsUsed(name.c_str()))
                continue;
            // The command keeps references to the setting, the last message and the skin, so it
            // must not outlive them. BuildSkin drops the commands of the previous skin before
            // making these.
            auto command = std::make_unique<CMIDIAutomSetupCommand>(
                skinWindow, *settings.GetItem(index), *lastMessageProxy, params->GetItem(index)->GetInfo(), skin,
                usesDefaults, skinWindow.GetModelChangeListener(), skinWindow.GetModificationListener(), output);
            auto action = std::make_unique<DataModel::Objects::CAction>(std::move(command));
            action->GetInfo().SetName(name.c_str());
            // Taken from the action and not from the local string, which ends with this pass of
            // the loop.
            actions.emplace_back(action->GetInfo().GetName(), action.get());
            // Moving the owning pointer does not move the action, so the address and name already
            // in the list stay valid.
            controlSetupActions.push_back(std::move(action));
        }
    };
    // The last argument becomes the command's output flag, which decides whether its menu lets
    // automation be switched.
    addSide("input", midi.GetInputSettings(), connections.GetInputParams(), connections.GetMIDIInputDefault(), false);
    addSide("output", midi.GetOutputSettings(), connections.GetOutputParams(), connections.GetMIDIOutputDefault(),
            true);

    if (const AppEngine::UsageMask usage = usedNames.GetStringUsage(presetNameId); usage != AppEngine::Usage::None)
    {
        const DataModel::Objects::CStringInfo info("Preset Name", nullptr, "No Name");
        // Added as a constant string: the skin can show the name but not set it, and hears of a
        // new one through presetNameChangedEvents.
        model.AddConstString(presetNameId,
                             DataModel::CConstStringWrapper::Create(*this, info, &CAudioPluginSkinGUI::GetPresetName,
                                                                    presetNameChangedEvents),
                             usage);
    }
    if (const AppEngine::UsageMask usage = usedNames.GetParamUsage(presetModifiedId); usage != AppEngine::Usage::None)
    {
        DataModel::Objects::CParamInfo info(DataModel::Objects::EParamType::Real, 0, 0, 0);
        info.SetName("Preset Modified");
        info.SetType(DataModel::Objects::EParamType::Boolean);
        info.SetDefault(0);
        info.SetMax(1); // So that a light bound to it can come on.
        // Read from IsModified when needed, with modifiedEvents to tell the skin when to look
        // again, so no second copy has to be kept in step.
        model.AddConstParam(
            presetModifiedId,
            DataModel::CConstParamWrapper::Create(*this, info, &CAudioPluginSkinGUI::IsModified, modifiedEvents),
            usage);
    }
    // Called once the editor's own two values are in the model, so a derived editor adds its
    // objects to those.
    OnExposeObjects(usedNames, model);
}

void CAudioPluginSkinGUI::ExposeEditorObjects(const AppEngine::ISkinModelExposure& usedNames,
                                              const CActionList& actions)
{
    AppEngine::ISkinModel& model = skinWindow.GetSkinUI().GetSkinModel();
    // Changes of MIDI input and output settings get a listener each, so that a change on one side
    // leaves the defaults flag of the other alone.
    const ExposureListeners listeners{
        .changed = &skinWindow.GetModelChangeListener(),
        .trackedChanged = &skinWindow.GetModificationListener(),
        .midiInputChanged = &clearInputDefault,
        .midiOutputChanged = &clearOutputDefault,
    };
    ExposePluginObjects(connections, model, &usedNames, listeners);

    // The model gets plain pointers, so the gathered actions must live as long as the loaded skin;
    // the member controlSetupActions sees to that for the MIDI ones.
    for (const auto& [name, action] : actions)
        model.AddAction(name, {action, false}, usedNames.GetStringUsage(name));

    if (IAudioPluginModel* const pluginModel = connections.GetModel())
    {
        // Either model may be null and is then passed over. Proxies are limited to the names that
        // the skin uses, like everything else offered to it.
        for (const AppEngine::ISkinModel* source : {pluginModel->GetModel(), pluginModel->GetSharedModel()})
        {
            if (source)
                AppEngine::CreateModelProxies(model, *source, &usedNames);
        }
    }
}

} // namespace Nuvrel::Audio::Plugin
