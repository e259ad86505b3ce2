#include "SkinEngine/elements/GlideOptions.h"
#include "SkinEngine/elements/ModelElements.h"
#include "SkinEngine/parser/ExpansionBudget.h"
#include "datamodel/links/CaptureParamConnection.h"
#include "datamodel/links/CaptureParamLink.h"
#include "datamodel/links/CaptureParamToStringLink.h"
#include "datamodel/links/animation/CaptureParamTimeLink.h"
#include "datamodel/links/multiple/MultipleCaptureCurveLink.h"
#include "datamodel/links/multiple/MultipleCaptureParamLink.h"
#include "datamodel/links/multiple/MultipleCaptureStringLink.h"
#include "foundation/text/StringTokenIterator.h"
#include "math/formula/Formula.h"

namespace Nuvrel::AppEngine
{
namespace
{
using namespace DataModel::Objects;
using namespace ModelVocabulary;
using Attributes = Containers::IConstNamedAttributes;

// The first pass. A missing end is logged as an error, which a loader finds in the log, but the handler goes on.

template <auto ReadEnds>
bool PreParseLink(CElementContext& context, const Attributes& attributes)
{
    if (const auto ends = (context.*ReadEnds)(attributes))
    {
        context.GetExposure().AddUsedName(ends->first);
        context.GetExposure().AddUsedName(ends->second);
    }
    return true;
}

constexpr CModelElement::Handler PreParseSingleLink = PreParseLink<&CElementContext::ReadLinkEnds>;
constexpr CModelElement::Handler PreParseConnection = PreParseLink<&CElementContext::ReadConnectionEnds>;

bool PreParseMultiLink(CElementContext& context, const Attributes& attributes)
{
    if (const auto ends = context.ReadLinkEnds(attributes))
    {
        context.RegisterUsedList(ends->first);
        context.RegisterUsedList(ends->second);
    }
    return true;
}

// What all links share

/// Makes a link without ends, which the model owns.
template <class Link>
Link& AddLink(ISkinModel& model)
{
    std::unique_ptr<Link> link;
    if constexpr (std::constructible_from<Link, System::ITimerProvider&>)
        link = std::make_unique<Link>(model.GetTimerProvider());
    else
        link = std::make_unique<Link>();

    Link& added = *link;
    model.AddPausable(std::move(link));
    return added;
}

void ReadTriggerCondition(DataModel::CBaseOneWayLink& link, const Attributes& attributes)
{
    link.SetModifyOnly(AttributeEquals(attributes, Attribute::TriggerCondition, Keyword::Modify));
}

/// The options of a parameter link and of a connection, but for the response.
template <class Link>
bool ReadMapping(const CElementContext& context, Link& link, const Attributes& attributes)
{
    link.SetMode(AttributeEquals(attributes, Attribute::Mode, Keyword::Difference));
    link.SetNormalized(GetBoolAttribute(attributes, Attribute::Normalized));
    const bool reversible = ReadReverseOption(context, link, attributes);
    return ReadEnabledOption(context, link, attributes) && reversible;
}

// Links with one source and one destination

bool ReadResponse(const CElementContext& context, CCaptureParamLink& link, const Attributes& attributes)
{
    const char* const formula = attributes.GetAttribute(Attribute::Formula);
    if (!formula)
    {
        link.SetResponseType(ReadResponseCurveType(attributes, Attribute::ResponseCurve));
        return true;
    }

    const char* const variable = GetTextAttribute(attributes, Attribute::Variable, DefaultVariable::X);
    std::unique_ptr<Math::IFunction> response = Math::CreateFunctionFromFormula(formula, variable);
    if (!response)
        return context.Fail("Cannot create curve for link, invalid formula.");

    link.SetResponseCurve(std::move(response));
    return true;
}

bool ReadOptions(const CElementContext& context, CCaptureParamLink& link, const Attributes& attributes)
{
    const bool responds = ReadResponse(context, link, attributes);
    return ReadMapping(context, link, attributes) && responds &&
           ExposeMode(context, attributes.GetAttribute(Attribute::Id), link);
}

bool ReadOptions(const CElementContext& context, CCaptureParamToStringLink& link, const Attributes& attributes)
{
    context.ReadValueFormat(link.GetValueToText(), attributes);
    return ReadEnabledOption(context, link, attributes);
}

bool ReadOptions(const CElementContext& context, CCaptureParamTimeLink& link, const Attributes& attributes)
{
    return ReadGlideOptions(context, link, attributes);
}

/// For the links that only copy.
bool ReadOptions(const CElementContext& context, DataModel::CBaseLink& link, const Attributes& attributes)
{
    return ReadEnabledOption(context, link, attributes);
}

template <class Source, class Destination>
void ConnectEnds(CElementContext& context, DataModel::TBaseCaptureObjectLink<Source, Destination>& link,
                 const CElementContext::CEnds& ends)
{
    using Link = DataModel::TBaseCaptureObjectLink<Source, Destination>;
    context.ConnectLater<Source>(link, &Link::SetSource, ends.first);
    context.ConnectLater<Destination>(link, &Link::SetDestination, ends.second);
}

template <class Link>
bool ParseSingleLink(CElementContext& context, const Attributes& attributes)
{
    const auto ends = context.ReadLinkEnds(attributes);
    if (!ends)
        return false;

    Link& link = AddLink<Link>(context.GetModel());
    ConnectEnds(context, link, *ends);
    ReadTriggerCondition(link, attributes);
    return ReadOptions(context, link, attributes);
}

bool ParseConnection(CElementContext& context, const Attributes& attributes)
{
    const auto ends = context.ReadConnectionEnds(attributes);
    if (!ends)
        return false;

    auto& connection = AddLink<CCaptureParamConnection>(context.GetModel());
    context.ConnectLater<ICaptureParam>(connection, &CCaptureParamConnection::SetParam1, ends->first);
    context.ConnectLater<ICaptureParam>(connection, &CCaptureParamConnection::SetParam2, ends->second);
    connection.SetResponseType(ReadResponseCurveType(attributes, Attribute::ResponseCurve));
    connection.SetConstrained(GetBoolAttribute(attributes, Attribute::Constraint, true));
    return ReadMapping(context, connection, attributes) &&
           ExposeMode(context, attributes.GetAttribute(Attribute::Id), connection);
}

// Links with several

bool ReadCombination(const CElementContext& context, CMultipleCaptureParamLink& link, const Attributes& attributes)
{
    link.SetOperator(FindAggregateOperator(attributes.GetAttribute(Attribute::MuxFunction)));
    link.SetNormalized(GetBoolAttribute(attributes, Attribute::Normalized));
    link.SetUseTriggerMin(HasAttribute(attributes, Attribute::TriggerMin));
    link.SetTriggerMin(GetDoubleAttribute(attributes, Attribute::TriggerMin, 0));
    link.SetUseTriggerMax(HasAttribute(attributes, Attribute::TriggerMax));
    link.SetTriggerMax(GetDoubleAttribute(attributes, Attribute::TriggerMax, 0));
    return ReadReverseOption(context, link, attributes);
}

bool ReadCombination(const CElementContext&, CMultipleCaptureCurveLink& link, const Attributes& attributes)
{
    if (const auto operation = CreateCurveOperation(attributes.GetAttribute(Attribute::MuxFunction)))
        link.SetOperation(*operation);
    return true;
}

bool ReadCombination(const CElementContext&, CMultipleCaptureStringLink& link, const Attributes& attributes)
{
    link.SetSeparator(attributes.GetAttribute(Attribute::Separator));
    return true;
}

/// The objects that the identifiers name, as `Object`s, and whether each of them was found.
template <class Object>
bool ResolveAll(const CElementContext& context, const std::vector<Core::CCharString>& ids,
                std::vector<Object*>& objects)
{
    bool found = true;
    for (const Core::CCharString& id : ids)
    {
        Object* const object = ResolveAs<std::remove_const_t<Object>>(context, id.GetCString());
        found = found && object;
        if (object)
            objects.push_back(object);
    }
    return found;
}

template <class Source, class Destination>
bool ReadMultiLinkEnds(CElementContext& context, DataModel::TMultipleCaptureObjectLink<Source, Destination>& link,
                       const Attributes& attributes)
{
    ReadTriggerCondition(link, attributes);
    const auto ends = context.ReadLinkEnds(attributes);
    if (!ends)
        return false;

    std::vector<Core::CCharString> sourceIds = Core::SplitTokens(ends->first, ListSeparator);
    std::vector<Core::CCharString> destinationIds = Core::SplitTokens(ends->second, ListSeparator);
    if (!CExpansionBudget().Spend(CExpansionBudget::Resource::LinkEnds,
                                  std::ssize(sourceIds) + std::ssize(destinationIds)))
        return false;

    // All at once, since the link would otherwise recombine its sources for each one that it is given.
    context.linkCommands.Add(Core::MakeCommand<IDeferredCommand>(
        [&context, &link, sourceIds = std::move(sourceIds), destinationIds = std::move(destinationIds)] {
            std::vector<const Source*> sources;
            std::vector<Destination*> destinations;
            const bool sourcesFound = ResolveAll(context, sourceIds, sources);
            const bool destinationsFound = ResolveAll(context, destinationIds, destinations);
            link.Add(sources, destinations);
            return sourcesFound && destinationsFound;
        }));
    return ReadEnabledOption(context, link, attributes);
}

template <class Link>
bool ParseMultiLink(CElementContext& context, const Attributes& attributes)
{
    Link& link = AddLink<Link>(context.GetModel());
    const bool hasEnds = ReadMultiLinkEnds(context, link, attributes);
    return ReadCombination(context, link, attributes) && hasEnds;
}

constexpr CModelElement Elements[] = {
    {Element::ParamLink, PreParseSingleLink, ParseSingleLink<CCaptureParamLink>},
    {Element::ParamToStringLink, PreParseSingleLink, ParseSingleLink<CCaptureParamToStringLink>},
    {Element::ParamAnimatedLink, PreParseSingleLink, ParseSingleLink<CCaptureParamTimeLink>},
    {Element::CurveLink, PreParseSingleLink, ParseSingleLink<CCaptureCurveLink>},
    {Element::StringLink, PreParseSingleLink, ParseSingleLink<CCaptureStringLink>},
    {Element::ParamConnection, PreParseConnection, ParseConnection},
    {Element::ParamMultiLink, PreParseMultiLink, ParseMultiLink<CMultipleCaptureParamLink>},
    {Element::CurveMultiLink, PreParseMultiLink, ParseMultiLink<CMultipleCaptureCurveLink>},
    {Element::StringMultiLink, PreParseMultiLink, ParseMultiLink<CMultipleCaptureStringLink>},
};
} // namespace

std::span<const CModelElement> GetLinkElements()
{
    return Elements;
}
} // namespace Nuvrel::AppEngine
