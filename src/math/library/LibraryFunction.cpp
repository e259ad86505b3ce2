#include "math/library/LibraryFunction.h"

#include "foundation/runtime/StaticFactory.h"

namespace Nuvrel::Math
{
namespace
{
template <class Interface, template <auto> class Object, auto... Functions>
auto MakeFactories(const FunctionsLibrary::TCatalog<Functions...>& /*catalog*/)
{
    return Runtime::TStaticFactories<Interface, Object<Functions>...>();
}

[[maybe_unused]] const auto unaryFactories = MakeFactories<IFunction, TFunction>(FunctionsLibrary::UnaryCatalog);
[[maybe_unused]] const auto binaryFactories =
    MakeFactories<IBinaryFunction, TBinaryFunction>(FunctionsLibrary::BinaryCatalog);
} // namespace
} // namespace Nuvrel::Math
