#pragma once

#include "SkinEngine/connections/BuildContext.h"
#include "datamodel/links/Reverse.h"
#include "datamodel/wrappers/CaptureValueWrapper.h"
#include "foundation/containers/NamedAttributes.h"
#include "foundation/values/RefreshTime.h"

/// \file
/// Settings of model objects that a skin can show and change while it runs.
///
/// Each becomes a parameter named with the identifier of its owner, a dot and the name of the option. There is none
/// when the owner has no identifier (null or empty), or when the document never uses the name; the result is then true,
/// and else that of the model's `Add`. The owner must live until the model is disconnected.

namespace Nuvrel::AppEngine
{
/// Describes an option that is on or off. `texts` names both states, as "normal;reverse" does.
DataModel::Objects::CParamInfo DescribeFlag(const char* texts, bool defaultValue);

/// Describes an option that is a whole number.
DataModel::Objects::CParamInfo DescribeInteger(int minimum, int maximum, int defaultValue, const char* unit = "");

/// Offers one property of an owner as an option; `info` gets the name of the parameter.
/// `access` is what `Wrapper::Create` takes after the descriptor: getter, setter unless it is read-only, and any event.
template <class Wrapper = DataModel::CParamWrapper, class Owner, class... Access>
bool ExposeOption(const CBuildContext& context, const char* id, Core::CTextView option,
                  DataModel::Objects::CParamInfo info, Owner& owner, Access&&... access)
{
    const Core::CCharString name = Core::CCharString(id) + "." + option;
    const UsageMask usage = id && *id ? context.GetExposure().GetParamUsage(name.GetCString()) : Usage::None;
    if (usage == Usage::None)
        return true;

    using Interface = std::conditional_t<std::derived_from<Wrapper, ICaptureParam>, ICaptureParam, IConstCaptureParam>;
    info.SetName(name.GetCString());
    return context.GetModel().Add<Interface>(name.GetCString(),
                                             Wrapper::Create(owner, info, std::forward<Access>(access)...), usage);
}

/// "mode": whether a parameter link or connection passes on differences.
template <class Link>
bool ExposeMode(const CBuildContext& context, const char* id, Link& link)
{
    return ExposeOption(context, id, "mode", DescribeFlag("normal;diff", link.GetMode()), link, &Link::GetMode,
                        &Link::SetMode);
}

/// "paused": whether a history has stopped recording.
template <class History>
bool ExposePaused(const CBuildContext& context, const char* id, History& history)
{
    return ExposeOption(context, id, "paused", DescribeFlag("running;paused", history.IsPaused()), history,
                        &History::IsPaused, &History::SetPaused);
}

/// "count" of a collection, with the range and the default that its element gives.
bool ExposeCount(const CBuildContext& context, const char* id, ICollection& collection, int minimum, int maximum,
                 int defaultCount);

/// "count" of a collection that follows others, read-only.
bool ExposeConstCount(const CBuildContext& context, const char* id, const IConstCollection& collection);

/// "alive", without a prefix: whether the model is enabled, read-only. The content of a collection item has none.
bool ExposeAlive(const CBuildContext& context);

// Each of these sets an option from the attribute of that name, then offers it under the element's "id".

/// `prefix` + "enabled": only "false" disables.
bool ReadEnabledOption(const CBuildContext& context, Core::IEnable& owner,
                       const Containers::IConstNamedAttributes& attributes, const char* prefix = nullptr);

/// `prefix` + "reverse": only "true" reverses.
bool ReadReverseOption(const CBuildContext& context, DataModel::IReverse& owner,
                       const Containers::IConstNamedAttributes& attributes, const char* prefix = nullptr);

/// The period in milliseconds, which stays without the attribute. The parameter's default is the period before.
bool ReadRefreshTimeOption(const CBuildContext& context, Core::IRefreshTime& owner,
                           const Containers::IConstNamedAttributes& attributes,
                           const char* attributeName = "refresh_time_ms");
} // namespace Nuvrel::AppEngine
