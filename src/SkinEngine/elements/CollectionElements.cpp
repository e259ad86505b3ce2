#include "SkinEngine/elements/CollectionElements.h"

#include "SkinEngine/SkinLimits.h"
#include "SkinEngine/collections/ForEachSkinCollection.h"
#include "SkinEngine/collections/SkinCollection.h"
#include "SkinEngine/connections/ExposedOptions.h"
#include "SkinEngine/elements/ModelVocabulary.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "foundation/text/StringTokenIterator.h"

#include <algorithm>
#include <limits>

namespace Nuvrel::AppEngine
{
using namespace ModelVocabulary;

namespace
{
using Attributes = Containers::IConstNamedAttributes;

const char* GetItemName(const Attributes& attributes)
{
    return GetTextAttribute(attributes, Attribute::ItemName, CSkinCollectionBase::DefaultItemIdName);
}

std::vector<Core::CCharString> GetSourceIds(const Attributes& attributes)
{
    return Core::SplitTokens(attributes.GetAttribute(Attribute::CollectionId), ListSeparator);
}

/// Makes a collection that the model owns: as an `Interface` under its id, or nameless if that is empty.
template <class Collection, class Interface>
Collection& AddCollection(ISkinModel& model, const Attributes& attributes)
{
    const char* const id = GetTextAttribute(attributes, Attribute::Id);
    auto collection = std::make_unique<Collection>(id);
    collection->SetItemIdName(GetItemName(attributes));

    Collection& added = *collection;
    if (*id)
        model.Add<Interface>(id, std::move(collection));
    else
        model.AddDisconnectable(std::move(collection));
    return added;
}

bool ReplayForAnyItem(CSkinParser& parser, bool followsSources)
{
    const auto [content, attributes] = parser.EndRecordedContent();
    if (!content)
        return true;

    Containers::CNamedAttributes parameters;
    const auto setToAnyItemOf = [&parameters](const Core::CCharString& name, Core::CTextView collectionId) {
        parameters.SetAttribute(name.GetCString(), CSkinCollectionBase::MakeItemId(collectionId, "*").GetCString());
    };

    const char* const itemName = GetItemName(attributes);
    setToAnyItemOf(itemName, attributes.GetAttribute(Attribute::Id));
    if (followsSources)
    {
        for (const Core::CCharString& sourceId : GetSourceIds(attributes))
            setToAnyItemOf(CForEachSkinCollection::MakeSourceParameterName(sourceId, itemName), sourceId);
    }
    content->Instantiate(parameters, parser);
    return true;
}
} // namespace

CDeclaredCollection DeclareCollection(CElementContext& context, const Attributes& attributes)
{
    const char* const id = attributes.GetAttribute(Attribute::Id);
    if (!id)
        return {nullptr, context.Fail("Cannot create collection, id field is empty.")};

    // Not std::clamp: the bounds may be crossed, and then the maximum wins.
    const int minimum = GetIntAttribute(attributes, Attribute::MinCount, 0);
    const int maximum = GetIntAttribute(attributes, Attribute::MaxCount, std::numeric_limits<int>::max());
    const int count = std::min(std::max(GetIntAttribute(attributes, Attribute::Count, 0), minimum), maximum);

    if (count > Limits::MaxCollectionCount)
    {
        context.Log(Core::MessageLevel::Warning,
                    Core::CCharString(*id ? id : Element::Collection) + ": a collection has too many items (" +
                        CExpansionBudget::FormatAmount(count) + " asked for; at most " +
                        CExpansionBudget::FormatAmount(Limits::MaxCollectionCount) + ", which are built).");
    }

    auto& collection = AddCollection<CSkinCollection, ICollection>(context.GetModel(), attributes);
    context.NotePersistentAndExposed(id, attributes);
    context.collectionCountCommands.Add(MakeCountCommand(collection, count));
    return {&collection, ExposeCount(context, id, collection, minimum, maximum, count)};
}

CDeclaredCollection DeclareForEach(CElementContext& context, const Attributes& attributes)
{
    if (!HasAttribute(attributes, Attribute::CollectionId))
        return {nullptr, context.Fail(R"(Cannot create "foreach" collection, collection_id field is empty.)")};

    auto& collection = AddCollection<CForEachSkinCollection, IConstCollection>(context.GetModel(), attributes);
    for (const Core::CCharString& sourceId : GetSourceIds(attributes))
    {
        context.preLinkCommands.Add(MakeConnectCommand<IConstCollection>(
            context, collection, &CForEachSkinCollection::AddCollection, sourceId.GetCString()));
    }
    return {&collection, ExposeConstCount(context, attributes.GetAttribute(Attribute::Id), collection)};
}

void RegisterCollectionPreParseHandlers(CSkinParser& parser)
{
    const auto record = [&parser](const Attributes& attributes) {
        parser.BeginRecordedContent(attributes);
        return true;
    };
    parser.RegisterElement(Element::Collection, record, [&parser] { return ReplayForAnyItem(parser, false); });
    parser.RegisterElement(Element::ForEach, record, [&parser] { return ReplayForAnyItem(parser, true); });
}
} // namespace Nuvrel::AppEngine
