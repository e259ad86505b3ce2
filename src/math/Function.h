#pragma once

#include "foundation/runtime/InterfaceId.h"
#include "foundation/serialization/Serializable.h"

#include <memory>

namespace Nuvrel::Math
{
/// A real function of one variable: a curve.
///
/// Function objects are values with a single owner, and carry no lock. Any number of threads may evaluate one that
/// does not change; another thread is otherwise handed a clone.
class IFunction : public virtual Serialization::ITypeSerializable
{
public:
    /// Never fails and never allocates. Every argument is allowed, NaN included.
    virtual double GetValue(double x) const = 0;

    /// A deep copy, which shares nothing with this object.
    virtual std::unique_ptr<IFunction> Clone() const = 0;
};
} // namespace Nuvrel::Math

template <>
inline constexpr const char* Nuvrel::Runtime::FixedInterfaceId<Nuvrel::Math::IFunction> =
    "{EC7456EE-AA8C-421c-B49E-3E5CA6519665}";
