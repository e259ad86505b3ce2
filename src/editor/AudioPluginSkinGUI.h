#pragma once

#include "datamodel/actions/ActionWrapper.h"
#include "editor/CustomPluginGUI.h"
#include "foundation/commands/MemberCommand.h"
#include "foundation/containers/NamedAttributes.h"
#include "foundation/events/MTEventProvider.h"
#include "foundation/serialization/MemDataObject.h"
#include "foundation/system/CriticalSection.h"
#include "foundation/threads/TimerCommandAdapter.h"
#include "gui/menus/MenuBase.h"
#include "gui/native/IsolationWidget.h"
#include "gui/objects/Lifetime.h"
#include "plugin/internals/GUIConnections.h"
#include "plugin/internals/PluginGUI.h"
#include "plugin/midi/MIDICCMessageTimerProxy.h"
#include "plugin/midi/MIDIController.h"
#include "plugin/midi/MIDILearner.h"
#include "plugin/presets/Preset.h"
#include "skinui/window/GUISkinWindow.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Nuvrel::Audio::Plugin
{

class CGUIControlSetupDialog;

/// The plug-in's editor: a skin shown in the host's window, with the menus, preset commands, skin choice, About box
/// and settings dialogs around it.
///
/// One is made with every instance, long before any window, and lives as long as the instance. Its skin window and
/// every member stay while the window is closed; opening it again builds the skin anew from `skinFile`.
///
/// Threads. The window, the menus, the dialogs and every command belong to the host's GUI thread. `Connect` runs on
/// the thread that connects the plug-in. The state is written and read on whichever thread saves, loads or records
/// the plug-in; what that must do to the window is posted to the GUI thread, never invoked there. While the editor has
/// its window, the skin is the GUI thread's alone, even while it is being rebuilt: a save writes the values that the
/// skin window has published, and a load reads over them.
///
/// The editor lock guards `skinFile`, `useDefault` and the connections against those threads, and whether the window
/// exists. It is held only for short steps, never while a skin is built or the user is asked, so that a save or a
/// load never waits for the GUI thread. It is taken after the program lock that the presets and the history share,
/// never before: nothing that records, restores or synchronizes the history, and nothing of the presets but joining
/// and leaving their event, is called while it is held.
///
/// A state that the host loads while the skin choice asks the user (a box about a broken skin, or the skin dialog) is
/// the one that stands: once the user has answered, the choice changes nothing more and builds the loaded skin in
/// place of its fallback. The choice's own changes of `skinFile` and `useDefault` are therefore made only as long as
/// no state has changed them since it began.
class CAudioPluginSkinGUI : public virtual IPluginGUI, public virtual ICustomPluginGUI
{
public:
    /// The control-setup menu of one parameter, which a skin runs as "Show_dsp.inputN_ControlSetup" (or outputN).
    ///
    /// Lives from the build of the skin that uses it to the next build or the closing of the window. What it starts,
    /// learning or its settings window, lives as long as it does.
    class CMIDIAutomSetupCommand final : public Core::ICommand
    {
    public:
        /// Everything is borrowed; `usesDefaults` may be null. The two listeners hear of every change made here.
        CMIDIAutomSetupCommand(GUI::IWidget& owner, IMIDICCSetting& setting, const IConstMIDICCMessage& lastMessage,
                               const DataModel::Objects::IConstParamInfo& paramInfo, Core::ICapture& capture,
                               Core::TIValue<bool>* usesDefaults, Core::INotify& modelChanged,
                               Core::INotify& stateChanged, bool output);
        ~CMIDIAutomSetupCommand() override;

        /// Shows "MIDI Learn", "MIDI Unlearn", "Enable Automation" and "Settings..." at the mouse, and does the chosen.
        void Execute() override;

        bool IsLearning() const { return learner != nullptr; }

    private:
        GUI::IWidget& owner;
        IMIDICCSetting& setting;
        const IConstMIDICCMessage& lastMessage;
        const DataModel::Objects::IConstParamInfo& paramInfo;
        Core::ICapture& capture;
        Core::TIValue<bool>* const usesDefaults;
        const bool output;
        std::unique_ptr<CMIDILearner> learner;
        std::unique_ptr<CGUIControlSetupDialog> dialog;
        std::vector<Core::CCallbackHelper> subscriptions; // The listeners on the setting and on `usesDefaults`.
        GUI::CLifetime lifetime; // A skin that is rebuilt while the menu is open deletes the command.
    };

    /// The part of a state that was read away from the GUI thread, for `ApplyTempState` to apply there.
    struct CTempState
    {
        bool reloadSkin = false;
        bool incremental = false;
        /// The modified flag changed, and its event is still to be fired.
        bool modifiedChanged = false;
        /// The skin choice as of this state, in the count of `choiceChanges`.
        std::uint64_t choice = 0;
        /// The skin's part, if the state held one. Nobody changes it, so that a save may write it meanwhile.
        AppEngine::CPublishedSkinState::CSnapshot skinState;
    };

    CAudioPluginSkinGUI();
    ~CAudioPluginSkinGUI() override;

    CAudioPluginSkinGUI(const CAudioPluginSkinGUI&) = delete;
    CAudioPluginSkinGUI& operator=(const CAudioPluginSkinGUI&) = delete;

    // IPluginGUI

    void Connect(const IPluginGUIConnections* connections) override;
    /// True also when no skin could be loaded: the window is then open and empty.
    bool OpenWindow(NativeWindowHandle parent) override;
    /// Tears the skin down before it takes the lock, so that no save or load on another thread waits for it.
    void CloseWindow() override;
    void SetVisible(bool visible) override;
    /// Passes the size on as it is, without clamping.
    void SetBounds(const Core::C2DRectangle& bounds) override;
    void Redraw() override;
    Core::C2DSize GetSize() const override;
    /// Always the empty text.
    const char* GetTitle() const override { return ""; }
    NativeWindowHandle GetWindowHandle() const override;
    double GetOpacity() const override;
    Core::IEventProvider& GetSizeEvents() const override { return sizeChangedEvents; }
    Core::IEventProvider& GetChangeEvents() const override { return changeEvents; }
    Core::IEventProvider& GetOpacityEvents() const override;
    /// With the window open, the model is disabled (or enabled) by a posted command, in the order of the calls.
    void SuspendSkinModel() override;
    void ResumeSkinModel() override;

    // The "GUI" part of the plug-in's state. Both always succeed.

    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    /// Changes the members at once; with the window open, the skin follows on the GUI thread.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    // ICustomPluginGUI

    void RegisterCustomActionFactory(const char* typeName,
                                     Core::TOwnership<AppEngine::ICustomActionFactory> factory) override;
    bool AddCustomWidgetFactory(const char* elementName,
                                Core::TOwnership<const AppEngine::ICustomWidgetFactory> factory) override;
    void SetSkinDefine(const char* name, const char* value) override;

    // What skins see of the current preset. For the GUI thread, where the events fire; `Connect` alone sets the name
    // and fires its event on its own thread, and only while the editor has no window.

    const char* GetPresetName() const { return presetName.GetCString(); }
    Core::IEventProvider& GetPresetNameEvents() const { return presetNameChangedEvents; }
    /// Whether the user has changed the state since the preset was loaded, saved or selected. Any thread may ask.
    bool IsModified() const { return modified; }
    /// Fires the event only if the value changes. On the GUI thread, or while the window is closed.
    void SetModified(bool value);
    Core::IEventProvider& GetModifiedEvents() const { return modifiedEvents; }

    // Which skin is shown. Any thread may ask.

    Core::CCharString GetSkinFile() const;
    /// Whether the preset shows the global skin rather than one of its own.
    bool UsesGlobalSkin() const;

    AppEngine::CGUISkinWindow& GetSkinWindow() { return skinWindow; }
    const CGUIConnections& GetConnections() const { return connections; }

    // The actions that skins and menus offer. Each lives as long as the editor; undo and redo until the next
    // `Connect`, and null without a history.

    DataModel::Objects::IConstAction& GetMainMenuAction() { return mainMenuAction; }
    DataModel::Objects::IConstAction& GetPresetsMenuAction() { return presetsMenuAction; }
    DataModel::Objects::IConstAction& GetLoadPresetAction() { return loadPresetAction; }
    DataModel::Objects::IConstAction& GetNextPresetAction() { return nextPresetAction; }
    DataModel::Objects::IConstAction& GetPreviousPresetAction() { return previousPresetAction; }
    DataModel::Objects::IConstAction& GetAboutAction() { return aboutAction; }
    DataModel::Objects::IAction& GetSavePresetAction() { return savePresetAction; }
    DataModel::Objects::IAction& GetSaveAsDefaultAction() { return saveAsDefaultAction; }
    DataModel::Objects::IAction& GetResetDefaultAction() { return resetDefaultAction; }
    DataModel::Objects::IAction& GetManualAction() { return manualAction; }
    DataModel::Objects::IAction& GetProductPageAction() { return productPageAction; }
    DataModel::Objects::IAction& GetResetPresetMIDISettingsAction() { return resetPresetMIDISettingsAction; }
    DataModel::Objects::IAction& GetLegalAction() { return legalAction; }
    DataModel::Objects::IConstAction* GetUndoAction() { return undoAction.get(); }
    DataModel::Objects::IConstAction* GetRedoAction() { return redoAction.get(); }

    // Skin choice and loading. For the GUI thread.

    /// Shows the preset's skin, or else the global one, or else the factory's, and tells the user of each failure.
    /// False only if not even the factory skin loads.
    bool LoadSkin();
    /// Lets the user pick skins until one loads. False if the user cancels, or if a state read since the choice
    /// began (`since`, from `GetChoiceChanges`) has changed it: the user is then asked nothing more.
    bool ChooseSkin(std::uint64_t since);
    /// Builds `skinFile` into the skin window, with the plug-in's objects and the editor's actions.
    bool BuildSkin();
    /// "Set Preset Skin...": the preset gets a skin of its own.
    void SetPresetSkin();
    /// "Use Global Skin": the preset goes back to the global skin.
    void UseGlobalSkin();
    bool SetPresetSkinFile(Core::CTextView path);

    // Menus

    virtual void ShowMainMenu();
    virtual void ShowPresetsMenu();
    void FillPresetsMenu(GUI::CMenuBase& menu);
    void AddPresetsFolder(GUI::CMenuBase& menu, const IPresetFolder& folder, IPresets& presets);
    void AddPresetsFolderItems(GUI::CMenuBase& menu, const IPresetFolder& folder, IPresets& presets);
    /// Applies a preset chosen in a menu. Nothing for null.
    void SelectPreset(IPreset* preset);

    // Presets. Each does nothing without the objects that it needs.

    void LoadPresetFromFile();
    void SavePresetToFile();
    void SaveAsDefaultPreset();
    void ResetDefaultPreset();
    void NextPreset();
    void PreviousPreset();
    /// The preset's controller settings become the global ones again.
    void ResetPresetMIDISettings();
    /// Reads the name of the current preset, and fires the name's event if it has changed. For the GUI thread.
    void RefreshPresetName();
    /// Writes every factory preset as a file of the user's, one posted step at a time.
    void ExportFactoryPresets();
    void ExportFactoryPresetsStep();

    // About and help

    virtual void BuildAboutText();
    virtual void OpenSkinsWebPage();
    virtual void OpenProductWebPage();
    virtual void OpenManual();
    virtual void OpenLegalInformation();

    // Settings

    /// "Preset Settings...": the controller settings and the skin of the current preset.
    void ShowPresetSettings();
    /// "Global Settings...": the preferences in "global.pref".
    void ShowGlobalSettings();

    // Helpers of the commands

    /// Empty without default settings.
    Core::CCharString GetGlobalSkinPath() const;
    /// Also saves the preferences. Nothing without default settings.
    void SetGlobalSkinPath(Core::CTextView path);
    Core::CCharString GetFactorySkinPath() const;
    /// Empty without data paths.
    Core::CCharString GetManualPath() const;
    Core::CCharString GetLegalPath() const;
    /// Asks the history, if there is one, to record the current state. Not under the editor lock.
    void RecordUndoStep();
    /// The same once the current command has finished, if the window is open; else nothing.
    void RecordUndoStepLater();

    /// The owner of the editor's boxes and dialogs: the isolation window, or null while closed.
    HWND GetDialogOwner() const;

protected:
    // Where a derived editor adds its own defines, objects or work to each skin build. Empty here.

    /// With the plug-in's variables set, before those of `SetSkinDefine`.
    virtual void OnSetSkinDefines(Containers::INamedAttributes& /*defines*/) {}
    virtual void OnSkinPreParsed(const AppEngine::ISkinModelExposure& /*usedNames*/) {}
    /// Before the plug-in's objects go in; only with a MIDI controller.
    virtual void OnExposeObjects(const AppEngine::ISkinModelExposure& /*usedNames*/, AppEngine::ISkinModel& /*model*/)
    {
    }
    virtual void OnSkinLoaded() {}

    // The "GUI" part of the state, without the lock.

    /// The result of writing the skin's own state.
    virtual bool SerializeGUIState(Serialization::IWriteDataStream& stream) const;
    /// Reads and applies at once, the skin included; for a closed window.
    virtual bool DeSerializeGUIState(const Serialization::IReadDataStream& stream);
    /// Takes the members from a state. True if the skin must be built again. The modified flag is stored, but its
    /// event is left to the caller.
    bool ReadGUIState(const Serialization::IReadDataStream& stream, bool& modifiedChanged);
    /// The GUI thread's part of a state that was read elsewhere.
    void ApplyTempState(CTempState& state);

    virtual void DisableSkinModel();
    virtual void EnableSkinModel();

private:
    using CEditorAction = DataModel::Objects::TActionWrapper<CAudioPluginSkinGUI>;
    using CPostedEditorAction = DataModel::Objects::TConstAsyncActionWrapper<CAudioPluginSkinGUI>;
    using CActionList = std::vector<std::pair<const char*, DataModel::Objects::IConstAction*>>;

    void OnSkinSizeChanged();
    void NotifySizeChanged() { sizeChangedEvents.Notify(); }
    void OnSkinChanged();
    void OnSkinStateChanged();
    void ClearInputDefault();
    void ClearOutputDefault();
    using SettingsGetter = const IMIDICCSettings& (IMIDIController::*)() const;
    using GlobalSettingsReader = void (IAudioPluginDefaultSettings::*)(IMIDICCSettings&) const;
    void ClearUsesDefaults(Core::TIValue<bool>* usesDefaults, SettingsGetter own, GlobalSettingsReader global);
    void SetSkinModelEnabledInTurn(bool enable);
    void SetSkinModelEnabled(bool enable);
    /// All of `Connect` that needs the lock.
    void ConnectUnderLock(const IPluginGUIConnections* newConnections);
    void ConnectHistory(Serialization::IHistoryManager& history);
    /// Fires the name's event if the name changes.
    void SetPresetName(Core::CCharString name);
    void DestroyNativeWindows();
    /// Does what was read for a window that has gone. Under the lock.
    void FinishPendingStates();
    /// Fires the modified flag's event of a state, and gives its values to the skin window.
    void ApplyReadValues(const CTempState& state);
    /// The skin's part of the newest state that the GUI thread has yet to apply, or null. Under the lock.
    const AppEngine::CSkinModel::CState* GetPendingSkinState() const;
    void SetSkinDefines();
    void GatherActions(const AppEngine::ISkinModelExposure& usedNames, CActionList& actions);
    void GatherMIDIObjects(const AppEngine::ISkinModelExposure& usedNames, CActionList& actions);
    void ExposeEditorObjects(const AppEngine::ISkinModelExposure& usedNames, const CActionList& actions);
    bool IsOpen() const;

    /// How often the states read so far have changed the skin choice. Any thread.
    std::uint64_t GetChoiceChanges() const;
    /// Sets what is given of the choice, unless a state has changed it since `since`; false then.
    bool SetSkinChoice(std::uint64_t since, const Core::CCharString* file, const bool* global);
    /// The fallbacks of `LoadSkin` for the choice as of `since`. False also once a state has changed that choice.
    bool LoadChosenSkin(std::uint64_t since);
    /// Ends a command of the skin choice that began at `since`. True if a state changed the choice meanwhile: its
    /// skin is then shown, unless that has been done already, and the command changes nothing more.
    bool YieldToLoadedState(std::uint64_t since);
    /// The host's page holds the editor's window, whether or not a skin is shown in it. Other threads decide by this,
    /// under the lock, whether the skin is the GUI thread's; only the GUI thread asks `IsOpen`.
    bool HasWindow() const;

    bool useDefault = true;
    Core::CCharString skinFile;
    std::uint64_t choiceChanges = 0; // Under the lock, with the two above.
    std::uint64_t shownChoice = 0;   // The count of the choice that the GUI thread last loaded a skin for.
    int choosing = 0;                // The commands of the skin choice under way on the GUI thread.
    Core::CCharString dataFolder;

    Core::TCommand<CAudioPluginSkinGUI> onSkinSizeChanged{this, &CAudioPluginSkinGUI::OnSkinSizeChanged};
    Core::TCommand<CAudioPluginSkinGUI> notifySizeChanged{this, &CAudioPluginSkinGUI::NotifySizeChanged};
    mutable Core::CEventProvider sizeChangedEvents;
    mutable System::CMTEventProvider changeEvents;
    Core::TCommand<CAudioPluginSkinGUI> onSkinChanged{this, &CAudioPluginSkinGUI::OnSkinChanged};
    Core::TCommand<CAudioPluginSkinGUI> onSkinStateChanged{this, &CAudioPluginSkinGUI::OnSkinStateChanged};

    AppEngine::CGUISkinWindow skinWindow;
    GUI::CIsolationWidget isolationWidget;
    CGUIConnections connections;

    CPostedEditorAction mainMenuAction;
    CPostedEditorAction presetsMenuAction;
    CPostedEditorAction loadPresetAction;
    CPostedEditorAction nextPresetAction;
    CPostedEditorAction previousPresetAction;
    CPostedEditorAction aboutAction;
    CEditorAction savePresetAction;
    CEditorAction saveAsDefaultAction;
    CEditorAction resetDefaultAction;
    CEditorAction manualAction;
    CEditorAction productPageAction;
    CEditorAction resetPresetMIDISettingsAction;
    CEditorAction legalAction;

    Core::TCommand<CAudioPluginSkinGUI> clearInputDefault{this, &CAudioPluginSkinGUI::ClearInputDefault};
    Core::TCommand<CAudioPluginSkinGUI> clearOutputDefault{this, &CAudioPluginSkinGUI::ClearOutputDefault};
    std::unique_ptr<DataModel::Objects::IConstAction> undoAction;
    std::unique_ptr<DataModel::Objects::IConstAction> redoAction;
    mutable Core::CEventProvider historyChangedEvents; // What the history announces, on the GUI thread.

    mutable System::CCriticalSection editorLock;
    Serialization::CMemDataObject presetSettingsDialogState;
    Serialization::CMemDataObject globalSettingsDialogState;
    std::vector<std::unique_ptr<DataModel::Objects::IConstAction>> controlSetupActions;
    std::unique_ptr<CConstMIDICCMessageTimerProxy> lastMessageProxy;

    mutable Core::CEventProvider presetNameChangedEvents;
    System::CTimerCommandAdapter presetNameRefresher;
    Core::CCharString presetName;

    /// Read while the window was open, and not yet applied, oldest first: what a save writes of the skin meanwhile,
    /// and what a closing window must still apply.
    std::vector<std::shared_ptr<CTempState>> pendingStates;
    /// State loads begun and not yet ended, whatever has become of the commands that they posted.
    std::atomic<int> suspensions{0};

    std::atomic<bool> modified{false};
    mutable Core::CEventProvider modifiedEvents;
    int exportIndex = 0;
    Containers::CNamedAttributes skinDefines;

    // Last, so that they let go before what they watch or run goes.
    Core::CCallbackHelper skinChangedSubscription;
    Core::CCallbackHelper skinStateChangedSubscription;
    Core::CCallbackHelper skinSizeSubscription;
    Core::CCallbackHelper presetChangedSubscription;
    Core::CCallbackHelper modelChangeSubscription;
    Core::CCallbackHelper modelTrackedChangeSubscription;
    std::vector<Core::CCallbackHelper> historyRelaySubscriptions;
};

} // namespace Nuvrel::Audio::Plugin
