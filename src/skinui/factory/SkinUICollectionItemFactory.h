#pragma once

#include "SkinEngine/collections/RecordedItemFactory.h"
#include "foundation/log/MemMessageLog.h"
#include "foundation/system/FileLoad.h"
#include "gui/resources/ResourcesManager.h"
#include "skinui/factory/BuildScope.h"
#include "skinui/factory/SkinWidgetOpenList.h"
#include "skinui/window/SkinUI.h"

#include <memory>
#include <optional>

namespace Nuvrel::AppEngine
{

/// Builds the items of a collection in a skin, one after the other at the place of its element.
///
/// Each item has skin data of its own. Its objects also stand in the skin's model, and its captures count as the
/// skin's, and its errors go to the skin's item report. A removed item vanishes at once, but is deleted only after the
/// event that removed it.
class CSkinUICollectionItemFactory final : public CRecordedItemFactory
{
public:
    /// `skin` is the data of the whole skin, and `owner` that of the skin or item whose content has the element.
    /// `start` and `state` are where the builder and the parser stood at that element.
    CSkinUICollectionItemFactory(ISkinUI& skin, const ISkinUI& owner, std::unique_ptr<IParsedTemplate> recordedContent,
                                 GUI::CResourcesManager& resourcesManager, const CHandlerState& start,
                                 const CSkinParser::CPublicState& state);

    /// For as long as that list exists, the items leave the creation of their native windows to it.
    void SetOpenList(std::weak_ptr<ISkinWidgetOpenList> list) { openList = std::move(list); }
    /// Lets whatever comes directly after the element find the end of the items.
    std::weak_ptr<const ItemPlaces> GetPlaces() const { return places; }

    /// The group is laid out once for the whole change, and the pictures that the change decodes and the files that it
    /// reads count against one budget (that of the load, during a load), from the skin's folder alone.
    void BeginResize(int delta) override;
    void EndResize(int delta) override;
    void DeleteItem(int index) override;

private:
    std::unique_ptr<ISkinCollectionItem> BuildItem(int index,
                                                   const Containers::IConstNamedAttributes& parameters) override;
    Layout::IGroupLayoutCell* FindGroup() const;

    ISkinUI& parent;
    const GUI::CLifetime::CWitness surroundings;
    GUI::CResourcesManager& resources;
    const std::shared_ptr<ItemPlaces> places;
    std::weak_ptr<ISkinWidgetOpenList> openList;
    bool groupWasLayingOut = false;
    const Core::CFilePath rootFolder;
    std::optional<GUI::CResourcesManager::CLoadBudget> pictures;
    std::optional<System::CFileLoad> files;
};

} // namespace Nuvrel::AppEngine
