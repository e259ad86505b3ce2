#pragma once

#include "SkinEngine/collections/SkinCollectionBase.h"

namespace Nuvrel::AppEngine
{
/// The object of a COLLECTION element: a collection whose count is set from outside.
class CSkinCollection final : public CSkinCollectionBase, public virtual DataModel::ICollection
{
public:
    explicit CSkinCollection(Core::CTextView collectionName) : CSkinCollectionBase(collectionName) {}

    /// Builds or removes items before it returns, unless it is called while the count is changing: then it takes
    /// effect when that change is over. The count is limited to 0..`Limits::MaxCollectionCount`.
    void SetCount(int newCount) override { RequestCount(newCount); }

private:
    void AddItemParameters(Containers::INamedAttributes&, int) const override {}
};
} // namespace Nuvrel::AppEngine
