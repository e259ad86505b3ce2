#pragma once

#include "foundation/runtime/InterfaceId.h"
#include "foundation/serialization/Serializable.h"

#include <memory>

namespace Nuvrel::Math
{
/// A real function of no variable, such as a formula of numbers alone. It is owned and shared like an `IFunction`.
class IConstant : public virtual Serialization::ITypeSerializable
{
public:
    /// Never fails and never allocates.
    virtual double GetValue() const = 0;

    /// A deep copy, which shares nothing with this object.
    virtual std::unique_ptr<IConstant> Clone() const = 0;
};
} // namespace Nuvrel::Math

template <>
inline constexpr const char* Nuvrel::Runtime::FixedInterfaceId<Nuvrel::Math::IConstant> =
    "{EAD44198-7EE3-4880-BC12-476597EF40AA}";
