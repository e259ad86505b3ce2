#pragma once

#include "datamodel/descriptors/ParamInfo.h"
#include "datamodel/text/EnumToText.h"

#include <algorithm>
#include <memory>
#include <string_view>

/// \file
/// Descriptors in one expression: `CCaptureParam delay{RealInfo(0, 300, 20)};` starts at 20.

namespace Nuvrel::Testing
{
inline DataModel::Objects::CParamInfo RealInfo(double minimum = 0, double maximum = 1, double defaultValue = 0)
{
    return {DataModel::Objects::EParamType::Real, minimum, maximum, defaultValue};
}

/// An integer from 0 up, with one value for each item of a list such as "Flow;Loop;Trigger".
inline DataModel::Objects::CParamInfo EnumInfo(const char* items, double defaultValue = 0)
{
    using namespace DataModel::Objects;
    const auto last = static_cast<double>(std::ranges::count(std::string_view(items), ';'));
    return {EParamType::Integer, 0, last, defaultValue, "", "", "", std::make_unique<CEnumToText>(items)};
}
} // namespace Nuvrel::Testing
