/*
 * Stores a number in an object of whichever kind a test is instantiated with, and tells whether a
 * value read back stands for that number. WriteNumber picks the encoding at compile time from the
 * object's ValueType, and overload resolution picks the matching IsNumber. The two sides must
 * agree on the encoding, so a new kind needs both a branch and an overload.
 */
#pragma once

#include "datamodel/descriptors/ObjectKind.h"
#include "math/functions/ConstantBinaryFunction.h"
#include "math/functions/ConstantFunction.h"
#include "support/datamodel/NumberPropertyValue.h"

#include <string>

/// \file
/// Values of each kind that are told apart by a number, so that one test serves all kinds.

namespace Nuvrel::Testing
{
inline void WriteNumber(auto& object, int number)
{
    using namespace DataModel;
    using T = typename std::remove_reference_t<decltype(object)>::ValueType;
    if constexpr (std::is_same_v<T, ParamValue>)
    {
        object.SetValue(number);
    }
    else if constexpr (std::is_same_v<T, StringValue>)
    {
        object.SetValue(std::to_string(number).c_str());
    }
    else if constexpr (std::is_same_v<T, CurveValue>)
    {
        object.SetValue(Math::CConstantFunction(number));
    }
    else if constexpr (std::is_same_v<T, SurfaceValue>)
    {
        object.SetValue(Math::CConstantBinaryFunction(number));
    }
    else
    {
        object.SetValue(CNumberPropertyValue(number));
    }
}

inline bool IsNumber(DataModel::ParamValue value, int number)
{
    return value == number;
}

inline bool IsNumber(DataModel::StringValue value, int number)
{
    return value == std::to_string(number);
}

inline bool IsNumber(DataModel::CurveValue value, int number)
{
    // A constant curve has the same value everywhere, so one sample identifies it.
    return value.GetValue(0) == number;
}

inline bool IsNumber(DataModel::SurfaceValue value, int number)
{
    return value.GetValue(0, 0) == number;
}

inline bool IsNumber(DataModel::CustomPropertyValue value, int number)
{
    return value.IsEqual(CNumberPropertyValue(number));
}
} // namespace Nuvrel::Testing
