#include "SkinEngine/elements/ElementContext.h"

#include "SkinEngine/connections/NameAndComment.h"
#include "SkinEngine/elements/ModelVocabulary.h"
#include "datamodel/text/NumberFormat.h"
#include "datamodel/text/ParamTextEnumValueBuilderString.h"
#include "foundation/text/StringTokenIterator.h"

#include <algorithm>

namespace Nuvrel::AppEngine
{
using namespace DataModel::Objects;
using namespace ModelVocabulary;
using Core::CCharString;
using Core::MessageLevel;

namespace
{
constexpr const char* DefaultValueFormat = "%.1f";

/// The printf format of a real with the given flags, width and precision; nothing if the text is anything else.
std::optional<CCharString> MakeRealFormat(std::string_view options)
{
    const CCharString format = CCharString("%") + options + "f";
    if (options.find_first_not_of(".#+- 0123456789") != std::string_view::npos || !IsNumberFormat(format))
        return std::nullopt;
    return format;
}

void AppendToList(CCharString& list, Core::CTextView ids)
{
    if (!list.IsEmpty())
        list += ListSeparator;
    list += ids;
}
} // namespace

CElementContext::CElementContext(Core::IMessageLog& messageLog, CSkinParser& skinParser, ISkinModel& target,
                                 ISkinModel* host, IScriptHost* scripts)
    : CBuildContext(&messageLog, target, host), parser(skinParser), scriptHost(scripts)
{
}

bool CElementContext::Fail(const CCharString& text) const
{
    Log(MessageLevel::Error, text);
    return false;
}

void CElementContext::RegisterUsedAttribute(const Attributes& attributes, CAttributeName name) const
{
    if (const char* const id = attributes.GetAttribute(name))
        GetExposure().AddUsedName(id);
}

void CElementContext::RegisterUsedList(const char* ids) const
{
    for (const CCharString& id : Core::SplitTokens(ids, ListSeparator))
        GetExposure().AddUsedName(id.GetCString());
}

bool CElementContext::ReadParamInfo(IParamInfo& info, const Attributes& attributes, const char* prefix) const
{
    const CCharString start(prefix);
    info.SetType(ReadParamType(attributes, start + Attribute::Type));
    if (info.GetType() == EParamType::Boolean)
    {
        info.SetMin(0);
        info.SetMax(1);
    }
    info.SetMax(GetDoubleAttribute(attributes, start + Attribute::Max, info.GetMax()));
    info.SetMin(GetDoubleAttribute(attributes, start + Attribute::Min, info.GetMin()));
    info.SetDefault(GetDoubleAttribute(attributes, start + Attribute::Default, info.GetDefault()));
    info.SetUnit(GetTextAttribute(attributes, start + Attribute::Unit, nullptr));
    ReadNameAndComment(info, attributes, prefix);

    if (AttributeEquals(attributes, start + Attribute::Type, Keyword::Enumeration) &&
        HasAttribute(attributes, start + Attribute::EnumValues))
    {
        return ReadEnumeration(info, attributes, start);
    }

    auto converter = std::make_unique<CParamValueToText>(DefaultValueFormat);
    ReadValueFormat(*converter, attributes);
    info.SetValueToText(std::move(converter));
    return true;
}

bool CElementContext::ReadEnumeration(IParamInfo& info, const Attributes& attributes, const CCharString& prefix) const
{
    const char* const texts = GetTextAttribute(attributes, prefix + Attribute::EnumValues);
    const auto steps = static_cast<double>(std::ranges::count(std::string_view(texts), ListSeparator));
    if (HasAttribute(attributes, prefix + Attribute::Max) && info.GetMax() - info.GetMin() != steps)
    {
        Log(MessageLevel::Warning,
            "the number of values in the enumeration list is different from specified min/max range");
    }
    info.SetMax(info.GetMin() + steps);

    auto list = std::make_unique<CParamTextEnumValueBuilderString>(info);
    list->SetValue(texts);
    list->GetInfo().SetName("Enum Values");

    const CCharString id = CCharString(attributes.GetAttribute(Attribute::Id)) + prefix + "." + Attribute::EnumValues;
    return GetModel().AddString(id.GetCString(), std::move(list), Usage::Unfiltered);
}

void CElementContext::ReadValueFormat(CParamValueToText& converter, const Attributes& attributes) const
{
    if (const char* const options = attributes.GetAttribute(Attribute::ValueFormat))
    {
        if (const std::optional<CCharString> format = MakeRealFormat(options))
        {
            converter.SetFormat(format->GetCString());
        }
        else
        {
            Log(MessageLevel::Warning, CCharString(parser.GetCurrentElementName()) + ", '" + options +
                                           "' : Invalid value format. Using default.");
        }
    }
    if (const char* const content = attributes.GetAttribute(Attribute::Content))
        converter.SetTextTemplate(content);

    converter.SetValueSuffix(GetBoolAttribute(attributes, Attribute::ValueSuffix));
    converter.SetDropTrailingZeros(GetBoolAttribute(attributes, Attribute::DropTrailingZeros));
    converter.SetSignificantDigits(GetIntAttribute(attributes, Attribute::SignificantDigits, -1));
    converter.SetAddSpaceAfterValue(GetBoolAttribute(attributes, Attribute::AddSpaceAfterValue));
}

std::optional<CElementContext::CEnds> CElementContext::ReadLinkEnds(const Attributes& attributes) const
{
    return ReadEnds(attributes, "link", Attribute::From, Attribute::To);
}

std::optional<CElementContext::CEnds> CElementContext::ReadConnectionEnds(const Attributes& attributes) const
{
    return ReadEnds(attributes, "connection", Attribute::Id1, Attribute::Id2);
}

std::optional<CElementContext::CEnds> CElementContext::ReadEnds(const Attributes& attributes, const char* kind,
                                                                const char* firstName, const char* secondName) const
{
    const CEnds ends{GetTextAttribute(attributes, firstName), GetTextAttribute(attributes, secondName)};
    if (*ends.first && *ends.second)
        return ends;

    const char* const missing = *ends.second ? firstName : secondName;
    Fail(CCharString(parser.GetCurrentElementName()) + ": invalid " + kind + ", missing " + missing + " attribute.");
    return std::nullopt;
}

void CElementContext::AddPersistentId(Core::CTextView id)
{
    AppendToList(persistentIds, id);
}

void CElementContext::AddExposedId(Core::CTextView id)
{
    AppendToList(exposedIds, id);
}

void CElementContext::NotePersistentAndExposed(const char* id, const Attributes& attributes)
{
    if (GetBoolAttribute(attributes, Attribute::Persistent))
        AddPersistentId(id);
    if (GetBoolAttribute(attributes, Attribute::Exposed))
        AddExposedId(id);
}

bool CElementContext::RegisterCustomActionFactory(const char* typeName, Core::TOwnership<ICustomActionFactory> factory)
{
    return customActionHandlers.emplace(typeName, CCustomActionHandler(*this, typeName, std::move(factory))).second;
}

const CCustomActionHandler* CElementContext::FindCustomActionHandler(const Attributes& attributes) const
{
    const char* const typeName = GetTextAttribute(attributes, Attribute::Type);
    const auto entry = customActionHandlers.find(typeName);
    if (entry != customActionHandlers.end())
        return &entry->second;

    Fail(CCharString(typeName) + ": unkown action type");
    return nullptr;
}
} // namespace Nuvrel::AppEngine
