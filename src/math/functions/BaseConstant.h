#pragma once

#include "foundation/serialization/StoredValue.h"
#include "math/BaseFunction.h"

namespace Nuvrel::Math
{
/// The base of the function objects that are nothing but one stored number, whatever their count of variables.
template <class Derived, class Interface>
class TBaseConstant : public TBaseFunction<Derived, Interface>
{
public:
    explicit TBaseConstant(double value = 0) : value(value) {}

    void SetValue(double newValue) { value = newValue; }
    void Assign(const Derived& other) { value = other.value; }

    /// Compares as numbers do: 0 equals -0, and NaN equals nothing.
    bool Equals(const Derived& other) const { return value == other.value; }
    bool NotEquals(const Derived& other) const { return !Equals(other); }

    bool Serialize(Serialization::IWriteDataStream& stream) const override
    {
        return stream.WriteDouble(ValueKey, value);
    }

    bool DeSerialize(const Serialization::IReadDataStream& stream) override
    {
        return Serialization::ReadValueOr(stream, ValueKey, value, 0);
    }

protected:
    double value;

private:
    static constexpr const char* ValueKey = "value";
};
} // namespace Nuvrel::Math
