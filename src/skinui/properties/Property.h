#pragma once

#include "datamodel/descriptors/ParamType.h"

namespace Nuvrel::AppEngine
{

/// Describes a property of a widget that a skin can use as a parameter. `PropertyTable.h` lists them all.
struct CProperty
{
    /// One end of the range: a number, which an attribute of the element may replace.
    struct CBound
    {
        constexpr CBound(double fixed) : value(fixed) {}
        constexpr CBound(const char* attributeName, double fallback) : value(fallback), attribute(attributeName) {}

        double value;
        const char* attribute = nullptr;
    };

    /// How values are shown: by name, by a printf format, or with neither as those of any parameter of the type.
    struct CTexts
    {
        const char* names = nullptr; ///< Separated by ";", from the lowest value up.
        const char* format = nullptr;
    };

    enum class EDefault
    {
        Current, ///< The value at the time of publishing.
        Zero
    };

    const char* word;  ///< The end of the parameter's identifier.
    const char* title; ///< The name in its descriptor; null for the whole identifier.
    DataModel::Objects::EParamType type;
    CBound minimum;
    CBound maximum;
    CTexts texts{};
    EDefault defaultValue = EDefault::Current;
};

} // namespace Nuvrel::AppEngine
