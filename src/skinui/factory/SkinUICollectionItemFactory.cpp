#include "skinui/factory/SkinUICollectionItemFactory.h"

#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/factory/ModelSharing.h"
#include "skinui/factory/SkinUIElementsHandler.h"
#include "skinui/window/GUISkinData.h"

namespace Nuvrel::AppEngine
{
namespace
{

class CSkinUICollectionItem final : public ISkinCollectionItem
{
public:
    CSkinUICollectionItem(ISkinUI& skin, std::weak_ptr<ISkinWidgetOpenList> list)
        : parent(skin), skinData(skin.GetSkinModel().GetTimerProvider(), skin.GetSkinModel().GetThreadInvoker()),
          openList(std::move(list))
    {
        parent.AddCaptureObject(skinData);
    }

    ISkinUI& GetSkinUI() { return skinData; }

    void Disconnect() override
    {
        if (skinData.IsCaptured() && parent.IsCaptured())
            ProlongGesture();
        parent.RemoveCaptureObject(skinData);
        RemoveModelObjects(parent.GetSkinModel(), skinData.GetSkinModel());
        skinData.Disconnect();
        WithdrawWindows();
    }

    /// Models that are still bound to its objects take those over when it is deleted.
    bool IsInUse() const override { return false; }

private:
    /// A gesture that removes its own control must not end, and be recorded for undo, with the removal half done.
    void ProlongGesture()
    {
        parent.BeginCapture();
        parent.GetSkinModel().GetThreadInvoker().InvokeAsync([&skin = parent] { skin.EndCapture(); });
    }

    void WithdrawWindows()
    {
        const std::shared_ptr<ISkinWidgetOpenList> waiting = openList.lock();
        skinData.ForEachNativeWidget([&waiting](GUI::ICreatableWidget& widget) {
            if (waiting)
                waiting->Close(widget);
            widget.SetVisible(false);
        });
    }

    ISkinUI& parent;
    CGUISkinData skinData;
    const std::weak_ptr<ISkinWidgetOpenList> openList;
};

} // namespace

CSkinUICollectionItemFactory::CSkinUICollectionItemFactory(ISkinUI& skin, const ISkinUI& owner,
                                                           std::unique_ptr<IParsedTemplate> recordedContent,
                                                           GUI::CResourcesManager& resourcesManager,
                                                           const CHandlerState& start,
                                                           const CSkinParser::CPublicState& state)
    : CRecordedItemFactory(std::move(recordedContent), state, &skin.GetSkinModel().GetThreadInvoker()), parent(skin),
      surroundings(owner.WatchContent()), resources(resourcesManager), places(std::make_shared<ItemPlaces>(1, start)),
      rootFolder(state.rootFolder)
{
}

void CSkinUICollectionItemFactory::BeginResize(int delta)
{
    if (!pictures)
        pictures.emplace(resources);
    if (!files)
        files.emplace(rootFolder, Limits::MaxReadBytes);
    CRecordedItemFactory::BeginResize(delta);
    if (Layout::IGroupLayoutCell* const group = FindGroup())
    {
        groupWasLayingOut = group->GetAutoLayout();
        group->SetAutoLayout(false);
    }
}

void CSkinUICollectionItemFactory::EndResize(int delta)
{
    CRecordedItemFactory::EndResize(delta);
    if (Layout::IGroupLayoutCell* const group = FindGroup())
        group->SetAutoLayout(groupWasLayingOut);
    files.reset();
    pictures.reset();
}

void CSkinUICollectionItemFactory::DeleteItem(int index)
{
    CRecordedItemFactory::DeleteItem(index);
    if (index < std::ssize(*places))
        places->resize(index + 1);
}

std::unique_ptr<ISkinCollectionItem> CSkinUICollectionItemFactory::BuildItem(
    int /*index*/, const Containers::IConstNamedAttributes& parameters)
{
    auto item = std::make_unique<CSkinUICollectionItem>(parent, openList);
    CoreUtilities::CMemMessageLog log;
    {
        // The item's names are entered and looked up in the skin, so what that has to say is the item's message too.
        const CScopedMessageLog lent(parent.GetSkinModel().GetObjects(), &log);
        CSkinParser parser(log);
        CSkinUIElementsHandler handler(log, parser, item->GetSkinUI(), resources, &parent);
        handler.SetOpenList(openList.lock());
        handler.SetLayoutOnBuild(false);
        handler.RestoreState(places->back());

        handler.StartItemRoot(Containers::CNamedAttributes());
        ReplayContent(parser, parameters);
        places->push_back(handler.SaveState());
        handler.BuildWidgets();
    }

    // The skin tells the user once of the errors of all the items that one load or one change builds.
    if (Core::IMessageLog* const report = parent.GetItemReport())
        log.CopyLevelTo(*report, Core::MessageLevel::Error);
    return item;
}

/// Null once the cells around the collection are gone, which it may outlive if something is bound to its neighbours.
Layout::IGroupLayoutCell* CSkinUICollectionItemFactory::FindGroup() const
{
    return surroundings.IsAlive() ? places->front().scope.groupCell : nullptr;
}

} // namespace Nuvrel::AppEngine
