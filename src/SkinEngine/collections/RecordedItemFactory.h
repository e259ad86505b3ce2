#pragma once

#include "SkinEngine/collections/SkinCollectionItemFactory.h"
#include "SkinEngine/parser/SkinParser.h"
#include "foundation/threads/AsyncCommand.h"

#include <memory>
#include <optional>
#include <vector>

namespace Nuvrel::AppEngine
{
/// The base of the factories that build items from recorded content. It keeps the slots; they supply `BuildItem`.
///
/// The item that leaves a slot may be the very one whose link or button lowered the count. So it is deleted later, by a
/// command posted to the invoker. One that is then still in use waits for the next such command, or for the factory's
/// end.
class CRecordedItemFactory : public ISkinCollectionItemFactory
{
public:
    int GetCount() const final { return static_cast<int>(items.size()); }

    void BeginResize(int delta) override;
    void EndResize(int delta) override;
    void CreateItem(int index, const Containers::IConstNamedAttributes& parameters) final;
    void DeleteItem(int index) override;
    ISkinCollectionItem* GetItem(int index) const final;

protected:
    /// `state` is that of the parser which recorded `recordedContent`. The invoker is that of the collection's thread
    /// and must outlive the factory; without one, removed items stay until the factory's end.
    CRecordedItemFactory(std::unique_ptr<IParsedTemplate> recordedContent, const CSkinParser::CPublicState& state,
                         System::IThreadInvoker* invoker);

    /// Sends the content through a fresh parser, on which a builder has registered its handlers.
    void ReplayContent(CSkinParser& parser, const Containers::IConstNamedAttributes& parameters) const;

private:
    using Item = std::unique_ptr<ISkinCollectionItem>;

    /// Returns the item even if building it logged errors.
    virtual Item BuildItem(int index, const Containers::IConstNamedAttributes& parameters) = 0;

    void DeleteRemovedItems();

    const std::unique_ptr<IParsedTemplate> content;
    const CSkinParser::CPublicState parserState;
    std::vector<Item> items;
    std::vector<Item> removedItems;
    std::optional<System::TAsyncCommand<CRecordedItemFactory>> postDeletion;
};
} // namespace Nuvrel::AppEngine
