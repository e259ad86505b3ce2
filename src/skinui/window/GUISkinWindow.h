#pragma once

#include "SkinEngine/parser/SkinParser.h"
#include "foundation/commands/MemberCommand.h"
#include "foundation/log/MemMessageLog.h"
#include "foundation/serialization/Serializable.h"
#include "foundation/serialization/history/HistoryManager.h"
#include "foundation/threads/CoalescedInvocation.h"
#include "foundation/threads/ThreadInvokerSerializer.h"
#include "foundation/threads/ThreadedTimer.h"
#include "foundation/threads/TimerSerializer.h"
#include "gui/native/CustomWidget.h"
#include "skinui/factory/SkinUIFactory.h"
#include "skinui/window/GUISkinData.h"
#include "skinui/window/PublishedSkinState.h"
#include "skinui/window/SkinWindow.h"

#include <atomic>

namespace Nuvrel::AppEngine
{

/// Shows a skin. The skin is built whenever the native window is created, and unloaded whenever that is destroyed.
///
///     window.Destroy();
///     if (ISkinModelExposure* const usedNames = window.PreParse(path))
///     {
///         AddOwnObjects(window.GetSkinUI().GetSkinModel(), *usedNames);
///         window.Load(&parent, path, true);
///     }
///
/// Unloading empties the model, the owner's objects included, and a load that fails unloads at once. The settings, the
/// defines, the registered factories and the values of the skin's persistent objects stay for the next load.
///
/// Those values are also what the window serializes, on any thread: every change of a persistent value on the GUI
/// thread publishes them at once (one made on another thread, once the GUI thread serves its queue), so a save made
/// elsewhere right after it holds it, and never touches the skin, which the GUI thread may be building or tearing down
/// meanwhile.
///
/// For the GUI thread, apart from the two model listeners, `Serialize` and `ReadState`.
class CGUISkinWindow : public GUI::CCustomWidget,
                       public virtual ISkinWindow,
                       public virtual Serialization::ISerializable,
                       public GUI::CWidgetEventsTarget,
                       private GUI::CMouseTarget
{
public:
    using IReportEventProvider = Core::TIArgEventProvider<const CoreUtilities::CMemMessageLog&>;

    CGUISkinWindow();
    ~CGUISkinWindow() override;

    // Loading

    /// Reads a skin only to learn which names it uses, and so begins its load: the skin shown so far goes, and nothing
    /// that an earlier load learnt or set stays. The build that follows ends the load, whose files are read on one
    /// budget from here. Null after an error. Only an error gets a box now: the build's box reports what this pass
    /// found along with the build's own.
    ISkinModelExposure* PreParse(const char* path);
    /// Creates the native window, in place of any earlier one, and so builds the skin. False after an error, and
    /// without a window if the build never finished.
    bool Load(GUI::IWidget* parent, const char* path, bool visible);

    /// What `$name$` stands for in the skins that are read from now on.
    Containers::CNamedAttributes& GetDefines() { return uiFactory.GetDefines(); }
    /// Makes a "type" of ACTION known to those skins. False if it is known; the first factory stays.
    bool RegisterCustomActionFactory(const char* typeName, Core::TOwnership<ICustomActionFactory> factory);
    /// Makes an element known to them, in place of any other of that name.
    void RegisterCustomWidgetFactory(const char* elementName, Core::TOwnership<const ICustomWidgetFactory> factory);

    /// Whether a message box reports the faults of a skin, as it does at first.
    void SetShowReport(bool show) { showReport = show; }
    /// Fired with the messages of each `PreParse` and each build, whether or not they are shown.
    IReportEventProvider& GetReportEvents() const { return reportEvents; }

    // What the last skin said of itself

    const char* GetAuthor() const { return settings.author.GetCString(); }
    const char* GetComment() const { return settings.comment.GetCString(); }
    const char* GetName() const { return settings.name.GetCString(); }
    const char* GetLanguageVersion() const { return settings.languageVersion.GetCString(); }
    const char* GetEngineVersion() const { return settings.engineVersion.GetCString(); }

    // Changes

    /// Fired on the GUI thread, some time after a persistent value has changed for whatever reason: once for all the
    /// changes made since it was last fired, however many and on whatever thread.
    Core::IEventProvider& GetModelChangedEvents() const { return modelChangedEvents; }
    /// Fired at the end of a gesture that changed a persistent value.
    Core::IEventProvider& GetStateChangedEvents() const { return stateChangedEvents; }
    /// Is asked for one entry after each such gesture. Borrowed, and may be null.
    void SetHistoryManager(Serialization::IHistoryManager* history) { historyManager = history; }

    /// What listens to the model's persistent-changed and tracked-changed events. Add them to those of another model,
    /// on any thread, to have its changes count as the skin's; take them off before the window is deleted.
    Core::ICommand& GetModelChangeListener() { return modelChangeListener; }
    Core::ICommand& GetModificationListener() { return modificationListener; }

    /// Both always succeed. A state that cannot be read stands for the defaults.
    ///
    /// Any thread may serialize. Reading applies the state at once, so it is for the GUI thread, or for a window whose
    /// native window does not exist; elsewhere, read with `ReadState` and have the GUI thread apply it.
    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;
    /// Reads what `Serialize` wrote. An incremental stream is read over `base`, or else over the published values.
    /// Any thread.
    CSkinModel::CState ReadState(const Serialization::IReadDataStream& stream,
                                 const CSkinModel::CState* base = nullptr) const;
    /// Writes a state as `Serialize` does. Any thread.
    static bool WriteState(Serialization::IWriteDataStream& stream, const CSkinModel::CState& state);
    /// Gives the skin the values of a state that was read elsewhere, as `DeSerialize` would. Without a skin, the state
    /// waits for the next load. The state is shared, and nobody changes it.
    void ApplyState(CPublishedSkinState::CSnapshot state, bool incremental);

    /// What a right click runs while the skin has no action of its own. Borrowed, and may be null.
    void SetDefaultRightClickAction(IConstAction* action) { defaultRightClickAction = action; }
    /// For after the window has moved into another top-level window.
    void ReapplyOpacity() { SetWindowOpacity(requestedOpacity); }

    // ISkinWindow

    void BeginLoad() override;
    void SetAuthor(const char* author) override { settings.author = author; }
    void SetComment(const char* comment) override { settings.comment = comment; }
    void SetName(const char* name) override { settings.name = name; }
    void SetLanguageVersion(const char* version) override { settings.languageVersion = version; }
    void SetEngineVersion(const char* version) override { settings.engineVersion = version; }
    void SetShowInfo(bool show) override { settings.showInfo = show; }
    void SetShowWarnings(bool show) override { settings.showWarnings = show; }
    ISkinUI& GetSkinUI() final { return skinData; }
    const ISkinUI& GetSkinUI() const final { return skinData; }
    void SetRefreshPriority(ERefreshPriority priority) override;
    bool IsLoaded() const override { return skinLoaded; }
    Core::IEventProvider& GetLoadedEvents() const override { return loadedEvents; }
    void SetBackground(std::unique_ptr<Graphics::I2DGraphics> background) override;
    void SetWindowOpacity(double opacity) override;
    double GetWindowOpacity() const override;
    Core::IEventProvider& GetWindowOpacityEvents() const override { return windowOpacityEvents; }
    void SetRightClickAction(IConstAction* action) override { rightClickAction = action; }

    // CWidget

    Graphics::I2DGraphics* GetGraphics() override { return backgroundDrawer.get(); }
    GUI::IWidgetEventsTarget& GetEventsTarget() override { return *this; }
    GUI::IMouseTarget& GetMouseTarget() override { return *this; }

    bool OnCreate(const GUI::IWindowCreateEvent& event) override;
    void OnDestroy(const GUI::IEvent& event) override;
    void OnRefresh(const GUI::IEvent& event) override;

private:
    void OnLeftClick(const GUI::IMouseEvent& event) override;
    void OnRightClick(const GUI::IMouseEvent& event) override;

    bool BuildSkin();
    bool HasShowableSize();
    /// Whether a pass that succeeded shows its messages too, or leaves them to the pass that follows it.
    enum class EReport
    {
        Always,
        OnFailure,
    };
    bool ConcludePass(bool parsed, EReport report);
    bool ConcludeFirstPass(bool parsed);
    void StartSkin();
    void Unload();
    void RestoreLayeredStyle();
    void WatchModifications();
    void WatchState();
    void OnPersistentChanged();
    void PublishState();
    bool IsOwnThread() const;

    void PostModelChanged();
    void NoteModification() { modifiedDuringCapture = true; }
    void EndGesture();

    /// Takes the errors of the items that the skin's collections build. While the skin is built they are the build's,
    /// and refuse the skin as any other error does. Later, as counts change, they are shown in one box for all that the
    /// running event built, once that event has returned.
    class CItemReport final : public Core::IMessageLog
    {
    public:
        explicit CItemReport(CGUISkinWindow& window);

        void Log(Core::MessageLevel level, const char* text, unsigned verbosity = 0) override;

        /// Drops the errors that wait for their box.
        void Clear() { waiting.Clear(); }
        /// For a new native window: what was queued for the earlier one went with it.
        void Forget() { showing.Forget(); }

    private:
        void Show();

        CGUISkinWindow& window;
        CoreUtilities::CMemMessageLog waiting;
        System::CCoalescedInvocation showing;
    };

    CoreUtilities::CMemMessageLog messageLog;
    bool building = false; // While the parse pass runs, and builds the items of the collections with it.
    std::unique_ptr<Graphics::I2DGraphics> backgroundDrawer;
    Core::TCommand<CGUISkinWindow> modelChangeListener{this, &CGUISkinWindow::PostModelChanged};
    Core::TCommand<CGUISkinWindow> modificationListener{this, &CGUISkinWindow::NoteModification};
    std::atomic<bool> modifiedDuringCapture{false};

    /// What a skin says of itself and how it wants its report. Each load starts from these defaults, so that a skin
    /// which failed leaves nothing of this to the one shown in its place.
    struct CLoadSettings
    {
        Core::CCharString author;
        Core::CCharString name;
        Core::CCharString comment;
        Core::CCharString languageVersion;
        Core::CCharString engineVersion;
        bool showWarnings = true;
        bool showInfo = false;
    };

    CLoadSettings settings;
    Core::CCharString skinPath;
    bool showReport = true;
    bool skinLoaded = false;
    double requestedOpacity = 1;
    bool layeredBefore = false;
    Serialization::IHistoryManager* historyManager = nullptr;
    IConstAction* rightClickAction = nullptr;
    IConstAction* defaultRightClickAction = nullptr;
    CPublishedSkinState savedState; // While a skin is loaded, its values as of the last change.
    // The thread of the native window from its creation until the skin is unloaded, and 0 without one. The listeners
    // ask it on any thread, where the window's handle may be going away at the same moment.
    std::atomic<DWORD> windowThread{0};

    mutable Core::CEventProvider loadedEvents;
    mutable Core::CEventProvider modelChangedEvents;
    mutable Core::CEventProvider stateChangedEvents;
    mutable Core::CEventProvider windowOpacityEvents;
    mutable Core::TArgEventProvider<const CoreUtilities::CMemMessageLog&> reportEvents;

    System::CThreadedTimer threadedTimer;
    System::CTimerSerializer timerSerializer;
    System::CThreadInvokerSerializer invokerSerializer;
    // What the listeners bring to the window's thread, however often they are called: the values of a change made
    // on another thread, and the announcement of any change. Between runs they rest on the timers that drive the
    // skin's, so that a value which changes nonstop leaves those their turn. Not on the window's own timers whatever
    // the priority: threaded ticks that come faster than the skin handles them keep the queue full, and the window's
    // timers then never tick.
    static constexpr int listenerRestMs = 10;
    System::CCoalescedInvocation publishing{threadInvoker, timerProvider, listenerRestMs, [this] { PublishState(); }};
    System::CCoalescedInvocation announcing{threadInvoker, timerProvider, listenerRestMs,
                                            [this] { modelChangedEvents.Notify(); }};
    CItemReport itemReport{*this};
    CGUISkinData skinData;
    CSkinParser skinParser;
    CSkinUIFactory uiFactory;

    Core::CCallbackHelper captureBeginSubscription;
    Core::CCallbackHelper captureEndSubscription;
    Core::CCallbackHelper modelChangeSubscription;
    Core::CCallbackHelper modificationSubscription;
    Core::CCallbackHelper stateSubscription;
};

} // namespace Nuvrel::AppEngine
