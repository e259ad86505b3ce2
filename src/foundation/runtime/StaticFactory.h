#pragma once

#include "foundation/runtime/ObjectsFactory.h"

namespace Nuvrel::Runtime
{
/// Makes a class creatable through an interface from the moment the library is loaded.
///
/// The class needs a default constructor and a `static constexpr const char* ClassId`. One line in its source file
/// registers it:
///
///     const Runtime::TStaticFactory<CConstant, IConstant> constantFactory;
template <class Class, class Interface>
class TStaticFactory
{
public:
    /// Initialising this flag is the registration: once per pair, however many files name the pair.
    static inline const bool registered =
        Register(Class::ClassId, GetInterfaceId<Interface>(), TObjectFactory<Class, Interface>::GetInstance());

    /// A static member of a template exists only when something refers to it.
    TStaticFactory() { static_cast<void>(&registered); }
};

/// Registers a family of classes for one interface:
///
///     const Runtime::TStaticFactories<IFunction, CBiquadGain, CBiquadPhaseShift> biquadFactories;
template <class Interface, class... Classes>
class TStaticFactories : TStaticFactory<Classes, Interface>...
{
};
} // namespace Nuvrel::Runtime
