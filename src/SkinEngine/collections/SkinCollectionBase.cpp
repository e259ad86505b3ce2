/*
 * Brings the number of built items in line with the requested count. RequestCount stores the wish,
 * and Refresh repeats Resize until the factory has that many items, the collection is disconnected
 * or the budget runs out. The flag `refreshing` keeps a nested request from resizing at once, and
 * `connected` records which slots hold a working item.
 */
#include "SkinEngine/collections/SkinCollectionBase.h"

#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "foundation/text/NumberText.h"
#include "foundation/values/ScopedValue.h"

#include <algorithm>

namespace Nuvrel::AppEngine
{
using Resource = CExpansionBudget::Resource;

Core::CCharString CSkinCollectionBase::MakeItemId(Core::CTextView collectionName, Core::CTextView index)
{
    return Core::CCharString(collectionName) + "[" + index + "]";
}

CSkinCollectionBase::~CSkinCollectionBase()
{
    RemoveAllItems();
}

void CSkinCollectionBase::SetItemFactory(std::unique_ptr<ISkinCollectionItemFactory> itemFactory)
{
    // The old factory must delete its own items before it is replaced.
    RemoveAllItems();
    factory = std::move(itemFactory);
    Refresh();
}

void CSkinCollectionBase::Disconnect()
{
    // Set first, so that a count requested while an item disconnects no longer starts a resize.
    disconnected = true;
    DisconnectItemsFrom(0);
}

void CSkinCollectionBase::RequestCount(int newCount)
{
    requestedCount = std::clamp(newCount, 0, Limits::MaxCollectionCount);
    Refresh();
}

void CSkinCollectionBase::DisconnectItemsFrom(int first)
{
    for (int index = std::max(first, 0); index < std::ssize(connected); ++index)
    {
        if (connected[index])
        {
            // Cleared before the call, so that a nested call does not disconnect the same item
            // twice.
            connected[index] = false;
            factory->GetItem(index)->Disconnect();
        }
    }
}

void CSkinCollectionBase::Refresh()
{
    if (refreshing || disconnected)
        return;
    if (!factory)
    {
        count = requestedCount;
        return;
    }

    // Each round is paid for, or items and listeners that keep asking for another count would never let this end.
    const Core::TScopedValue busy(refreshing, true);
    CExpansionBudget budget(Limits::HeavyNestingLevels);
    while (!disconnected && GetNextCount() != factory->GetCount() && budget.Spend(Resource::Items))
        Resize(GetNextCount());
}

int CSkinCollectionBase::GetNextCount() const
{
    // Slots without a working item have to go before they can be filled again.
    const auto firstGap = std::ranges::find(connected, false);
    // With 5 requested and slots 0, 1 and 3 working out of 4, the gap at 2 makes the next count 2.
    // Once the slots from 2 on are gone, the following round returns 5 and rebuilds them.
    return firstGap == connected.end() ? requestedCount
                                       : std::min(requestedCount, static_cast<int>(firstGap - connected.begin()));
}

void CSkinCollectionBase::Resize(int newCount)
{
    const int oldCount = factory->GetCount();
    // Set before the event, so listeners to the changing event already read the new count.
    count = newCount;
    countChanging.Notify(newCount);

    factory->BeginResize(newCount - oldCount);
    if (newCount > oldCount)
        CreateItems(oldCount, newCount);
    else
        DeleteItems(newCount, oldCount);
    factory->EndResize(newCount - oldCount);

    countChanged.Notify();
}

void CSkinCollectionBase::CreateItems(int first, int end)
{
    CExpansionBudget budget;
    // New slots start as gaps, so those that an early end of the loop leaves unbuilt are found
    // later.
    connected.resize(end, false);
    for (int index = first; index < end && !disconnected && budget.Spend(Resource::Items); ++index)
    {
        Containers::CNamedAttributes parameters;
        parameters.SetAttribute(itemIdName.GetCString(), MakeItemId(name, Core::IntToString(index)).GetCString());
        AddItemParameters(parameters, index);
        factory->CreateItem(index, parameters);
        connected[index] = factory->GetItem(index) != nullptr;
    }

    // Building an item may have removed the outer item that holds this collection.
    if (disconnected)
        DisconnectItemsFrom(first);
}

void CSkinCollectionBase::DeleteItems(int first, int end)
{
    DisconnectItemsFrom(first);
    connected.resize(first);
    for (int index = first; index < end; ++index)
        factory->DeleteItem(index);
}

void CSkinCollectionBase::RemoveAllItems()
{
    // Resize is called directly, since Refresh would refuse after a disconnection. The flag keeps
    // listeners from having items built again meanwhile.
    const Core::TScopedValue busy(refreshing, true);
    if (factory && factory->GetCount() > 0)
        Resize(0);
}
} // namespace Nuvrel::AppEngine
