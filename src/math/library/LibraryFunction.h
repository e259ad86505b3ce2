#pragma once

#include "math/BaseFunction.h"
#include "math/BinaryFunction.h"
#include "math/Function.h"
#include "math/library/LibraryCatalog.h"

#include <cstddef>
#include <new>

namespace Nuvrel::Math
{
/// The base of function objects without state: the class identifier is all that is stored of them, any two are
/// interchangeable, and any number of threads may use one.
template <class Derived, class Interface>
class TBaseStatelessFunction : public TBaseFunction<Derived, Interface>
{
public:
    /// The process-wide object of this class. Borrow it or clone it, but never delete it.
    static Interface& GetInstance()
    {
        // Never destroyed, so that it outlives every static that borrows it. It holds nothing that could leak.
        alignas(Derived) static std::byte storage[sizeof(Derived)];
        static Interface& instance = *new (storage) Derived;
        return instance;
    }

    bool Serialize(Serialization::IWriteDataStream& /*stream*/) const override { return true; }
    bool DeSerialize(const Serialization::IReadDataStream& /*stream*/) override { return true; }
};

/// A library function of one variable as a curve: `TFunction<FunctionsLibrary::Sin>::GetInstance()`.
template <auto Function>
class TFunction final : public TBaseStatelessFunction<TFunction<Function>, IFunction>
{
public:
    static constexpr const char* ClassId = FunctionsLibrary::UnaryCatalog.ClassIdOf<Function>();

    double GetValue(double x) const override { return Function(x); }

    void GetValues(std::span<double> arguments) const override
    {
        for (double& x : arguments)
            x = Function(x);
    }
};

/// A library function of two variables as a surface: `TBinaryFunction<FunctionsLibrary::Average>::GetInstance()`.
template <auto Function>
class TBinaryFunction final : public TBaseStatelessFunction<TBinaryFunction<Function>, IBinaryFunction>
{
public:
    static constexpr const char* ClassId = FunctionsLibrary::BinaryCatalog.ClassIdOf<Function>();

    double GetValue(double x, double y) const override { return Function(x, y); }
};
} // namespace Nuvrel::Math
