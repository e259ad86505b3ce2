#include "SkinEngine/factory/SkinModelCollectionItemFactory.h"

#include "SkinEngine/factory/ModelSharing.h"
#include "SkinEngine/factory/SkinModelFactory.h"
#include "SkinEngine/model/SkinModel.h"
#include "foundation/log/MemMessageLog.h"

namespace Nuvrel::AppEngine
{
namespace
{
class CSkinModelCollectionItem final : public ISkinCollectionItem
{
public:
    explicit CSkinModelCollectionItem(ISkinModel& parent)
        : parent(parent), model(parent.GetTimerProvider(), parent.GetThreadInvoker())
    {
    }

    ISkinModel& GetModel() { return model; }

    void Disconnect() override
    {
        RemoveModelObjects(parent, model);
        model.DisconnectObjects();
    }

    /// Models that are still bound to its objects take those over when it is deleted.
    bool IsInUse() const override { return false; }

private:
    ISkinModel& parent;
    CSkinModel model;
};
} // namespace

CSkinModelCollectionItemFactory::CSkinModelCollectionItemFactory(ISkinModel& parentModel,
                                                                 std::unique_ptr<IParsedTemplate> recordedContent,
                                                                 const CSkinParser::CPublicState& state)
    : CRecordedItemFactory(std::move(recordedContent), state, &parentModel.GetThreadInvoker()), parent(parentModel)
{
}

std::unique_ptr<ISkinCollectionItem> CSkinModelCollectionItemFactory::BuildItem(
    int /*index*/, const Containers::IConstNamedAttributes& parameters)
{
    // The item's names are entered and looked up in the parent, so what that has to say is the item's message too.
    CoreUtilities::CMemMessageLog log;
    const CScopedMessageLog lent(parent.GetObjects(), &log);

    auto item = std::make_unique<CSkinModelCollectionItem>(parent);
    CSkinParser parser(log);
    CSkinModelFactory factory(log, parser, item->GetModel(), &parent);
    factory.StartModelElement(Containers::CNamedAttributes());
    ReplayContent(parser, parameters);
    factory.EndModelElement();
    return item;
}
} // namespace Nuvrel::AppEngine
