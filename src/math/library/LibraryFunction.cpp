/*
 * Registers a function object class per catalog entry, unary ones as IFunction and binary ones as
 * IBinaryFunction.
 */
#include "math/library/LibraryFunction.h"

#include "math/library/CatalogFactories.h"

namespace Nuvrel::Math
{
const auto unaryFactories = MakeCatalogFactories<IFunction, TFunction>(FunctionsLibrary::UnaryCatalog);
const auto binaryFactories = MakeCatalogFactories<IBinaryFunction, TBinaryFunction>(FunctionsLibrary::BinaryCatalog);
} // namespace Nuvrel::Math
