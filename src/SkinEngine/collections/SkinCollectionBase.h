#pragma once

#include "SkinEngine/collections/SkinCollectionItemFactory.h"
#include "datamodel/Collection.h"

#include <memory>
#include <vector>

namespace Nuvrel::AppEngine
{
/// Keeps as many items as its count says, and has a factory build and delete them as the count changes.
///
/// The items of a collection "bands" are built with the parameter "item_id" set to "bands[0]", "bands[1]" and so on.
/// Building stops when the running load has used up its `CExpansionBudget`; the next change fills the gaps.
/// Everything happens on the thread that changes the count.
class CSkinCollectionBase : public virtual DataModel::IConstCollection
{
public:
    static constexpr const char* DefaultItemIdName = "item_id";

    /// The id of an item, or with "*" for the index, the pattern that matches them all.
    [[nodiscard]] static Core::CCharString MakeItemId(Core::CTextView collectionName, Core::CTextView index);

    /// Removes the items first, and announces that as any other change.
    ~CSkinCollectionBase() override;

    /// Renames the parameter that carries an item's id.
    void SetItemIdName(Core::CTextView parameterName) { itemIdName.Set(parameterName); }

    /// Builds the items that the count asks for. Until then, the count changes without any event.
    void SetItemFactory(std::unique_ptr<ISkinCollectionItemFactory> itemFactory);

    int GetCount() const final { return count; }
    Core::TIArgEventProvider<int>& GetCountChangingEventProvider() const final { return countChanging; }
    Core::IEventProvider& GetCountChangedEventProvider() const final { return countChanged; }

    /// Disconnects every item. From then on the count no longer changes.
    void Disconnect() override;

protected:
    explicit CSkinCollectionBase(Core::CTextView collectionName) : name(collectionName) {}

    [[nodiscard]] const Core::CCharString& GetItemIdName() const { return itemIdName; }

    /// Limits the count to 0..`Limits::MaxCollectionCount`. One asked for during a change waits for its end.
    void RequestCount(int newCount);

    /// Disconnects the items from that index on, ahead of their removal.
    void DisconnectItemsFrom(int first);

private:
    /// Adds to the parameters with which an item is built.
    virtual void AddItemParameters(Containers::INamedAttributes& parameters, int index) const = 0;

    void Refresh();
    int GetNextCount() const;
    void Resize(int newCount);
    void CreateItems(int first, int end);
    void DeleteItems(int first, int end);
    void RemoveAllItems();

    const Core::CCharString name;
    Core::CCharString itemIdName = DefaultItemIdName;
    int count = 0;
    int requestedCount = 0;
    bool refreshing = false;
    bool disconnected = false;
    std::vector<bool> connected; // For each slot: whether it holds an item that has not been disconnected.
    mutable Core::TArgEventProvider<int> countChanging;
    mutable Core::CEventProvider countChanged;
    std::unique_ptr<ISkinCollectionItemFactory> factory;
};
} // namespace Nuvrel::AppEngine
