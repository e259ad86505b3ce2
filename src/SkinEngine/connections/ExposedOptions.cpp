/*
 * Sets options of model objects and publishes them as parameters. The describing functions supply
 * type, range, default and state names, and the exposing ones join such a descriptor to an owner's
 * getter, setter and change event. The reading ones set the owner from the attributes first, so
 * the parameter starts out with the skin's value. `ExposeAlive` adds its parameter to the model
 * itself; the others go through `ExposeOption`.
 */
#include "SkinEngine/connections/ExposedOptions.h"

#include "SkinEngine/parser/AttributeReaders.h"
#include "datamodel/text/EnumToText.h"

#include <limits>

namespace Nuvrel::AppEngine
{
using Containers::IConstNamedAttributes;
using DataModel::Objects::CParamInfo;
using DataModel::Objects::EParamType;

namespace
{
constexpr const char* CountOption = "count";
constexpr int MaxRefreshTimeMs = 1'000'000;

// Null without the attribute: the owner is still set, but `ExposeOption` then offers no parameter.
const char* GetId(const IConstNamedAttributes& attributes)
{
    return attributes.GetAttribute("id");
}
} // namespace

// The first text belongs to false, stored as 0, the second to true, stored as 1: a default of true
// with "normal;reverse" gives 1, "reverse".
CParamInfo DescribeFlag(const char* texts, bool defaultValue)
{
    return {EParamType::Boolean,
            0,
            1,
            defaultValue ? 1.0 : 0.0,
            "",
            "",
            "",
            std::make_unique<DataModel::Objects::CEnumToText>(texts)};
}

CParamInfo DescribeInteger(int minimum, int maximum, int defaultValue, const char* unit)
{
    CParamInfo info(EParamType::Real, minimum, maximum, defaultValue, "", unit);
    info.SetType(EParamType::Integer);
    return info;
}

// The default comes from the caller and may differ from the current count, which the parameter
// reads through the getter.
bool ExposeCount(const CBuildContext& context, const char* id, ICollection& collection, int minimum, int maximum,
                 int defaultCount)
{
    return ExposeOption(context, id, CountOption, DescribeInteger(minimum, maximum, defaultCount), collection,
                        &ICollection::GetCount, &ICollection::SetCount, collection.GetCountChangedEventProvider());
}

bool ExposeConstCount(const CBuildContext& context, const char* id, const IConstCollection& collection)
{
    // The const wrapper takes no setter. With no range of its own to give, the collection gets all
    // non-negative integers, and its count at this moment becomes the default.
    return ExposeOption<DataModel::CConstParamWrapper>(
        context, id, CountOption, DescribeInteger(0, std::numeric_limits<int>::max(), collection.GetCount()),
        collection, &IConstCollection::GetCount, collection.GetCountChangedEventProvider());
}

bool ExposeAlive(const CBuildContext& context)
{
    constexpr const char* name = "alive";
    // The host is tested first because `GetExposure` would otherwise answer for the host's names,
    // and an item would get an "alive" of its own. The usage is checked here since `ExposeOption`,
    // which normally does it, would put an identifier and a dot before the name.
    if (context.GetHostModel() || context.GetExposure().GetParamUsage(name) == Usage::None)
        return true;

    ISkinModel& model = context.GetModel();
    CParamInfo info = DescribeFlag("asleep;alive", false);
    info.SetName(name);
    auto alive = DataModel::CConstParamWrapper::Create(model, info, &ISkinModel::IsEnabled,
                                                       model.GetEnableChangedEventProvider());
    return model.AddConstParam(name, std::move(alive), Usage::Unfiltered);
}

bool ReadEnabledOption(const CBuildContext& context, Core::IEnable& owner, const IConstNamedAttributes& attributes,
                       const char* prefix)
{
    // One string serves as attribute and as option name: prefix "x_" and identifier "a" read
    // "x_enabled" and offer "a.x_enabled". A null prefix adds nothing.
    const Core::CCharString option = Core::CCharString(prefix) + "enabled";
    owner.SetEnabled(GetBoolAttribute(attributes, option, true));
    // The default is read back after the attribute was applied, so it is the skin's choice, not
    // the owner's earlier state.
    return ExposeOption(context, GetId(attributes), option, DescribeFlag("disabled;enabled", owner.IsEnabled()), owner,
                        &Core::IEnable::IsEnabled, &Core::IEnable::SetEnabled, owner.GetEnableChangedEventProvider());
}

bool ReadReverseOption(const CBuildContext& context, DataModel::IReverse& owner,
                       const IConstNamedAttributes& attributes, const char* prefix)
{
    const Core::CCharString option = Core::CCharString(prefix) + "reverse";
    owner.SetReverse(GetBoolAttribute(attributes, option));
    return ExposeOption(context, GetId(attributes), option, DescribeFlag("normal;reverse", owner.IsReverse()), owner,
                        &DataModel::IReverse::IsReverse, &DataModel::IReverse::SetReverse,
                        owner.GetReverseChangedEventProvider());
}

bool ReadRefreshTimeOption(const CBuildContext& context, Core::IRefreshTime& owner,
                           const IConstNamedAttributes& attributes, const char* attributeName)
{
    // Read before the owner is changed, as it is both the fallback and the parameter's default:
    // with a period of 20 and an attribute of 50, the owner runs at 50 and the default stays 20.
    const int period = owner.GetRefreshTime();
    owner.SetRefreshTime(GetIntAttribute(attributes, attributeName, period));
    return ExposeOption(context, GetId(attributes), attributeName, DescribeInteger(0, MaxRefreshTimeMs, period, "ms"),
                        owner, &Core::IRefreshTime::GetRefreshTime, &Core::IRefreshTime::SetRefreshTime);
}
} // namespace Nuvrel::AppEngine
