// "Preset Settings..." and "Global Settings...": the settings dialog over copies, applied only on "Ok".

#include "datamodel/capture/CaptureText.h"
#include "editor/AudioPluginSkinGUI.h"
#include "editor/settings/PluginSettingsDialog.h"
#include "foundation/containers/VectorAdapter.h"
#include "foundation/values/Value.h"
#include "gui/handles/ObjectHelpers.h"
#include "plugin/midi/MIDIController.h"
#include "plugin/settings/DefaultSettings.h"

#include <optional>

namespace Nuvrel::Audio::Plugin
{
namespace
{

using CSettingsCopy = CoreUtilities::TDynamicCollection<CMIDICCSetting, IMIDICCSetting>;
using CParamsAdapter =
    Containers::TConstVectorAdapter<DataModel::Objects::IConstCaptureParam,
                                    const Containers::IConstVector<DataModel::Objects::ICaptureParam>>;

/// What both variants of the dialog show, built afresh at each opening and gone with the dialog.
struct CDialogCopies
{
    // Needs a MIDI controller, which is dereferenced here unchecked; both callers return early
    // without one.
    CDialogCopies(const IPluginGUIConnections& connections, System::ITimerProvider& timers, const char* skinPath)
        : lastMessage(connections.GetMIDIController()->GetLastMessage(), timers), skinFile(skinPath)
    {
        if (IInputParams* const params = connections.GetInputParams())
        {
            // Without input parameters the adapter stays over the empty list it was made with, so
            // its count is 0 and no caller has to test for null.
            inputParams.SetWindow(*params);
        }
        if (IOutputParams* const params = connections.GetOutputParams())
        {
            outputParams = params;
        }
    }

    // The result refers to members of this object, so the object must outlive the dialog. The
    // fields not set here are what the two variants differ in; each caller fills in its own.
    CSettingsDialogInputs GetInputs()
    {
        return {lastMessage, skinFile, inputParams, inputSettings, *outputParams, outputSettings};
    }

