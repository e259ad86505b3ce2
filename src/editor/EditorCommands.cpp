// Placeholders for the editor's menus, preset commands, About box and settings commands, which do nothing yet.

#include "editor/AudioPluginSkinGUI.h"

namespace Nuvrel::Audio::Plugin
{

// The seven commands from here take no part in the shown choice, file or undo state: a call
// returns at once and leaves the editor as it was.
void CAudioPluginSkinGUI::ShowMainMenu() {}
void CAudioPluginSkinGUI::ShowPresetsMenu() {}
// The menu is the caller's and comes back with the items it already had.
void CAudioPluginSkinGUI::FillPresetsMenu(GUI::CMenuBase&) {}
void CAudioPluginSkinGUI::AddPresetsFolder(GUI::CMenuBase&, const IPresetFolder&, IPresets&) {}
void CAudioPluginSkinGUI::AddPresetsFolderItems(GUI::CMenuBase&, const IPresetFolder&, IPresets&) {}
// The pointer is not read, so null and a real preset have the same result: none.
void CAudioPluginSkinGUI::SelectPreset(IPreset*) {}

void CAudioPluginSkinGUI::LoadPresetFromFile() {}
void CAudioPluginSkinGUI::SavePresetToFile() {}
void CAudioPluginSkinGUI::SaveAsDefaultPreset() {}
void CAudioPluginSkinGUI::ResetDefaultPreset() {}
void CAudioPluginSkinGUI::NextPreset() {}
void CAudioPluginSkinGUI::PreviousPreset() {}
void CAudioPluginSkinGUI::ResetPresetMIDISettings() {}
void CAudioPluginSkinGUI::ExportFactoryPresets() {}
// No further step is posted from here, so a run of steps would end with this call.
void CAudioPluginSkinGUI::ExportFactoryPresetsStep() {}

void CAudioPluginSkinGUI::BuildAboutText() {}
void CAudioPluginSkinGUI::OpenSkinsWebPage() {}
void CAudioPluginSkinGUI::OpenProductWebPage() {}
void CAudioPluginSkinGUI::OpenManual() {}
void CAudioPluginSkinGUI::OpenLegalInformation() {}

void CAudioPluginSkinGUI::ShowPresetSettings() {}
void CAudioPluginSkinGUI::ShowGlobalSettings() {}

// Leaves the capture, the learner and the dialog untouched.
void CAudioPluginSkinGUI::CMIDIAutomSetupCommand::Execute() {}

} // namespace Nuvrel::Audio::Plugin
