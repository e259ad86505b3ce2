#pragma once

#include "SkinEngine/model/Usage.h"
#include "datamodel/descriptors/ObjectKind.h"
#include "foundation/text/CharString.h"

#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_set>

namespace Nuvrel::AppEngine
{
/// The usage filter: the names that a document refers to, so that it pays only for the objects it mentions.
///
/// A first pass over the document fills it; whoever creates objects asks it afterwards. Names are case-sensitive. They
/// stay until the model is filled from another document, whose names then take their place: what a refused document
/// asked for must not weigh on the next one. It belongs to the thread of its model.
class ISkinModelExposure
{
public:
    virtual ~ISkinModelExposure() = default;

    /// A '*' in the name stands for any run of characters, so "*" makes every name used.
    virtual void AddUsedName(const char* name) = 0;

    virtual UsageMask GetParamUsage(const char* name) const = 0;

    /// Also the one to ask for an action.
    virtual UsageMask GetStringUsage(const char* name) const = 0;
    virtual UsageMask GetCurveUsage(const char* name) const = 0;
    virtual UsageMask GetSurfaceUsage(const char* name) const = 0;
    virtual UsageMask GetCustomPropertyUsage(const char* name) const = 0;

    /// Whether this very name is used, whatever goes for its companions.
    virtual bool IsUsed(const char* name) const = 0;

    /// The usage of an object of the kind `T`: `GetUsage<CurveValue>(name)`.
    template <class T>
    UsageMask GetUsage(const char* name) const
    {
        if constexpr (std::is_same_v<T, DataModel::ParamValue>)
            return GetParamUsage(name);
        else if constexpr (std::is_same_v<T, DataModel::StringValue>)
            return GetStringUsage(name);
        else if constexpr (std::is_same_v<T, DataModel::CurveValue>)
            return GetCurveUsage(name);
        else if constexpr (std::is_same_v<T, DataModel::SurfaceValue>)
            return GetSurfaceUsage(name);
        else
            return GetCustomPropertyUsage(name);
    }
};

/// The usage of an object of the kind `T`, for callers whose filter is optional.
template <class T>
UsageMask GetUsage(const ISkinModelExposure* filter, const char* name)
{
    return filter ? filter->GetUsage<T>(name) : Usage::Unfiltered;
}

/// A usage filter that starts with no name used. The number of plain names in it does not slow a query down, and a name
/// is tried only against the patterns whose text before the first '*' it begins with.
///
/// During a load, the patterns, the tries and the characters that a try may compare count against its limits
/// (`CExpansionBudget`); once that has run out, no name matches a pattern any more.
class CSkinModelExposure final : public virtual ISkinModelExposure
{
public:
    void AddUsedName(const char* name) override;
    UsageMask GetParamUsage(const char* name) const override;
    UsageMask GetStringUsage(const char* name) const override;
    UsageMask GetCurveUsage(const char* name) const override;
    UsageMask GetSurfaceUsage(const char* name) const override;
    UsageMask GetCustomPropertyUsage(const char* name) const override;
    bool IsUsed(const char* name) const override;

private:
    /// `bit` if the name with the suffix is used, else `Usage::None`.
    UsageMask Test(UsageMask bit, const char* name, const char* suffix = "") const;

    bool MatchesPattern(std::string_view name) const;

    std::unordered_set<Core::CCharString, Core::CTextHash, std::equal_to<>> exactNames;

    /// Each pattern under the text before its first '*'.
    std::map<std::string, std::set<std::string>, std::less<>> patternsByPrefix;

    /// Whether a pattern of stars alone is among them.
    bool matchesAll = false;
};
} // namespace Nuvrel::AppEngine