    CConstMIDICCMessageTimerProxy lastMessage;
    DataModel::CCaptureText skinFile;
    CoreUtilities::TDynamicCollection<DataModel::Objects::CCaptureParam, DataModel::Objects::ICaptureParam> noParams;
    // Declared after noParams, because members are initialised in the order of declaration and the
    // adapter is built over that list.
    CParamsAdapter inputParams{noParams};
    CoreUtilities::TDynamicCollection<DataModel::Objects::CCaptureParam, DataModel::Objects::IConstCaptureParam>
        noOutputParams;
    // Points into this same object until the constructor replaces it. A copy of the struct would
    // still point to the first one's list.
    const IConstParamList* outputParams = &noOutputParams;
    CSettingsCopy inputSettings;
    CSettingsCopy outputSettings;
};

// For a product named "Synth" the title is "Synth Global Settings"; without product information it
// is the variant alone.
Core::CCharString ComposeTitle(const IPluginGUIConnections& connections, const char* variant)
{
    Core::CCharString title;
    if (const auto* const product = connections.GetProductInfo())
    {
        title += product->GetName();
        title += " ";
    }
    title += variant;
    return title;
}

/// Runs the dialog over its owner, with the tab that it last showed, and keeps that tab for the next time.
bool RunDialog(CPluginSettingsDialog& dialog, HWND owner, const char* title, Serialization::CMemDataObject& memory)
{
    // Kept hidden until title, position and tab are set, so that the user does not see them
    // change.
    dialog.SetVisible(false);
    // A window that could not be created counts as cancelled: the callers apply nothing, and the
    // remembered tab is left as it was.
    if (!dialog.Create(owner))
    {
        return false;
    }
    dialog.SetTitle(title);
    GUI::CenterWindowOnOwner(dialog);
    dialog.DeSerialize(memory);
    dialog.SetVisible(true);
    const bool accepted = dialog.ShowModal();
    // Emptied first, so that the new state replaces the old one instead of joining it. This
    // happens after a cancel as well, so the tab is remembered either way.
    memory.Clear();
    dialog.Serialize(memory);
    return accepted;
}

/// Gives the editor another skin file, under its lock, if the path differs and the window is open to show it.
/// True if the skin is then to be loaded.
bool TakeSkinFile(System::CCriticalSection& lock, Core::CCharString& skinFile, const Core::CCharString& wanted,
                  bool open)
{
    // Comparison and assignment share one lock, so no other holder of it can change the path in
    // between. The lock is released on return, before the caller loads the skin.
    const Core::CAutoLock guard(lock);
    // With the window closed the path is not stored either, even if it differs.
    if (!open || wanted == skinFile)
    {
        return false;
    }
    skinFile = wanted;
    return true;
}

} // namespace

void CAudioPluginSkinGUI::ShowPresetSettings()
{
    IMIDIController* const controller = connections.GetMIDIController();
    if (!controller || !IsOpen())
    {
        return;
    }
    // May be null, unlike the controller; the lambda below then has nothing to copy from.
    IAudioPluginDefaultSettings* const defaults = connections.GetDefaultSettings();
    Core::TIValue<bool>* const inputDefault = connections.GetMIDIInputDefault();
    Core::TIValue<bool>* const outputDefault = connections.GetMIDIOutputDefault();

    CDialogCopies copies(connections, skinWindow.GetTimerProvider(), GetSkinFile().GetCString());
    copies.inputSettings.Assign(controller->GetInputSettings());
    copies.outputSettings.Assign(controller->GetOutputSettings());
    // The dialog edits this local value, so a cancel leaves the editor's own flag alone.
    Core::TValue<bool> useGlobalSkin(UsesGlobalSkin());
    std::optional<Core::TValue<bool>> inputUsesDefaults;
    std::optional<Core::TValue<bool>> outputUsesDefaults;

    CSettingsDialogInputs inputs = copies.GetInputs();
    inputs.useGlobalSkin = &useGlobalSkin;
    if (inputDefault)
    {
        // emplace returns a reference to the value held in the optional, which stays in place
        // while the dialog runs. Without a flag the optional stays empty and the dialog's pointer
        // is not set.
        inputs.inputUsesDefaults = &inputUsesDefaults.emplace(inputDefault->GetValue());
    }
    if (outputDefault)
    {
        inputs.outputUsesDefaults = &outputUsesDefaults.emplace(outputDefault->GetValue());
    }

    CPluginSettingsDialog dialog(inputs);
    const Core::CCharString title = ComposeTitle(connections, "Current Preset Settings");
    if (!RunDialog(dialog, skinWindow.GetHandle(), title.GetCString(), presetSettingsDialogState))
    {
        return;
    }

    // A side that follows the global settings takes them anew, whatever was edited on its page.
    const auto apply = [defaults](const IMIDICCSettings& edited, IMIDICCSettings& preset, bool usesGlobal,
                                  void (IAudioPluginDefaultSettings::*getGlobal)(IMIDICCSettings&) const) {
        // There are three outcomes: an own side gets the edited rows, a following side gets the
        // global ones, and a following side without default settings stays as it was.
        if (!usesGlobal)
        {
            CopyMIDICCSettings(edited, preset);
        }
        else if (defaults)
        {
            (defaults->*getGlobal)(preset);
        }
    };
    // An empty optional counts as not following, so a plugin without the flag has its edited rows
    // copied.
    apply(copies.inputSettings, controller->GetInputSettings(), inputUsesDefaults && inputUsesDefaults->GetValue(),
          &IAudioPluginDefaultSettings::GetInputCCSettings);
    apply(copies.outputSettings, controller->GetOutputSettings(), outputUsesDefaults && outputUsesDefaults->GetValue(),
          &IAudioPluginDefaultSettings::GetOutputCCSettings);
    // The flags are set after the rows, so that nothing that reacts to a changed row by clearing
    // its flag can undo the choice made in the dialog.
    if (inputDefault)
    {
        inputDefault->SetValue(inputUsesDefaults->GetValue());
    }
    if (outputDefault)
    {
        outputDefault->SetValue(outputUsesDefaults->GetValue());
    }

    // With the global skin ticked, the path typed in the dialog is ignored.
    const Core::CCharString wanted = useGlobalSkin.GetValue() ? GetGlobalSkinPath() : copies.skinFile.GetValue();
    {
        // Set before LoadSkin, which reads the flag: if it were still true, the preset's own path
        // would be replaced by the global one. The block ends the lock before TakeSkinFile takes
        // it again.
        const Core::CAutoLock guard(editorLock);
        useDefault = useGlobalSkin.GetValue();
    }
    if (TakeSkinFile(editorLock, skinFile, wanted, IsOpen()))
    {
        LoadSkin();
    }
    // "Ok" counts as a change even if nothing was edited.
    SetModified(true);
    RecordUndoStep();
    changeEvents.Notify();
}

void CAudioPluginSkinGUI::ShowGlobalSettings()
{
    IMIDIController* const controller = connections.GetMIDIController();
    IAudioPluginDefaultSettings* const defaults = connections.GetDefaultSettings();
    if (!controller || !defaults || !IsOpen())
    {
        return;
    }

    CDialogCopies copies(connections, skinWindow.GetTimerProvider(), GetGlobalSkinPath().GetCString());
    // One row for each parameter, whatever the preferences file held.
    copies.inputSettings.SetCount(copies.inputParams.GetCount());
    // The counts are set before the defaults are read into the rows, and come from the parameters
    // the plugin has now.
    copies.outputSettings.SetCount(copies.outputParams->GetCount());
    defaults->GetInputCCSettings(copies.inputSettings);
    defaults->GetOutputCCSettings(copies.outputSettings);
    Core::TValue<double> refreshRate(defaults->GetOutputRefreshRate());

    CSettingsDialogInputs inputs = copies.GetInputs();
    inputs.outputRefreshRate = &refreshRate;

    CPluginSettingsDialog dialog(inputs);
    const Core::CCharString title = ComposeTitle(connections, "Global Settings");
    const HWND owner = GUI::GetObjectTopLevelHandle(skinWindow);
    if (!RunDialog(dialog, owner, title.GetCString(), globalSettingsDialogState))
    {
        return;
    }

    // The new values are all handed over before Save, so that one save covers them.
    defaults->SetInputCCSettings(copies.inputSettings);
    defaults->SetOutputCCSettings(copies.outputSettings);
    const Core::CCharString globalSkin(copies.skinFile.GetValue());
    defaults->SetSkinFile(globalSkin);
    defaults->SetOutputRefreshRate(refreshRate.GetValue());
    defaults->Save();

    // UsesGlobalSkin is tested first, so a preset with its own skin keeps its path and is not
    // marked as modified by a change of the global one.
    if (UsesGlobalSkin() && TakeSkinFile(editorLock, skinFile, globalSkin, IsOpen()))
    {
        LoadSkin();
        SetModified(true);
        RecordUndoStep();
    }
}

} // namespace Nuvrel::Audio::Plugin
