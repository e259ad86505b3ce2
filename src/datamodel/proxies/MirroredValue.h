#pragma once

#include "datamodel/descriptors/ObjectKind.h"
#include "foundation/text/CharString.h"
#include "foundation/values/ValueHolder.h"

#include <type_traits>

namespace Nuvrel::DataModel
{
namespace Objects
{
/// The value of a parameter on its way between two threads.
class CParamFloatValueHolder
{
public:
    CParamFloatValueHolder() = default;
    explicit CParamFloatValueHolder(double number) : number(number) {}

    double Get() const { return number; }
    bool operator==(const CParamFloatValueHolder&) const = default;

private:
    double number = 0;
};

/// The value of a string on its way between two threads. A null text is taken as an empty one.
class CStringValueHolder
{
public:
    CStringValueHolder() = default;
    explicit CStringValueHolder(const char* source) : text(source) {}

    /// Moving the holder does not move the characters.
    const char* Get() const { return text.GetCString(); }
    bool operator==(const CStringValueHolder&) const = default;

private:
    Core::CCharString text;
};
} // namespace Objects

/// A kind whose values are small and can be compared: a parameter or a string.
template <class T>
concept PlainKind = std::is_same_v<T, ParamValue> || std::is_same_v<T, StringValue>;

/// A kind whose values are cloned and never compared, such as a curve or a surface.
template <class T>
concept ClonedKind = std::is_reference_v<T>;

/// A movable copy of a value of the kind, which has `==` if the kind is plain.
template <class T>
using TMirroredValue = std::conditional_t<
    ClonedKind<T>, Core::TValueHolder<T>,
    std::conditional_t<std::is_same_v<T, ParamValue>, Objects::CParamFloatValueHolder, Objects::CStringValueHolder>>;
} // namespace Nuvrel::DataModel
