#include "SkinEngine/model/SkinModelExposure.h"

#include "foundation/text/Wildcard.h"

#include <algorithm>

namespace Nuvrel::AppEngine
{
void CSkinModelExposure::AddUsedName(const char* name)
{
    if (Core::HasWildcard(name))
        patterns.emplace(name);
    else
        exactNames.emplace(name);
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
    const auto matches = [name](const Core::CCharString& pattern) { return Core::WildcardMatch(name, pattern); };
    return exactNames.contains(name) || std::ranges::any_of(patterns, matches);
}

UsageMask CSkinModelExposure::Test(UsageMask bit, const char* name, const char* suffix) const
{
    return IsUsed((Core::CCharString(name) + suffix).GetCString()) ? bit : Usage::None;
}
} // namespace Nuvrel::AppEngine
