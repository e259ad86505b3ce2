// The editor's commands on presets: files, the default preset, stepping, and the export of the factory's.

#include "editor/AudioPluginSkinGUI.h"
#include "foundation/system/Files.h"
#include "gui/dialogs/FileDialog.h"
#include "gui/dialogs/MessageBoxes.h"
#include "plugin/midi/MIDIController.h"
#include "plugin/presets/PresetsManager.h"
#include "plugin/settings/DataPath.h"
#include "plugin/settings/DefaultSettings.h"

#include <algorithm>
#include <string_view>

namespace Nuvrel::Audio::Plugin
{
namespace
{

constexpr const char* presetFilter = "Presets Files (*.preset)";
constexpr const char* presetPattern = "*.preset";
constexpr const char* factoryFolder = "Factory";
constexpr const char* saveFailed = "Could not save preset file.";
constexpr const char* saveFailedTitle = "Save Preset Error";

/// A preset's name as the name of a file in a given folder. The name comes from the preset's own file, so it must not
/// climb out of that folder: separators, the other characters that Windows forbids and a name of dots alone become
/// underscores.
Core::CCharString ToFileName(Core::CTextView presetName)
{
    constexpr std::string_view forbidden = "<>:\"/\\|?*";
    std::string name(presetName);
    std::ranges::replace_if(
        name, [&](char c) { return static_cast<unsigned char>(c) < ' ' || forbidden.find(c) != forbidden.npos; }, '_');
    if (name.find_first_not_of('.') == std::string::npos)
    {
        std::ranges::replace(name, '.', '_');
    }
    return Core::CCharString(name);
}

/// Asks for a preset file, offering a name in the user's presets folder where there is one.
std::optional<Core::CFilePath> AskForPresetFile(GUI::Dialogs::CFileDialog& dialog, const char* title,
                                                const IAudioPluginDataPath* paths, Core::CTextView name,
                                                const GUI::IObject& owner)
{
    dialog.SetTitle(title);
    if (paths)
    {
        dialog.SetFileName(Core::CFilePath(paths->GetUserPresetsFolder()) / name);
    }
    dialog.AddFilter(presetFilter, presetPattern);
    return dialog.Show(&owner);
}

void ShowSaveFailure(HWND owner)
{
    GUI::ShowErrorMessageBox(owner, saveFailed, saveFailedTitle);
}

} // namespace

void CAudioPluginSkinGUI::LoadPresetFromFile()
{
    IPresetsManager* const presets = connections.GetPresetsManager();
    if (!presets)
    {
        return;
    }
    GUI::Dialogs::CFileOpenDialog dialog;
    const auto chosen = AskForPresetFile(dialog, "Load Preset", connections.GetDataPath(), "Preset File", skinWindow);
    if (!chosen)
    {
        return;
    }
    // A file that cannot be read changes nothing, so the preset stays as modified as it was.
    if (!presets->LoadPresetFile(*chosen))
    {
        GUI::ShowErrorMessageBox(skinWindow.GetHandle(), "Could not load preset file. Invalid preset file.",
                                 "Load Preset Error");
        return;
    }
    SetModified(false);
    RecordUndoStepLater();
}

void CAudioPluginSkinGUI::SavePresetToFile()
{
    IPresetsManager* const presets = connections.GetPresetsManager();
    if (!presets)
    {
        return;
    }
    GUI::Dialogs::CFileSaveDialog dialog;
    dialog.SetDefaultExtension("preset");
    dialog.SetFileMustExist(false);
    const auto chosen =
        AskForPresetFile(dialog, "Save Preset As", connections.GetDataPath(), ToFileName(presetName), skinWindow);
    if (!chosen)
    {
        return;
    }
    // The file is to say that the preset is unchanged since it was saved.
    const bool wasModified = IsModified();
    SetModified(false);
    if (!presets->SavePresetFile(*chosen))
    {
        SetModified(wasModified);
        ShowSaveFailure(skinWindow.GetHandle());
        return;
    }
    RecordUndoStepLater();
}

void CAudioPluginSkinGUI::SaveAsDefaultPreset()
{
    IPresetsManager* const presets = connections.GetPresetsManager();
    if (!presets)
    {
        return;
    }
    const bool wasModified = IsModified();
    SetModified(false);
    if (!presets->SaveAsDefaultPreset())
    {
        SetModified(wasModified);
        ShowSaveFailure(skinWindow.GetHandle());
        return;
    }
    RecordUndoStepLater();
}

void CAudioPluginSkinGUI::ResetDefaultPreset()
{
    if (IPresetsManager* const presets = connections.GetPresetsManager())
    {
        presets->ResetDefaultPreset();
    }
}

void CAudioPluginSkinGUI::NextPreset()
{
    if (IPresetsManager* const presets = connections.GetPresetsManager())
    {
        presets->SelectNextPreset();
        SetModified(false);
        RecordUndoStepLater();
    }
}

void CAudioPluginSkinGUI::PreviousPreset()
{
    if (IPresetsManager* const presets = connections.GetPresetsManager())
    {
        presets->SelectPreviousPreset();
        SetModified(false);
        RecordUndoStepLater();
    }
}

void CAudioPluginSkinGUI::ResetPresetMIDISettings()
{
    IMIDIController* const controller = connections.GetMIDIController();
    IAudioPluginDefaultSettings* const defaults = connections.GetDefaultSettings();
    Core::TIValue<bool>* const inputDefault = connections.GetMIDIInputDefault();
    Core::TIValue<bool>* const outputDefault = connections.GetMIDIOutputDefault();
    if (!controller || !defaults || !inputDefault || !outputDefault)
    {
        return;
    }
    defaults->GetInputCCSettings(controller->GetInputSettings());
    defaults->GetOutputCCSettings(controller->GetOutputSettings());
    inputDefault->SetValue(true);
    outputDefault->SetValue(true);
    RecordUndoStep();
}

void CAudioPluginSkinGUI::ExportFactoryPresets()
{
    IPresetsManager* const presets = connections.GetPresetsManager();
    const IAudioPluginDataPath* const paths = connections.GetDataPath();
    if (!presets || !paths || presets->GetFactoryPresets().GetCount() == 0)
    {
        return;
    }
    System::CreateFolderPath(Core::CFilePath(paths->GetUserPresetsFolder()) / factoryFolder);
    exportIndex = 0;
    presets->GetFactoryPresets().GetItem(exportIndex)->Apply();
    isolationWidget.GetThreadInvoker().InvokeAsync([this] { ExportFactoryPresetsStep(); });
}

/// Each step is posted, so that the window has caught up with one preset before the next is applied.
void CAudioPluginSkinGUI::ExportFactoryPresetsStep()
{
    IPresetsManager* const presets = connections.GetPresetsManager();
    const IAudioPluginDataPath* const paths = connections.GetDataPath();
    if (!presets || !paths)
    {
        return;
    }
    RefreshPresetName();
    Core::CCharString fileName = ToFileName(presetName);
    fileName += PresetExtension;
    presets->SavePresetFile(Core::CFilePath(paths->GetUserPresetsFolder()) / factoryFolder / fileName);

    IPresets& factory = presets->GetFactoryPresets();
    if (++exportIndex < factory.GetCount())
    {
        factory.GetItem(exportIndex)->Apply();
        isolationWidget.GetThreadInvoker().InvokeAsync([this] { ExportFactoryPresetsStep(); });
    }
}

} // namespace Nuvrel::Audio::Plugin
