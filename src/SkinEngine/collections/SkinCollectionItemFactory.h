#pragma once

#include "SkinEngine/collections/SkinCollectionItem.h"
#include "foundation/containers/NamedAttributes.h"

namespace Nuvrel::AppEngine
{
/// Builds and owns the items of a collection. Its count is the number of slots, of which some may be empty.
class ISkinCollectionItemFactory : public virtual Containers::IConstCount
{
public:
    /// These enclose every change. `delta` slots are added at the beginning, or `-delta` removed at the end.
    virtual void BeginResize(int delta) = 0;
    virtual void EndResize(int delta) = 0;

    /// Fills an empty slot, even if the item fails. The parameters are what `$name$` stands for in its content.
    virtual void CreateItem(int index, const Containers::IConstNamedAttributes& parameters) = 0;

    /// Empties a slot whose item, if it has one, is disconnected.
    virtual void DeleteItem(int index) = 0;

    /// Null for an empty slot.
    [[nodiscard]] virtual ISkinCollectionItem* GetItem(int index) const = 0;
};
} // namespace Nuvrel::AppEngine
