/*
 * Keeps the slots of a collection's items and delays the deletion of those removed. A shrinking
 * resize moves items from their slots to a second list, cuts the slots and posts the command that
 * empties that list.
 */
#include "SkinEngine/collections/RecordedItemFactory.h"

#include <utility>

namespace Nuvrel::AppEngine
{
CRecordedItemFactory::CRecordedItemFactory(std::unique_ptr<IParsedTemplate> recordedContent,
                                           const CSkinParser::CPublicState& state, System::IThreadInvoker* invoker)
    : content(std::move(recordedContent)), parserState(state)
{
    if (invoker)
        postDeletion.emplace(*invoker, this, &CRecordedItemFactory::DeleteRemovedItems);
}

void CRecordedItemFactory::BeginResize(int delta)
{
    // Growing adds empty slots, which CreateItem then fills by index.
    if (delta > 0)
        items.resize(GetCount() + delta);
}

void CRecordedItemFactory::EndResize(int delta)
{
    if (delta >= 0)
        return;

    // DeleteItem must have run for these slots by now, or cutting them would destroy their items
    // at once. From 5 slots, a delta of -2 leaves 3.
    items.resize(GetCount() + delta);
    if (postDeletion)
        postDeletion->Execute();
}

void CRecordedItemFactory::CreateItem(int index, const Containers::IConstNamedAttributes& parameters)
{
    items[index] = BuildItem(index, parameters);
}

void CRecordedItemFactory::DeleteItem(int index)
{
    // A slot is empty if building stopped before reaching it.
    if (items[index])
        removedItems.push_back(std::move(items[index]));
}

ISkinCollectionItem* CRecordedItemFactory::GetItem(int index) const
{
    return items[index].get();
}

void CRecordedItemFactory::ReplayContent(CSkinParser& parser, const Containers::IConstNamedAttributes& parameters) const
{
    parser.GetPublicState() = parserState;
    content->Instantiate(parameters, parser);
}

void CRecordedItemFactory::DeleteRemovedItems()
{
    // The list is taken out first, since the end of an item may lead to the removal of others.
    for (Item& item : std::exchange(removedItems, {}))
    {
        if (item->IsInUse())
            removedItems.push_back(std::move(item));
    }
}
} // namespace Nuvrel::AppEngine
