#include "editor/AudioPluginSkinGUI.h"

#include "foundation/system/Folders.h"
#include "gui/handles/NativeHandles.h"
#include "plugin/model/AudioPluginModel.h"
#include "plugin/presets/PresetsManager.h"
#include "plugin/settings/DataPath.h"
#include "plugin/settings/DefaultSettings.h"

namespace Nuvrel::Audio::Plugin
{

namespace
{
// Copies the current contents of a list of settings. The copy has the list's length and its own settings.
class CSettingsCopy final
{
public:
    explicit CSettingsCopy(const IConstMIDICCSettings& source) : settings(source.GetCount())
    {
        CopyMIDICCSettings(source, settings);
    }
    CMIDIController::COutputSettings& Get() { return settings; }

private:
    CMIDIController::COutputSettings settings;
};

bool SameSetting(const IMIDICCSetting& a, const IMIDICCSetting& b)
{
    return a.GetType() == b.GetType() && a.GetChannel() == b.GetChannel() && a.GetNumber() == b.GetNumber() &&
           a.IsMIDIEnabled() == b.IsMIDIEnabled() && a.IsAutomationEnabled() == b.IsAutomationEnabled() &&
           a.GetCurve() == b.GetCurve() && a.GetMin() == b.GetMin() && a.GetMax() == b.GetMax();
}

// Whether the global settings, laid over the instance's, would change any of them.
bool DiffersFromGlobal(const IConstMIDICCSettings& own,
                       void (IAudioPluginDefaultSettings::*read)(IMIDICCSettings&) const,
                       const IAudioPluginDefaultSettings& defaults)
{
    CSettingsCopy global(own);
    (defaults.*read)(global.Get());
    for (int index = 0; index < own.GetCount(); ++index)
    {
        if (!SameSetting(*own.GetItem(index), *global.Get().GetItem(index)))
            return true;
    }
    return false;
}
} // namespace

CAudioPluginSkinGUI::CAudioPluginSkinGUI()
    : dataFolder(System::GetDllDataFolder()),
      mainMenuAction(isolationWidget.GetThreadInvoker(), *this, &CAudioPluginSkinGUI::ShowMainMenu),
      presetsMenuAction(isolationWidget.GetThreadInvoker(), *this, &CAudioPluginSkinGUI::ShowPresetsMenu),
      loadPresetAction(isolationWidget.GetThreadInvoker(), *this, &CAudioPluginSkinGUI::LoadPresetFromFile),
      nextPresetAction(isolationWidget.GetThreadInvoker(), *this, &CAudioPluginSkinGUI::NextPreset),
      previousPresetAction(isolationWidget.GetThreadInvoker(), *this, &CAudioPluginSkinGUI::PreviousPreset),
      aboutAction(isolationWidget.GetThreadInvoker(), *this, &CAudioPluginSkinGUI::BuildAboutText),
      savePresetAction(*this, &CAudioPluginSkinGUI::SavePresetToFile),
      saveAsDefaultAction(*this, &CAudioPluginSkinGUI::SaveAsDefaultPreset),
      resetDefaultAction(*this, &CAudioPluginSkinGUI::ResetDefaultPreset),
      manualAction(*this, &CAudioPluginSkinGUI::OpenManual),
      productPageAction(*this, &CAudioPluginSkinGUI::OpenProductWebPage),
      resetPresetMIDISettingsAction(*this, &CAudioPluginSkinGUI::ResetPresetMIDISettings),
      legalAction(*this, &CAudioPluginSkinGUI::OpenLegalInformation),
      presetNameRefresher(isolationWidget.GetTimerProvider(), [this] { RefreshPresetName(); }),
      skinChangedSubscription(skinWindow.GetModelChangedEvents().Subscribe(onSkinChanged)),
      skinStateChangedSubscription(skinWindow.GetStateChangedEvents().Subscribe(onSkinStateChanged))
{
    skinWindow.SetDefaultRightClickAction(&mainMenuAction);

    presetsMenuAction.GetInfo().SetName("Presets");
    loadPresetAction.GetInfo().SetName("Load...");
    nextPresetAction.GetInfo().SetName("Next Preset");
    previousPresetAction.GetInfo().SetName("Previous Preset");
    aboutAction.GetInfo().SetName("About");
    savePresetAction.GetInfo().SetName("Save As...");
    saveAsDefaultAction.GetInfo().SetName("Save As Default");
    resetDefaultAction.GetInfo().SetName("Reset Default");
    manualAction.GetInfo().SetName("User Manual");
    productPageAction.GetInfo().SetName("Check for Updates");
    legalAction.GetInfo().SetName("Legal Information");
}

CAudioPluginSkinGUI::~CAudioPluginSkinGUI()
{
    skinChangedSubscription.Disconnect();
    skinStateChangedSubscription.Disconnect();
    skinSizeSubscription.Disconnect();
    DestroyNativeWindows();
    Connect(nullptr);
    controlSetupActions.clear();
}

// Connections

void CAudioPluginSkinGUI::Connect(const IPluginGUIConnections* newConnections)
{
    ConnectUnderLock(newConnections);
    IPresetsManager* const presets = connections.GetPresetsManager();
    if (!presets)
        return;

    // Outside the editor lock, which comes after the program lock: the presets may take theirs for the name, and a
    // preset load holds it while it waits for ours.
    Core::CCharString name = presets->GetCurrentPresetName();
    const Core::CAutoLock guard(editorLock);
    // With a window, which the GUI thread may have opened meanwhile, the name and its event are that thread's: it
    // reads the name again at the refresher's next tick.
    if (HasWindow())
        presetNameRefresher.Execute();
    else
        SetPresetName(std::move(name));
}

void CAudioPluginSkinGUI::ConnectUnderLock(const IPluginGUIConnections* newConnections)
{
    const Core::CAutoLock guard(editorLock);

    presetChangedSubscription.Disconnect();
    modelChangeSubscription.Disconnect();
    modelTrackedChangeSubscription.Disconnect();
    historyRelaySubscriptions.clear();

    DestroyNativeWindows();
    redoAction.reset();
    undoAction.reset();
    controlSetupActions.clear();
    lastMessageProxy.reset();

    connections = CGUIConnections(newConnections);
    skinWindow.SetHistoryManager(connections.GetHistoryManager());
    if (!newConnections)
        return;

    if (IAudioPluginModel* const model = connections.GetModel())
    {
        modelChangeSubscription = model->GetChangeEventProvider().Subscribe(skinWindow.GetModelChangeListener());
        modelTrackedChangeSubscription =
            model->GetFilteredChangeEventProvider().Subscribe(skinWindow.GetModificationListener());
    }
    if (Serialization::IHistoryManager* const history = connections.GetHistoryManager())
        ConnectHistory(*history);
    if (IMIDIController* const midi = connections.GetMIDIController())
        lastMessageProxy =
            std::make_unique<CConstMIDICCMessageTimerProxy>(midi->GetLastMessage(), skinWindow.GetTimerProvider());
    if (IPresetsManager* const presets = connections.GetPresetsManager())
        presetChangedSubscription = presets->GetPresetChangedEventProvider().Subscribe(presetNameRefresher);

    const bool savesState = connections.GetFlags().saveStateInHost;
    savePresetAction.SetEnabled(savesState);
    saveAsDefaultAction.SetEnabled(savesState);

    if (connections.GetDefaultSettings())
        skinFile = GetGlobalSkinPath();
}

void CAudioPluginSkinGUI::ConnectHistory(Serialization::IHistoryManager& history)
{
    // The history announces its changes on the thread that records, which may be the host's. Skin buttons follow the
    // actions, so the news is carried over to the GUI thread first; one that comes while the window is closed is lost
    // with nobody to hear it.
    const auto relay = [this] {
        isolationWidget.GetThreadInvoker().InvokeAsync([this] { historyChangedEvents.Notify(); });
    };
    historyRelaySubscriptions.push_back(history.GetCanUndoChangedEvent().Subscribe(relay));
    historyRelaySubscriptions.push_back(history.GetCanRedoChangedEvent().Subscribe(relay));

    using CHistoryAction = DataModel::Objects::TConstAsyncActionWrapper<Serialization::IHistoryManager>;
    const auto events = [this](Serialization::IHistoryManager&) -> Core::IEventProvider& {
        return historyChangedEvents;
    };
    auto undo = std::make_unique<CHistoryAction>(isolationWidget.GetThreadInvoker(), history,
                                                 &Serialization::IHistoryManager::Undo,
                                                 &Serialization::IHistoryManager::CanUndo, events);
    undo->GetInfo().SetName("Undo");
    auto redo = std::make_unique<CHistoryAction>(isolationWidget.GetThreadInvoker(), history,
                                                 &Serialization::IHistoryManager::Redo,
                                                 &Serialization::IHistoryManager::CanRedo, events);
    redo->GetInfo().SetName("Redo");
    undoAction = std::move(undo);
    redoAction = std::move(redo);
}

void CAudioPluginSkinGUI::ClearInputDefault()
{
    ClearUsesDefaults(connections.GetMIDIInputDefault(), &IMIDIController::GetInputSettings,
                      &IAudioPluginDefaultSettings::GetInputCCSettings);
}

void CAudioPluginSkinGUI::ClearOutputDefault()
{
    ClearUsesDefaults(connections.GetMIDIOutputDefault(), &IMIDIController::GetOutputSettings,
                      &IAudioPluginDefaultSettings::GetOutputCCSettings);
}

void CAudioPluginSkinGUI::ClearUsesDefaults(Core::TIValue<bool>* usesDefaults, SettingsGetter own,
                                            GlobalSettingsReader global)
{
    // A change that makes the settings equal to the global ones, as resetting them does, leaves the flag alone.
    IMIDIController* const midi = connections.GetMIDIController();
    const IAudioPluginDefaultSettings* const defaults = connections.GetDefaultSettings();
    if (midi && defaults && usesDefaults && DiffersFromGlobal((midi->*own)(), global, *defaults))
        usesDefaults->SetValue(false);
}

// The window

bool CAudioPluginSkinGUI::IsOpen() const
{
    return skinWindow.IsCreated();
}

bool CAudioPluginSkinGUI::HasWindow() const
{
    return isolationWidget.IsCreated();
}

void CAudioPluginSkinGUI::DestroyNativeWindows()
{
    skinWindow.Destroy();
    isolationWidget.Destroy();

    // The commands still queued for the window went with it; what they were to do is done now.
    SetSkinModelEnabled(suspensions == 0);
    FinishPendingStates();
}

bool CAudioPluginSkinGUI::OpenWindow(NativeWindowHandle parent)
{
    if (!parent)
        return false;
    const HWND parentWindow = static_cast<HWND>(parent);
    {
        const Core::CAutoLock guard(editorLock);
        if (isolationWidget.IsCreated() && skinWindow.IsCreated())
        {
            GUI::SetWidgetHandleParent(isolationWidget.GetHandle(), parentWindow);
            isolationWidget.SetSize(skinWindow.GetSize());
            skinWindow.ReapplyOpacity();
            return true;
        }

        DestroyNativeWindows();
        isolationWidget.SetPosition({0, 0});
        isolationWidget.SetVisible(false);
        if (!isolationWidget.CreateChild(parentWindow))
            return true;
        skinSizeSubscription = skinWindow.GetSizeEvents().Subscribe(onSkinSizeChanged);
    }
    // From here on the skin is this thread's, and other threads post to it. The build is not under the lock, since
    // it may ask the user, and the host may save or load on another thread meanwhile.
    LoadSkin();
    isolationWidget.SetSize(skinWindow.GetSize());
    isolationWidget.BringToFront();

    // Outside the editor lock: a thread that records takes the history's lock first, and then ours.
    if (Serialization::IHistoryManager* const history = connections.GetHistoryManager())
        history->UpdateCurrent();
    return true;
}

void CAudioPluginSkinGUI::CloseWindow()
{
    // The skin is torn down as it is built, without the lock: that takes a while, and the host saves and loads on its
    // own threads meanwhile. The window still stands until the lock is taken, so those threads leave the skin to this
    // one, and what they queue for it is done below.
    skinSizeSubscription.Disconnect();
    skinWindow.Destroy();

    const Core::CAutoLock guard(editorLock);
    DestroyNativeWindows();
    controlSetupActions.clear();
}

void CAudioPluginSkinGUI::SetVisible(bool visible)
{
    if (skinWindow.IsVisible() != visible)
        isolationWidget.SetVisible(visible);
}

void CAudioPluginSkinGUI::SetBounds(const Core::C2DRectangle& bounds)
{
    isolationWidget.SetPosition(bounds.GetOrigin());
    isolationWidget.SetSize(bounds.GetSize());
    skinWindow.SetSize(bounds.GetSize());
}

void CAudioPluginSkinGUI::Redraw()
{
    isolationWidget.InvalidateNativeRect(Core::C2DRectangle({0, 0}, isolationWidget.GetClientSize()), true);
}

Core::C2DSize CAudioPluginSkinGUI::GetSize() const
{
    return skinWindow.GetSize();
}

NativeWindowHandle CAudioPluginSkinGUI::GetWindowHandle() const
{
    return isolationWidget.GetHandle();
}

HWND CAudioPluginSkinGUI::GetDialogOwner() const
{
    return isolationWidget.GetHandle();
}

double CAudioPluginSkinGUI::GetOpacity() const
{
    return skinWindow.GetWindowOpacity();
}

Core::IEventProvider& CAudioPluginSkinGUI::GetOpacityEvents() const
{
    return skinWindow.GetWindowOpacityEvents();
}

void CAudioPluginSkinGUI::OnSkinSizeChanged()
{
    // A skin that is still being built, or that failed, must not give the page its size: the page keeps that of the
    // skin before it until another one is built.
    if (!skinWindow.IsCreated() || !skinWindow.IsLoaded())
        return;
    isolationWidget.SetSize(skinWindow.GetSize());
    isolationWidget.GetThreadInvoker().InvokeAsync(notifySizeChanged);
}

// Changes made through the skin

void CAudioPluginSkinGUI::OnSkinChanged()
{
    if (skinWindow.GetSkinUI().IsCaptured() && !IsModified())
        SetModified(true);
    changeEvents.Notify();
}

void CAudioPluginSkinGUI::OnSkinStateChanged()
{
    if (!IsModified())
        SetModified(true);
}

void CAudioPluginSkinGUI::SetModified(bool value)
{
    if (modified.exchange(value) != value)
        modifiedEvents.Notify();
}

void CAudioPluginSkinGUI::RefreshPresetName()
{
    IPresetsManager* const presets = connections.GetPresetsManager();
    if (!presets)
        return;
    SetPresetName(presets->GetCurrentPresetName());
}

void CAudioPluginSkinGUI::SetPresetName(Core::CCharString name)
{
    const bool changed = name != presetName;
    presetName = std::move(name);
    if (changed)
        presetNameChangedEvents.Notify();
}

// Suspending the skin while a state is read

void CAudioPluginSkinGUI::SuspendSkinModel()
{
    ++suspensions;
    SetSkinModelEnabledInTurn(false);
}

void CAudioPluginSkinGUI::ResumeSkinModel()
{
    int count = suspensions;
    while (count > 0 && !suspensions.compare_exchange_weak(count, count - 1))
    {
    }
    SetSkinModelEnabledInTurn(true);
}

void CAudioPluginSkinGUI::SetSkinModelEnabledInTurn(bool enable)
{
    const Core::CAutoLock guard(editorLock);
    if (HasWindow())
        isolationWidget.GetThreadInvoker().InvokeAsync([this, enable] { SetSkinModelEnabled(enable); });
    else
        SetSkinModelEnabled(enable);
}

void CAudioPluginSkinGUI::DisableSkinModel()
{
    SetSkinModelEnabled(false);
}

void CAudioPluginSkinGUI::EnableSkinModel()
{
    SetSkinModelEnabled(true);
}

void CAudioPluginSkinGUI::SetSkinModelEnabled(bool enable)
{
    const Core::CAutoLock guard(editorLock);
    skinWindow.GetSkinUI().GetSkinModel().SetEnabled(enable);
}

// Extensions

void CAudioPluginSkinGUI::RegisterCustomActionFactory(const char* typeName,
                                                      Core::TOwnership<AppEngine::ICustomActionFactory> factory)
{
    skinWindow.RegisterCustomActionFactory(typeName, std::move(factory));
}

bool CAudioPluginSkinGUI::AddCustomWidgetFactory(const char* elementName,
                                                 Core::TOwnership<const AppEngine::ICustomWidgetFactory> factory)
{
    skinWindow.RegisterCustomWidgetFactory(elementName, std::move(factory));
    return true;
}

void CAudioPluginSkinGUI::SetSkinDefine(const char* name, const char* value)
{
    skinDefines.SetAttribute(name, value);
}

// Helpers of the commands

Core::CCharString CAudioPluginSkinGUI::GetSkinFile() const
{
    const Core::CAutoLock guard(editorLock);
    return skinFile;
}

bool CAudioPluginSkinGUI::UsesGlobalSkin() const
{
    const Core::CAutoLock guard(editorLock);
    return useDefault;
}

Core::CCharString CAudioPluginSkinGUI::GetGlobalSkinPath() const
{
    const IAudioPluginDefaultSettings* const defaults = connections.GetDefaultSettings();
    return defaults ? defaults->GetSkinFile() : Core::CCharString();
}

void CAudioPluginSkinGUI::SetGlobalSkinPath(Core::CTextView path)
{
    if (IAudioPluginDefaultSettings* const defaults = connections.GetDefaultSettings())
    {
        defaults->SetSkinFile(path);
        defaults->Save();
    }
}

Core::CCharString CAudioPluginSkinGUI::GetFactorySkinPath() const
{
    if (const IAudioPluginDefaultSettings* const defaults = connections.GetDefaultSettings())
        return defaults->GetFactorySkinFile();
    const IAudioPluginDataPath* const paths = connections.GetDataPath();
    return paths ? Core::CCharString(paths->GetFactorySkinFile()) : Core::CCharString();
}

Core::CCharString CAudioPluginSkinGUI::GetManualPath() const
{
    const IAudioPluginDataPath* const paths = connections.GetDataPath();
    return paths ? Core::CCharString(paths->GetManualFile()) : Core::CCharString();
}

Core::CCharString CAudioPluginSkinGUI::GetLegalPath() const
{
    const IAudioPluginDataPath* const paths = connections.GetDataPath();
    return paths ? Core::CCharString(paths->GetLegalFolder()) : Core::CCharString();
}

void CAudioPluginSkinGUI::RecordUndoStep()
{
    if (Serialization::IHistoryManager* const history = connections.GetHistoryManager())
        history->Store();
}

void CAudioPluginSkinGUI::RecordUndoStepLater()
{
    const Core::CAutoLock guard(editorLock);
    if (IsOpen())
        isolationWidget.GetThreadInvoker().InvokeAsync([this] { RecordUndoStep(); });
}

} // namespace Nuvrel::Audio::Plugin
