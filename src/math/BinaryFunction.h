#pragma once

#include "foundation/runtime/InterfaceId.h"
#include "foundation/serialization/Serializable.h"

#include <memory>

namespace Nuvrel::Math
{
/// A real function of two variables: a surface. It is owned and shared like an `IFunction`.
class IBinaryFunction : public virtual Serialization::ITypeSerializable
{
public:
    /// Never fails and never allocates. Every argument is allowed, NaN included.
    virtual double GetValue(double x, double y) const = 0;

    /// A deep copy, which shares nothing with this object.
    virtual std::unique_ptr<IBinaryFunction> Clone() const = 0;
};
} // namespace Nuvrel::Math

template <>
inline constexpr const char* Nuvrel::Runtime::FixedInterfaceId<Nuvrel::Math::IBinaryFunction> =
    "{C3FE0CFA-7AAC-413b-B803-A9B885B86EE1}";
