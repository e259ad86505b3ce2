// The main menu, the presets menu and the MIDI and automation menu of one parameter.

#include "editor/AudioPluginSkinGUI.h"
#include "editor/settings/GUIControlSetupDialog.h"
#include "foundation/system/Files.h"
#include "gui/menus/Menu.h"
#include "gui/menus/PopupMenu.h"
#include "gui/resources/CursorHandles.h"
#include "plugin/presets/PresetsManager.h"

namespace Nuvrel::Audio::Plugin
{
using DataModel::Objects::CAction;

namespace
{

// Stands in for the presets wherever a list or a folder has none.
constexpr const char* noPresets = "(None)";

/// The items of the MIDI and automation menu, by position.
enum class ESetupItem
{
    // The order must match that of the AddItem calls in Execute, which casts the menu's result to
    // this type: 0 is Learn and 3 is Settings.
    Learn,
    Unlearn,
    Automation,
    Settings
};

// Disables position 0, so the menu must still be empty when this is called; otherwise another item
// would be greyed out.
void AddDisabledItem(GUI::IMenu& menu, const char* text)
{
    menu.AddItem(text);
    menu.SetItemEnabled(0, false);
}

} // namespace

void CAudioPluginSkinGUI::ShowMainMenu()
{
    if (!IsOpen())
    {
        return;
    }
    // Taken before the menu is filled, as the presets may be rescanned on the way and the mouse
    // may move meanwhile.
    const Core::C2DPoint mouse = GUI::GetCursorPosition();

    // Only the menu offers these, so they live only as long as it does.
    CEditorAction skinsPage(*this, &CAudioPluginSkinGUI::OpenSkinsWebPage);
    CEditorAction presetSkin(*this, &CAudioPluginSkinGUI::SetPresetSkin);
    // The predicate holds while the preset has a skin of its own; with the global skin in use
    // there is nothing to switch to.
    CEditorAction globalSkin(*this, &CAudioPluginSkinGUI::UseGlobalSkin,
                             [](CAudioPluginSkinGUI& editor) { return !editor.UsesGlobalSkin(); });
    CEditorAction presetSettings(*this, &CAudioPluginSkinGUI::ShowPresetSettings);
    CEditorAction globalSettings(*this, &CAudioPluginSkinGUI::ShowGlobalSettings);
    skinsPage.GetInfo().SetName("Get More Skins");
    presetSkin.GetInfo().SetName("Set Preset Skin...");
    globalSkin.GetInfo().SetName("Use Global Skin");
    presetSettings.GetInfo().SetName("Preset Settings...");
    globalSettings.GetInfo().SetName("Global Settings...");

    GUI::CPopupMenu menu;
    // Needed because the check mark below is set by position, and the presets part is not there in
    // every plugin.
    int position = 0; // That of the next item.
    if (connections.GetPresetsManager())
    {
        auto presets = std::make_unique<GUI::CMenu>("Presets");
        FillPresetsMenu(*presets);
        menu.AddSubMenu(std::move(presets));
        menu.AddSeparator();
        // The submenu and its separator each take one position.
        position += 2;
    }
    menu.AddAction(presetSkin);
    menu.AddAction(globalSkin);
    // With the presets part, "Set Preset Skin..." is at 2 and this item at 3; without it they are
    // at 0 and 1. An item inserted above must be counted in position too.
    menu.SetItemChecked(position + 1, UsesGlobalSkin());
    menu.AddSeparator();

    if (undoAction)
    {
        menu.AddAction(*undoAction);
    }
    if (redoAction)
    {
        menu.AddAction(*redoAction);
    }
    menu.AddSeparator();

    menu.AddAction(presetSettings);
    menu.AddAction(globalSettings);
    menu.AddSeparator();

    // Looked up at each opening, so the item appears only while the file is there.
    if (System::FileExists(GetManualPath()))
    {
        menu.AddAction(manualAction);
    }
    menu.AddAction(productPageAction);
    menu.AddAction(skinsPage);
    menu.AddSeparator();

    if (System::IsDirectory(GetLegalPath()))
    {
        menu.AddAction(legalAction);
    }
    menu.AddAction(aboutAction);

    // Must come last in the method: the actions above are locals that the menu was given by
    // reference.
    menu.Track(skinWindow, mouse);
}

void CAudioPluginSkinGUI::ShowPresetsMenu()
{
    if (!IsOpen())
    {
        return;
    }
    const Core::C2DPoint mouse = GUI::GetCursorPosition();
    GUI::CPopupMenu menu;
    FillPresetsMenu(menu);
    menu.Track(skinWindow, mouse);
}

// Serves both the popup of ShowPresetsMenu and the submenu of the main menu. Factory presets go
// into a submenu under their folder's name, while the user's folders and presets are listed
// directly in the given menu.
void CAudioPluginSkinGUI::FillPresetsMenu(GUI::CMenuBase& menu)
{
    IPresetsManager* const presets = connections.GetPresetsManager();
    if (!presets)
    {
        return;
    }

    // Decided before the rescan, which may find presets that the menu then lists below.
    if (presets->GetFactoryPresets().GetCount() == 0 && presets->GetUserPresets().GetCount() == 0)
    {
        AddDisabledItem(menu, noPresets);
    }
    if (presets->GetFactoryPresets().GetCount() > 0)
    {
        AddPresetsFolder(menu, presets->GetFactoryPresetsFolder(), presets->GetFactoryPresets());
    }
    // Comes before the user's presets are listed, so that the menu shows the folder as it is now
    // and its actions hold pointers obtained after the rescan.
    presets->RefreshPresets();
    AddPresetsFolderItems(menu, presets->GetUserPresetsFolder(), presets->GetUserPresets());
    menu.AddSeparator();

    // Without a serializer for the state, presets can still be picked above, but the file and
    // default commands are left out.
    if (connections.GetStateSerializer())
    {
        menu.AddAction(loadPresetAction);
        menu.AddAction(savePresetAction);
        menu.AddSeparator();
        menu.AddAction(saveAsDefaultAction);
        menu.AddAction(resetDefaultAction);
    }
}

// Calls AddPresetsFolderItems, which calls back for each subfolder, so the menus nest as deeply as
// the folders do. A folder "Bass" with one subfolder and two presets becomes a submenu of three
// entries.
void CAudioPluginSkinGUI::AddPresetsFolder(GUI::CMenuBase& menu, const IPresetFolder& folder, IPresets& presets)
{
    auto subMenu = std::make_unique<GUI::CMenu>(folder.GetName());
    if (folder.GetSubFolders().GetCount() == 0 && folder.GetItems().GetCount() == 0)
    {
        AddDisabledItem(*subMenu, noPresets);
    }
    else
    {
        AddPresetsFolderItems(*subMenu, folder, presets);
    }
    menu.AddSubMenu(std::move(subMenu));
}

void CAudioPluginSkinGUI::AddPresetsFolderItems(GUI::CMenuBase& menu, const IPresetFolder& folder, IPresets& presets)
{
    const auto& subFolders = folder.GetSubFolders();
    for (int index = 0; index < subFolders.GetCount(); ++index)
    {
        AddPresetsFolder(menu, *subFolders.GetItem(index), presets);
    }

    const auto& items = folder.GetItems();
    for (int index = 0; index < items.GetCount(); ++index)
    {
        // A folder holds positions in the list of presets, not the presets themselves.
        const int presetIndex = *items.GetItem(index);
        // With 10 presets, 0 to 9 are valid; an entry of -1 or 10 is left out of the menu rather
        // than read outside the list.
        if (presetIndex < 0 || presetIndex >= presets.GetCount())
        {
            continue;
        }
        IPreset* const preset = presets.GetItem(presetIndex);
        // The menu takes ownership of this action, unlike those of the main menu. The action holds
        // a plain pointer, so the preset must stay in its list until the menu is done.
        auto action = std::make_unique<CAction>([this, preset] { SelectPreset(preset); });
        action->GetInfo().SetName(preset->GetName());
        menu.AddAction(std::move(action));
    }
}

void CAudioPluginSkinGUI::SelectPreset(IPreset* preset)
{
    if (!preset)
    {
        return;
    }
    preset->Apply();
    // Cleared after Apply, so that a change noted while the preset is being applied does not leave
    // it marked as modified.
    SetModified(false);
    RecordUndoStepLater();
}

void CAudioPluginSkinGUI::CMIDIAutomSetupCommand::Execute()
{
    // The skin counts what is done here as the user's change. The capture belongs to the skin window, which outlives
    // this command, so it is ended even if a rebuilt skin has deleted the command meanwhile.
    Core::ICapture& heldCapture = capture;
    heldCapture.BeginCapture();

    const Core::C2DPoint mouse = GUI::GetCursorPosition();
    GUI::CPopupMenu menu;
    menu.AddItem("MIDI Learn");
    menu.AddItem("MIDI Unlearn");
    menu.AddItem("Enable Automation");
    menu.AddItem("Settings...");
    menu.SetItemChecked(static_cast<int>(ESetupItem::Learn), IsLearning());
    menu.SetItemChecked(static_cast<int>(ESetupItem::Automation), setting.IsAutomationEnabled());
    // Automation can be switched for an output only; for an input the item is shown but greyed
    // out.
    menu.SetItemEnabled(static_cast<int>(ESetupItem::Automation), output);

    // The menu handles messages while it is open, and one of them may rebuild the skin and delete
    // this command. No member may be read after Track unless the witness still reports it alive.
    const GUI::CLifetime::CWitness alive = lifetime.Watch();
    const int chosen = menu.Track(owner, mouse);
    if (alive.IsAlive())
    {
        // A side that follows the global settings would not keep a change made here, so the flag
        // is dropped with each of them. The flag is null where the plugin has no such choice.
        const auto useOwnSetting = [this] {
            if (usesDefaults)
            {
                usesDefaults->SetValue(false);
            }
        };
        // A result outside 0 to 3 matches no item and changes nothing.
        switch (static_cast<ESetupItem>(chosen))
        {
        case ESetupItem::Learn:
            // Choosing the item again while a learner exists ends the learning and leaves the
            // setting as it stands.
            if (learner)
            {
                learner.reset();
                break;
            }
            learner = std::make_unique<CMIDILearner>(lastMessage, setting, /*startEnabled=*/true);
            useOwnSetting();
            setting.SetMIDIEnabled(true);
            break;
        case ESetupItem::Unlearn:
            // Switching MIDI off is a setting of the preset's own, which its state must then keep.
            learner.reset();
            useOwnSetting();
            setting.SetMIDIEnabled(false);
            break;
        case ESetupItem::Automation:
            useOwnSetting();
            setting.SetAutomationEnabled(!setting.IsAutomationEnabled());
            break;
        case ESetupItem::Settings:
            // The window edits the setting at once: what it changes is the preset's own, at every opening.
            useOwnSetting();
            // The dialog object is made once and kept, while its window is created anew after it
            // was closed. If the window is still open, it stays where it is.
            if (!dialog)
            {
                dialog = std::make_unique<CGUIControlSetupDialog>(setting, lastMessage, paramInfo, capture, output);
            }
            if (!dialog->IsCreated())
            {
                // Hidden until it has been moved to the mouse, so that it does not flash up
                // elsewhere first.
                dialog->SetVisible(false);
                if (dialog->CreateInWidget(owner))
                {
                    dialog->BringToFront();
                    dialog->SetPosition(mouse);
                    dialog->SetVisible(true);
                }
            }
            break;
        default:
            break;
        }
    }
    // Reached on every path through the switch, and by way of the local reference, since the
    // member may be gone.
    heldCapture.EndCapture();
}

} // namespace Nuvrel::Audio::Plugin
