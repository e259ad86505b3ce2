/*
 * Derives the count of a collection from the collections that it follows. Their events drive it:
 * the changing event disconnects the items that are about to lose their source, and the changed
 * event requests the new smallest count from the base class.
 */
#include "SkinEngine/collections/ForEachSkinCollection.h"

#include "foundation/text/NumberText.h"

#include <algorithm>

namespace Nuvrel::AppEngine
{
Core::CCharString CForEachSkinCollection::MakeSourceParameterName(Core::CTextView sourceName,
                                                                  Core::CTextView itemParameterName)
{
    return Core::CCharString(sourceName) + "_" + itemParameterName;
}

CForEachSkinCollection::~CForEachSkinCollection()
{
    Disconnect();
}

void CForEachSkinCollection::AddCollection(Core::CTextView sourceName, const DataModel::IConstCollection& collection)
{
    sources.push_back({
        Core::CCharString(sourceName),
        &collection,
        collection.GetCountChangingEventProvider().Subscribe([this](int newCount) { DisconnectItemsFrom(newCount); }),
        collection.GetCountChangedEventProvider().Subscribe([this] { FollowSources(); }),
    });
    FollowSources();
}

void CForEachSkinCollection::Disconnect()
{
    // The base goes first, so that the items let go while the sources are still listed.
    CSkinCollectionBase::Disconnect();
    sources.clear();
}

void CForEachSkinCollection::AddItemParameters(Containers::INamedAttributes& parameters, int index) const
{
    for (const Source& source : sources)
    {
        parameters.SetAttribute(MakeSourceParameterName(source.name, GetItemIdName()).GetCString(),
                                MakeItemId(source.name, Core::IntToString(index)).GetCString());
    }
}

void CForEachSkinCollection::FollowSources()
{
    const auto countOf = [](const Source& source) {
        // A lost connection means that the collection is gone, so its pointer must not be
        // followed.
        return source.countChanged.IsConnected() ? source.collection->GetCount() : 0;
    };
    // Counts of 5 and 3 request 3. AddCollection adds its source before calling this, so the list
    // is not empty here.
    RequestCount(countOf(*std::ranges::min_element(sources, {}, countOf)));
}
} // namespace Nuvrel::AppEngine
