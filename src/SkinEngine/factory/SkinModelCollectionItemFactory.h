#pragma once

#include "SkinEngine/collections/RecordedItemFactory.h"
#include "SkinEngine/model/SkinModelInterface.h"

namespace Nuvrel::AppEngine
{
/// Builds the items of a collection in a MODEL section. Each is a small model, whose objects also stand in the parent.
///
/// An item's content sees its item parameters and the folder of its document, but none of that document's variables,
/// definitions or templates. Its messages are dropped.
class CSkinModelCollectionItemFactory final : public CRecordedItemFactory
{
public:
    /// `state` is that of the parser which recorded the content. The parent must outlive the connected items.
    CSkinModelCollectionItemFactory(ISkinModel& parentModel, std::unique_ptr<IParsedTemplate> recordedContent,
                                    const CSkinParser::CPublicState& state);

private:
    std::unique_ptr<ISkinCollectionItem> BuildItem(int index,
                                                   const Containers::IConstNamedAttributes& parameters) override;

    ISkinModel& parent;
};
} // namespace Nuvrel::AppEngine
