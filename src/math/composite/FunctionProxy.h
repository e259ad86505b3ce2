#pragma once

#include "foundation/ownership/OwnershipWithClone.h"
#include "math/BaseFunction.h"
#include "math/BinaryFunction.h"
#include "math/Function.h"

namespace Nuvrel::Math
{
/// A place in a larger function that can be bound to another function later, without rebuilding the whole.
///
/// A proxy always has a function: for want of another it borrows its fallback. A copy owns a clone of the function.
template <class T>
class TBaseFunctionProxy : public T
{
public:
    explicit TBaseFunctionProxy(Core::TOwnership<const T> function = nullptr);

    /// Takes effect at the next evaluation. Null returns to the fallback.
    void SetFunction(Core::TOwnership<const T> newFunction);

    bool Serialize(Serialization::IWriteDataStream& stream) const override;

    /// Returns to the fallback when a full stream lacks the function or holds it as null.
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

protected:
    const T& GetFunction() const { return *function; }

private:
    Core::TOwnershipWithClone<const T> function;
};

/// Stands for a curve. The fallback is the identity.
class CFunctionProxy final : public TBaseFunction<CFunctionProxy, TBaseFunctionProxy<IFunction>>
{
public:
    static constexpr const char* ClassId = "{709DCE8B-8C2B-44c4-AF00-EF02D7F53121}";

    using TBaseFunction::TBaseFunction;

    double GetValue(double x) const override { return GetFunction().GetValue(x); }
};

/// Stands for a surface. The fallback is the average.
class CBinaryFunctionProxy final : public TBaseFunction<CBinaryFunctionProxy, TBaseFunctionProxy<IBinaryFunction>>
{
public:
    static constexpr const char* ClassId = "{3F409A8F-20F5-4531-80DA-99441215C125}";

    using TBaseFunction::TBaseFunction;

    double GetValue(double x, double y) const override { return GetFunction().GetValue(x, y); }
};
} // namespace Nuvrel::Math
