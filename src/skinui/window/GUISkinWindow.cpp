#include "skinui/window/GUISkinWindow.h"

#include "foundation/runtime/DynamicObject.h"
#include "foundation/serialization/DataStream.h"
#include "foundation/values/ScopedValue.h"
#include "gui/handles/HandleOperations.h"
#include "gui/handles/NativeHandles.h"
#include "skinui/factory/SkinRootElement.h"
#include "skinui/window/ParsingReportBox.h"

#include <utility>

namespace Nuvrel::AppEngine
{
namespace
{

constexpr int invocationBatchPeriodMs = 50;
/// Under this name the root element finds that period, as "model_thread_refresh_time".
constexpr const char* invokerObjectId = "model_thread";
constexpr Core::C2DSize sizeOfEmptySkin{20, 20};

constexpr const char* versionKey = "version";
constexpr const char* stateKey = "state";
constexpr int stateVersion = 2;

/// Maps 0..1 to the middle of the alpha levels 35..255.
float ToTopLevelOpacity(double opacity)
{
    constexpr double faintestLevel = 35.5;
    constexpr double levelRange = 220;
    return static_cast<float>((opacity * levelRange + faintestLevel) / Graphics::maxLevel);
}

} // namespace

CGUISkinWindow::CGUISkinWindow()
    : CCustomWidget(/*doubleClick=*/false), CWidgetEventsTarget(CCustomWidget::GetEventsTarget()),
      CMouseTarget(&CCustomWidget::GetMouseTarget()), threadedTimer(threadInvoker, /*enable=*/false),
      timerSerializer(timerProvider), invokerSerializer(threadInvoker, timerSerializer, invocationBatchPeriodMs),
      skinData(timerSerializer, invokerSerializer, &messageLog), skinParser(messageLog),
      uiFactory(messageLog, skinParser, *this, GUI::CResourcesManager::Instance()),
      captureBeginSubscription(
          skinData.GetCaptureBeginEventProvider().Subscribe([this] { modifiedDuringCapture = false; })),
      captureEndSubscription(skinData.GetCaptureEndEventProvider().Subscribe([this] { EndGesture(); }))
{
    skinData.SetItemReport(&itemReport);
}

CGUISkinWindow::~CGUISkinWindow()
{
    RestoreLayeredStyle();
    Unload();
    DetachAndDestroy();
    GUI::CResourcesManager::Instance().Clear(/*allPictures=*/false);
}

bool CGUISkinWindow::RegisterCustomActionFactory(const char* typeName, Core::TOwnership<ICustomActionFactory> factory)
{
    return uiFactory.RegisterCustomActionFactory(typeName, std::move(factory));
}

void CGUISkinWindow::RegisterCustomWidgetFactory(const char* elementName,
                                                 Core::TOwnership<const ICustomWidgetFactory> factory)
{
    uiFactory.RegisterCustomWidgetFactory(elementName, std::move(factory));
}

// Loading

ISkinModelExposure* CGUISkinWindow::PreParse(const char* path)
{
    if (IsCreated())
        Destroy();
    return ConcludeFirstPass(uiFactory.PreParse(path)) ? &skinData.GetSkinModel().GetExposure() : nullptr;
}

/// The build that follows a first pass reads the same files again and logs every message of that pass once more, so
/// its box says them all; a box of the first pass that succeeded would show them twice.
bool CGUISkinWindow::ConcludeFirstPass(bool parsed)
{
    return ConcludePass(parsed, EReport::OnFailure);
}

void CGUISkinWindow::BeginLoad()
{
    settings = {};
    SetRefreshPriority(ERefreshPriority::Low);
    skinData.GetSkinModel().ForgetUsedNames();
}

bool CGUISkinWindow::Load(GUI::IWidget* parent, const char* path, bool visible)
{
    const auto self = WatchLifetime();
    skinPath = path;
    SetVisible(visible);
    if (parent && CreateInWidget(*parent) && skinLoaded)
        return true;

    // A window that stands without its skin had its build abandoned by the system after a fault inside it: it goes,
    // and what the build had made with it. The creation may also have failed before the build began, with the owner's
    // objects still in the model.
    if (self.IsAlive() && IsCreated())
        Destroy();
    if (self.IsAlive() && !skinLoaded)
        Unload();
    return false;
}

bool CGUISkinWindow::OnCreate(const GUI::IWindowCreateEvent& event)
{
    // What was queued for an earlier window went with it.
    publishing.Forget();
    announcing.Forget();
    itemReport.Forget();
    building = false; // A build that the system abandoned with an earlier window did not get to say that it ended.
    windowThread = GetCurrentThreadId();
    const HWND topLevel = GetOwnerHandle();
    layeredBefore = topLevel && !GUI::IsWindowObjectOpaque(topLevel);
    requestedOpacity = 1;
    SetAutoFocus(false);

    const auto self = WatchLifetime();
    if (CWidgetEventsTarget::OnCreate(event) && BuildSkin() && IsCreated())
    {
        StartSkin();
        return true;
    }

    // Not every system follows a refused creation with WM_DESTROY.
    if (self.IsAlive())
    {
        RestoreLayeredStyle();
        Unload();
    }
    return false;
}

bool CGUISkinWindow::BuildSkin()
{
    // A load that its owner did not pre-parse begins with the first pass here, concluded as `PreParse` concludes it.
    if (!uiFactory.IsPreParsed(skinPath) && !ConcludeFirstPass(uiFactory.PreParse(skinPath)))
        return false;

    auto invokerObject = std::make_unique<Runtime::CDynamicObject>();
    Runtime::AttachRefreshTime(*invokerObject, invokerSerializer);
    skinData.GetSkinModel().GetObjects().Add(invokerObjectId, std::move(invokerObject));

    const Core::C2DSize sizeBefore = GetSize();
    bool parsed = false;
    {
        const Core::TScopedValue whileBuilding(building, true);
        parsed = uiFactory.Parse(skinPath) && HasShowableSize();
    }
    uiFactory.Reset();
    // The report of a failure is shown, and the window painted under it, at the size that the window had before:
    // the skin that failed may have asked for more than the host can hold.
    if (!parsed || messageLog.GetMessagesCount(Core::MessageLevel::Error) > 0)
        SetSize(sizeBefore);
    if (GetSize().width == 0 || GetSize().height == 0)
        SetSize(sizeOfEmptySkin);
    return ConcludePass(parsed, EReport::Always);
}

/// Content or a picture may have grown the window past what its attributes were allowed to ask for.
bool CGUISkinWindow::HasShowableSize()
{
    if (IsShowableSkinSize(GetSize()))
        return true;
    messageLog.Log(Core::MessageLevel::Error, DescribeUnshowableSkinSize(GetSize()).GetCString());
    return false;
}

/// Reports and forgets the messages of a pass. False if that has failed, or if the window was deleted during the
/// report.
bool CGUISkinWindow::ConcludePass(bool parsed, EReport report)
{
    const auto self = WatchLifetime();
    CoreUtilities::CMemMessageLog messages = std::exchange(messageLog, {});
    const bool succeeded = parsed && messages.GetMessagesCount(Core::MessageLevel::Error) == 0;
    if (!succeeded)
        uiFactory.Reset();

    reportEvents.Notify(messages);
    if (showReport && (report == EReport::Always || !succeeded))
        ShowSkinParsingReport(messages, this, settings.showWarnings, settings.showInfo);
    return succeeded && self.IsAlive();
}

void CGUISkinWindow::StartSkin()
{
    GUI::CResourcesManager::Instance().Clear(/*allPictures=*/false);

    CSkinModel& model = skinData.GetSkinModel();
    model.SetState(*savedState.Get(), /*incremental=*/false);
    modelChangeSubscription = model.GetPersistentChangedEventProvider().Subscribe(modelChangeListener);
    WatchModifications();

    invokerSerializer.Start();
    threadedTimer.SetEnabled(skinData.GetRefreshPriority() != ERefreshPriority::Low);
    skinLoaded = true;
    PublishState();
    WatchState();
    loadedEvents.Notify();
}

void CGUISkinWindow::OnDestroy(const GUI::IEvent& event)
{
    PublishState();
    RestoreLayeredStyle();
    CWidgetEventsTarget::OnDestroy(event);
    Unload();
}

void CGUISkinWindow::Unload()
{
    threadedTimer.SetEnabled(false);
    invokerSerializer.Stop();
    invokerSerializer.Flush();
    modelChangeSubscription.Disconnect();
    modificationSubscription.Disconnect();
    stateSubscription.Disconnect();
    windowThread = 0;

    // From here on the model is no longer the skin's state, whoever asks.
    const bool wasLoaded = std::exchange(skinLoaded, false);
    skinData.Clear();
    invokerSerializer.Flush();
    backgroundDrawer.reset();
    messageLog.Clear();
    itemReport.Clear();
    // A first pass whose skin was never built goes with the rest: the next load begins with a pass of its own.
    uiFactory.Reset();
    if (wasLoaded)
        loadedEvents.Notify();
}

// Faults of the items

CGUISkinWindow::CItemReport::CItemReport(CGUISkinWindow& window)
    : window(window), showing(window.threadInvoker, [this] { Show(); })
{
}

void CGUISkinWindow::CItemReport::Log(Core::MessageLevel level, const char* text, unsigned verbosity)
{
    if (window.building)
    {
        window.messageLog.Log(level, text, verbosity);
        return;
    }
    waiting.Log(level, text, verbosity);
    showing.Request();
}

/// The box waits for the user, who may meanwhile close the skin or delete the window: it takes its messages along.
void CGUISkinWindow::CItemReport::Show()
{
    CoreUtilities::CMemMessageLog messages = std::exchange(waiting, {});
    if (window.showReport)
        ShowSkinParsingReport(messages, &window, /*showWarnings=*/false, /*showInformation=*/false);
}

// Appearance

void CGUISkinWindow::SetRefreshPriority(ERefreshPriority priority)
{
    if (priority == skinData.GetRefreshPriority())
        return;

    skinData.SetRefreshPriority(priority);
    const bool threaded = priority != ERefreshPriority::Low;
    System::ITimerProvider& timers =
        threaded ? static_cast<System::ITimerProvider&>(threadedTimer) : GetTimerProvider();
    timerSerializer.SetTimerProvider(timers);
    publishing.SetRestTimers(timers);
    announcing.SetRestTimers(timers);
    threadedTimer.SetEnabled(threaded && skinLoaded);
}

void CGUISkinWindow::SetBackground(std::unique_ptr<Graphics::I2DGraphics> background)
{
    backgroundDrawer = std::move(background);
    if (backgroundDrawer)
        backgroundDrawer->SetSize(GetSize());
    Invalidate();
}

void CGUISkinWindow::SetWindowOpacity(double opacity)
{
    const bool changed = std::exchange(requestedOpacity, opacity) != opacity;
    const HWND topLevel = GetOwnerHandle();
    if (!topLevel)
        return;

    GUI::SetWindowObjectOpacity(topLevel, ToTopLevelOpacity(opacity));
    if (changed)
        windowOpacityEvents.Notify();
}

double CGUISkinWindow::GetWindowOpacity() const
{
    const HWND topLevel = GetOwnerHandle();
    return topLevel && GUI::IsWindowObjectOpaque(topLevel) ? 1 : requestedOpacity;
}

void CGUISkinWindow::OnRefresh(const GUI::IEvent& event)
{
    CWidgetEventsTarget::OnRefresh(event);
    ReapplyOpacity();
}

void CGUISkinWindow::RestoreLayeredStyle()
{
    if (const HWND topLevel = GetOwnerHandle())
        GUI::SetWindowExStyleBits(topLevel, WS_EX_LAYERED, layeredBefore);
}

// The mouse

void CGUISkinWindow::OnLeftClick(const GUI::IMouseEvent& event)
{
    if (event.IsModifierDown(GUI::EModifier::Control))
        OnRightClick(event);
}

void CGUISkinWindow::OnRightClick(const GUI::IMouseEvent&)
{
    if (IConstAction* const action = rightClickAction ? rightClickAction : defaultRightClickAction)
        action->Execute();
}

// Changes and state

void CGUISkinWindow::PostModelChanged()
{
    // A persistent value of the plug-in's may change as often as its host automates it.
    if (windowThread != 0)
        announcing.Request();
}

void CGUISkinWindow::WatchModifications()
{
    modificationSubscription = skinData.GetSkinModel().GetTrackedChangedEventProvider().Subscribe(modificationListener);
}

void CGUISkinWindow::EndGesture()
{
    if (!modifiedDuringCapture.exchange(false))
        return;

    stateChangedEvents.Notify();
    if (historyManager)
        historyManager->Store();
}

void CGUISkinWindow::WatchState()
{
    stateSubscription =
        skinData.GetSkinModel().GetPersistentChangedEventProvider().Subscribe([this] { OnPersistentChanged(); });
}

void CGUISkinWindow::OnPersistentChanged()
{
    if (IsOwnThread())
    {
        PublishState();
        return;
    }
    // A skin may keep an object of the plug-in's among its persistent ones, which changes on the plug-in's threads.
    // The skin's thread copies it soon after.
    publishing.Request();
}

void CGUISkinWindow::PublishState()
{
    // The model of an unfinished or failed build holds defaults, which must not replace the user's values.
    if (skinLoaded)
        savedState.Refresh(skinData.GetSkinModel());
}

bool CGUISkinWindow::IsOwnThread() const
{
    return windowThread == GetCurrentThreadId();
}

bool CGUISkinWindow::Serialize(Serialization::IWriteDataStream& stream) const
{
    WriteState(stream, *savedState.Get());
    return true;
}

bool CGUISkinWindow::WriteState(Serialization::IWriteDataStream& stream, const CSkinModel::CState& state)
{
    const bool versionWritten = stream.WriteInt(versionKey, stateVersion);
    return stream.WriteObject(stateKey, state) && versionWritten;
}

CSkinModel::CState CGUISkinWindow::ReadState(const Serialization::IReadDataStream& stream,
                                             const CSkinModel::CState* base) const
{
    const bool incremental = stream.IsIncremental();
    CSkinModel::CState state;
    if (incremental)
        state = CPublishedSkinState::Copy(base ? *base : *savedState.Get());
    if (!stream.ReadObject(stateKey, state) && !incremental)
        state.Clear();
    return state;
}

bool CGUISkinWindow::DeSerialize(const Serialization::IReadDataStream& stream)
{
    ApplyState(std::make_shared<const CSkinModel::CState>(ReadState(stream)), stream.IsIncremental());
    return true;
}

void CGUISkinWindow::ApplyState(CPublishedSkinState::CSnapshot state, bool incremental)
{
    if (!skinLoaded)
    {
        savedState.Publish(std::move(state));
        return;
    }

    // A restore is not the user's doing, and its values are published once, at the end.
    modificationSubscription.Disconnect();
    stateSubscription.Disconnect();
    skinData.GetSkinModel().SetState(*state, incremental);
    WatchModifications();
    WatchState();
    PublishState();
}

} // namespace Nuvrel::AppEngine
