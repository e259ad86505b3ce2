/*
 * Registers one function object class per entry of the operation catalog.
 */
#include "math/functions/FunctionsOperation.h"

#include "math/library/CatalogFactories.h"

namespace Nuvrel::Math
{
const auto operationFactories =
    MakeCatalogFactories<IFunction, TFunctionsOperation>(FunctionsLibrary::OperationCatalog);
} // namespace Nuvrel::Math
