/*
 * Records the names that a document asks for, and tells which parts of an object are wanted under
 * a given name. `AddUsedName` puts a name either into the exact set or into a group of patterns
 * that share the text before their first '*'. The usage queries combine the bits that `Test`
 * returns, and `Test` relies on `IsUsed`, which leaves the search through the pattern groups for
 * last because that step spends the budget.
 */
#include "SkinEngine/model/SkinModelExposure.h"

#include "SkinEngine/parser/ExpansionBudget.h"
#include "foundation/text/Wildcard.h"

#include <algorithm>
#include <cstdint>

namespace Nuvrel::AppEngine
{
namespace
{
constexpr char Wildcard = '*';
}

void CSkinModelExposure::AddUsedName(const char* name)
{
    if (!Core::HasWildcard(name))
    {
        exactNames.emplace(name);
        return;
    }

    const std::string_view pattern(name);
    // "gear*on" goes under "gear", and "*on" under the empty prefix, which begins every name.
    const std::string_view prefix = pattern.substr(0, pattern.find(Wildcard));
    auto group = patternsByPrefix.find(prefix);
    if (group == patternsByPrefix.end())
        group = patternsByPrefix.emplace(prefix, std::set<std::string>()).first;
    // A pattern that is already in its group is not charged again.
    if (group->second.emplace(pattern).second)
        CExpansionBudget().Spend(CExpansionBudget::Resource::Patterns);
    matchesAll = matchesAll || pattern.find_first_not_of(Wildcard) == std::string_view::npos;
}

UsageMask CSkinModelExposure::GetParamUsage(const char* name) const
{
    return Test(Usage::Object, name) | Test(Usage::Info, name, IdSuffix::Info) |
           Test(Usage::Default, name, IdSuffix::Default) | Test(Usage::Min, name, IdSuffix::Min) |
           Test(Usage::Max, name, IdSuffix::Max);
}

UsageMask CSkinModelExposure::GetStringUsage(const char* name) const
{
    return Test(Usage::Object, name);
}

UsageMask CSkinModelExposure::GetCurveUsage(const char* name) const
{
    // Both axes set the same bit, so the mask does not tell which of them was mentioned.
    return Test(Usage::Object, name) | Test(Usage::Info, name, IdSuffix::XInfo) |
           Test(Usage::Info, name, IdSuffix::YInfo);
}

UsageMask CSkinModelExposure::GetSurfaceUsage(const char* name) const
{
    return GetCurveUsage(name) | Test(Usage::Info, name, IdSuffix::ZInfo);
}

UsageMask CSkinModelExposure::GetCustomPropertyUsage(const char* name) const
{
    return Test(Usage::Object, name);
}

bool CSkinModelExposure::IsUsed(const char* name) const
{
    // A pattern of stars alone answers before `MatchesPattern` is called, so it costs nothing and
    // holds even when the budget has run out.
    return exactNames.contains(name) || matchesAll || (!patternsByPrefix.empty() && MatchesPattern(name));
}

bool CSkinModelExposure::MatchesPattern(std::string_view name) const
{
    CExpansionBudget budget;
    if (budget.IsExhausted())
        return false;

    // The groups are visited from the last one that does not sort after the name, towards the first. One whose prefix
    // begins the name is tried; one whose prefix does not shows that the groups between it and the part of the name
    // that it shares need no visit.
    std::int64_t tests = 0;
    bool matched = false;
    auto end = patternsByPrefix.upper_bound(name);
    while (!matched && !budget.IsExhausted() && end != patternsByPrefix.begin())
    {
        const auto group = std::prev(end);
        const std::string_view prefix = group->first;
        const auto shared = static_cast<std::size_t>(std::ranges::mismatch(prefix, name).in1 - prefix.begin());
        ++tests;
        if (shared < prefix.size())
        {
            // With the groups "gear" and "geara", the name "gearbox" meets "geara" first and
            // shares 4 characters with it. The search resumes just after "gear", which is tried
            // next.
            end = patternsByPrefix.upper_bound(name.substr(0, shared));
            continue;
        }

        for (const std::string& pattern : group->second)
        {
            ++tests;
            // Paid before the try, which could take longer than the rest of the load.
            const auto work =
                static_cast<std::int64_t>(name.size() + 1) * static_cast<std::int64_t>(pattern.size() + 1);
            // A name of 7 characters against a pattern of 5 costs 8 * 6 = 48. The added ones keep
            // the charge above zero for an empty name.
            if (!budget.Spend(CExpansionBudget::Resource::PatternWork, work))
                break;
            if (Core::WildcardMatch(name, pattern))
            {
                matched = true;
                break;
            }
        }
        end = group;
    }
    // Group visits and pattern tries are charged together, once per search, so this charge does
    // not change the result already found.
    budget.Spend(CExpansionBudget::Resource::PatternTests, tests);
    return matched;
}

UsageMask CSkinModelExposure::Test(UsageMask bit, const char* name, const char* suffix) const
{
    return IsUsed((Core::CCharString(name) + suffix).GetCString()) ? bit : Usage::None;
}
} // namespace Nuvrel::AppEngine
