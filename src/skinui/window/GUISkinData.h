#pragma once

#include "SkinEngine/model/SkinModel.h"
#include "foundation/events/CallbackHelper.h"
#include "foundation/events/EventProvider.h"
#include "skinui/window/SkinUI.h"

#include <list>
#include <optional>
#include <vector>

namespace Nuvrel::AppEngine
{

/// The model, widgets, cells and fonts of one built skin, and the order in which they can safely go.
class CGUISkinData final : public virtual ISkinUI
{
public:
    /// All three are borrowed, and go to the model.
    CGUISkinData(System::ITimerProvider& timers, System::IThreadInvoker& invoker, Core::IMessageLog* log = nullptr);
    ~CGUISkinData() override;

    /// Cuts the widgets off from the model, and takes the cells and window-less widgets out of their parents.
    /// Deletes no widget and no object, so one of them may be the caller. Safe to repeat.
    void Disconnect() override;
    /// Disconnects and deletes everything. A running capture is dropped without its end event; the priority stays.
    void Clear();

    CSkinModel& GetSkinModel() override { return skinModel; }
    const CSkinModel& GetSkinModel() const override { return skinModel; }

    void SetRefreshPriority(ERefreshPriority priority) override { refreshPriority = priority; }
    ERefreshPriority GetRefreshPriority() const override { return refreshPriority; }

    void AddNativeWidget(std::unique_ptr<GUI::ICreatableWidget> widget) override;
    void AddLightWidget(std::unique_ptr<GUI::ILightWidget> widget) override;
    void AddRootCell(std::unique_ptr<Layout::ILayoutCell> cell) override;
    void AddTableRow(Layout::ITableLayoutRow& row) override;
    void AddFontFile(Core::CTextView path) override;
    void AddDisconnectCommand(Core::CAnyCommand command) override;
    void AddCaptureObject(const Core::IConstCapture& control) override;
    void RemoveCaptureObject(const Core::IConstCapture& control) override;
    GUI::CLifetime::CWitness WatchContent() const override { return content->Watch(); }

    /// Borrowed, and none at first. Clearing the skin keeps it.
    void SetItemReport(Core::IMessageLog* report) { itemReport = report; }
    Core::IMessageLog* GetItemReport() const override { return itemReport; }

    void BeginCapture() override;
    void EndCapture() override;
    bool IsCaptured() const override { return captureCount > 0; }
    Core::IEventProvider& GetCaptureBeginEventProvider() const override { return captureBeginEvents; }
    Core::IEventProvider& GetCaptureEndEventProvider() const override { return captureEndEvents; }

    /// Calls `visit` with each native widget, oldest first. A null that was handed over is no widget, and is skipped.
    template <class Visitor>
    void ForEachNativeWidget(Visitor visit) const
    {
        for (const auto& widget : nativeWidgets)
        {
            if (widget)
                visit(*widget);
        }
    }

private:
    struct CWatchedControl
    {
        const Core::IConstCapture* control;
        bool held = false;
        Core::CCallbackHelper beginSubscription{};
        Core::CCallbackHelper endSubscription{};
    };

    void SetHeld(CWatchedControl& watched, bool held);

    CSkinModel skinModel;
    ERefreshPriority refreshPriority = ERefreshPriority::Low;
    Core::IMessageLog* itemReport = nullptr;
    std::vector<std::unique_ptr<GUI::ICreatableWidget>> nativeWidgets;
    std::vector<std::unique_ptr<GUI::ILightWidget>> lightWidgets;
    std::vector<std::unique_ptr<Layout::ILayoutCell>> rootCells;
    std::vector<Layout::ITableLayoutRow*> tableRows;
    std::vector<Core::CCharString> fontFiles;
    std::vector<Core::CAnyCommand> disconnectCommands;
    std::optional<GUI::CLifetime> content{std::in_place};

    std::list<CWatchedControl> captureObjects;
    int captureCount = 0;
    mutable Core::CEventProvider captureBeginEvents;
    mutable Core::CEventProvider captureEndEvents;
};

} // namespace Nuvrel::AppEngine
