#pragma once

namespace Nuvrel::DataModel::Objects
{
/// What kind of number a parameter holds. Any other code behaves as `Real`.
enum class EParamType : int
{
    Boolean = 0,  ///< Two states: the minimum and the maximum.
    Integer = 1,  ///< A whole number, or the position of an item in an enumeration.
    Real = 2,     ///< Anything within the range.
    Momentary = 3 ///< Two states, like a boolean, of which the maximum is only held for a moment.
};

/// Whether a parameter of this type is either at its minimum or at its maximum.
constexpr bool IsTwoState(EParamType type)
{
    return type == EParamType::Boolean || type == EParamType::Momentary;
}

/// Whether a parameter of this type moves in steps.
constexpr bool IsDiscrete(EParamType type)
{
    return IsTwoState(type) || type == EParamType::Integer;
}
} // namespace Nuvrel::DataModel::Objects
