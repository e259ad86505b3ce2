#include "SkinEngine/elements/ModelElements.h"
#include "SkinEngine/elements/ModelVocabulary.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace ModelVocabulary;
using Attributes = Containers::IConstNamedAttributes;

bool PreParseIdList(CElementContext& context, const Attributes& attributes)
{
    context.RegisterUsedList(attributes.GetAttribute(Attribute::ObjectIds));
    context.RegisterUsedList(attributes.GetAttribute(Attribute::ParamIds));
    return true;
}

bool ParsePersistentList(CElementContext& context, const Attributes& attributes)
{
    const char* const objectIds = GetTextAttribute(attributes, Attribute::ObjectIds);
    const char* const ids = GetTextAttribute(attributes, Attribute::ParamIds, objectIds);
    if (*ids)
        context.AddPersistentId(ids);
    return true;
}

bool ParseExposedList(CElementContext& context, const Attributes& attributes)
{
    const char* const ids = GetTextAttribute(attributes, Attribute::ObjectIds);
    if (*ids)
        context.AddExposedId(ids);
    return true;
}

constexpr CModelElement Elements[] = {
    {Element::PersistentParams, PreParseIdList, ParsePersistentList},
    {Element::PersistentObjects, PreParseIdList, ParsePersistentList},
    {Element::ExposedObjects, PreParseIdList, ParseExposedList},
};
} // namespace

std::span<const CModelElement> GetIdListElements()
{
    return Elements;
}
} // namespace Nuvrel::AppEngine
