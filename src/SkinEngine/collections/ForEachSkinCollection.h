#pragma once

#include "SkinEngine/collections/SkinCollectionBase.h"

#include <vector>

namespace Nuvrel::AppEngine
{
/// The object of a FOREACH element: it has as many items as the smallest of the collections that it follows.
///
/// Its items let go before the followed ones disappear, and are built after those exist. For a followed collection
/// "bands", item 2 has the further parameter "bands_item_id", which is "bands[2]".
class CForEachSkinCollection final : public CSkinCollectionBase
{
public:
    /// The name of the parameter that carries the id of a followed collection's item.
    [[nodiscard]] static Core::CCharString MakeSourceParameterName(Core::CTextView sourceName,
                                                                   Core::CTextView itemParameterName);

    explicit CForEachSkinCollection(Core::CTextView collectionName) : CSkinCollectionBase(collectionName) {}
    ~CForEachSkinCollection() override;

    /// Follows one more collection. If that is destroyed first, it counts as empty from then on.
    void AddCollection(Core::CTextView sourceName, const DataModel::IConstCollection& collection);

    /// Also stops following.
    void Disconnect() override;

private:
    struct Source
    {
        Core::CCharString name;
        const DataModel::IConstCollection* collection;
        Core::CCallbackHelper countChanging;
        Core::CCallbackHelper countChanged;
    };

    void AddItemParameters(Containers::INamedAttributes& parameters, int index) const override;
    void FollowSources();

    std::vector<Source> sources;
};
} // namespace Nuvrel::AppEngine
