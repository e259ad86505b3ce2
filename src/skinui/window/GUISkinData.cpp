/*
 * Holds the parts of one built skin and takes them apart in a fixed order. The Add methods record
 * what the build hands over; disconnecting then cuts the links while the parts still exist, and
 * clearing deletes them afterwards. Holds on several controls are folded into one count, so
 * listeners see a single capture from the first press to the last release.
 */
#include "skinui/window/GUISkinData.h"

#include "gui/resources/PrivateFonts.h"

#include <algorithm>
#include <utility>

namespace Nuvrel::AppEngine
{
namespace
{

/// Children were made after their parents, so they go before them.
template <class T>
void DeleteNewestFirst(std::vector<std::unique_ptr<T>>& list)
{
    // The member is emptied before the first destructor runs, so code reached from one finds no
    // half-deleted list. Items A, B, C go as C, B, A.
    for (auto doomed = std::exchange(list, {}); !doomed.empty();)
        doomed.pop_back();
}

} // namespace

CGUISkinData::CGUISkinData(System::ITimerProvider& timers, System::IThreadInvoker& invoker, Core::IMessageLog* log)
    : skinModel(timers, invoker, log)
{
}

CGUISkinData::~CGUISkinData()
{
    Clear();
}

void CGUISkinData::Disconnect()
{
    // Ends the old lifetime and starts a new one: witnesses taken earlier belong to the content
    // that goes now.
    content.emplace();

    // Before the model, whose collections would otherwise cause a layout with every item that leaves.
    for (const auto& cell : rootCells)
        cell->SetAutoLayout(false);
    skinModel.DisconnectObjects();

    for (const auto& cell : rootCells)
        cell->DetachFromParent();
    // Rows are borrowed, and taking the list first means that a repeated call removes none twice.
    for (Layout::ITableLayoutRow* const row : std::exchange(tableRows, {}))
        row->Remove();
    for (const auto& widget : lightWidgets)
        widget->SetParent(nullptr, false);
    for (const Core::CAnyCommand& command : std::exchange(disconnectCommands, {}))
        command->Execute();
}

void CGUISkinData::Clear()
{
    // Each entry holds subscriptions to its control, so the entries go while the widgets below
    // still exist.
    captureObjects.clear();
    captureCount = 0;
    Disconnect();

    DeleteNewestFirst(rootCells);
    DeleteNewestFirst(nativeWidgets);
    DeleteNewestFirst(lightWidgets);
    skinModel.ClearObjects();
    for (const Core::CCharString& path : std::exchange(fontFiles, {}))
        GUI::RemovePrivateFont(path);
}

void CGUISkinData::AddNativeWidget(std::unique_ptr<GUI::ICreatableWidget> widget)
{
    nativeWidgets.push_back(std::move(widget));
}

void CGUISkinData::AddLightWidget(std::unique_ptr<GUI::ILightWidget> widget)
{
    lightWidgets.push_back(std::move(widget));
}

void CGUISkinData::AddRootCell(std::unique_ptr<Layout::ILayoutCell> cell)
{
    rootCells.push_back(std::move(cell));
}

void CGUISkinData::AddTableRow(Layout::ITableLayoutRow& row)
{
    tableRows.push_back(&row);
}

void CGUISkinData::AddFontFile(Core::CTextView path)
{
    fontFiles.emplace_back(path);
}

void CGUISkinData::AddDisconnectCommand(Core::CAnyCommand command)
{
    disconnectCommands.push_back(std::move(command));
}

void CGUISkinData::AddCaptureObject(const Core::IConstCapture& control)
{
    // The callbacks keep a reference to this entry, which a list leaves in place as others come
    // and go; a vector could move it.
    CWatchedControl& watched = captureObjects.emplace_back(&control);
    watched.beginSubscription =
        control.GetCaptureBeginEventProvider().Subscribe([this, &watched] { SetHeld(watched, true); });
    watched.endSubscription =
        control.GetCaptureEndEventProvider().Subscribe([this, &watched] { SetHeld(watched, false); });
}

void CGUISkinData::RemoveCaptureObject(const Core::IConstCapture& control)
{
    const auto isEntry = [&control](const CWatchedControl& watched) { return watched.control == &control; };
    // Counted before the removal, which discards the flags. A control added twice and held gave 2
    // to the count, so it takes 2 back.
    auto heldCount =
        std::ranges::count_if(captureObjects, [&](const auto& entry) { return isEntry(entry) && entry.held; });
    captureObjects.remove_if(isEntry);
    for (; heldCount > 0; --heldCount)
        EndCapture();
}

void CGUISkinData::SetHeld(CWatchedControl& watched, bool held)
{
    // A repeated begin counts once, and an end without a begin takes nothing from the other
    // controls.
    if (std::exchange(watched.held, held) == held)
        return;

    if (held)
        BeginCapture();
    else
        EndCapture();
}

void CGUISkinData::BeginCapture()
{
    if (++captureCount == 1)
        captureBeginEvents.Notify();
}

void CGUISkinData::EndCapture()
{
    // At 0 a surplus end is ignored. Were it to reach -1, the next begin would only return to 0
    // and notify nobody.
    if (captureCount > 0 && --captureCount == 0)
        captureEndEvents.Notify();
}

} // namespace Nuvrel::AppEngine
