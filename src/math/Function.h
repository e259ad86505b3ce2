#pragma once

#include "foundation/runtime/InterfaceId.h"
#include "foundation/serialization/Serializable.h"

#include <memory>
#include <span>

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

    /// GetValue of each of many arguments, in place, with the same results. A function that is costly to set up for
    /// each call, such as a table, evaluates many for less this way.
    virtual void GetValues(std::span<double> arguments) const
    {
        for (double& x : arguments)
            x = GetValue(x);
    }

    /// A deep copy, which shares nothing with this object.
    virtual std::unique_ptr<IFunction> Clone() const = 0;

    /// Becomes what `source.Clone()` would be, in the storage that this function already has, so that whoever keeps
    /// a copy up to date need not allocate: a ring copies only the samples that it has missed. False, with nothing
    /// changed, where a function cannot, as for a source of another class; the caller then takes a clone.
    virtual bool AssignFrom(const IFunction& /*source*/) { return false; }
};
} // namespace Nuvrel::Math

template <>
inline constexpr const char* Nuvrel::Runtime::FixedInterfaceId<Nuvrel::Math::IFunction> =
    "{EC7456EE-AA8C-421c-B49E-3E5CA6519665}";
