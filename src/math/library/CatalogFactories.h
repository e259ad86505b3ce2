#pragma once

#include "foundation/runtime/StaticFactory.h"
#include "math/library/LibraryCatalog.h"

namespace Nuvrel::Math
{
/// Registers `Object<Function>` with the runtime factory for every function of a catalog.
template <class Interface, template <auto> class Object, auto... Functions>
auto MakeCatalogFactories(const FunctionsLibrary::TCatalog<Functions...>& /*catalog*/)
{
    return Runtime::TStaticFactories<Interface, Object<Functions>...>();
}
} // namespace Nuvrel::Math
