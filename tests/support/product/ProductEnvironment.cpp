/*
 * Creates the environment on the first call and installs the skin in it once, before the first
 * caller gets it.
 */
#include "support/product/ProductEnvironment.h"

#include "support/editor/InstalledData.h"

namespace Nuvrel::Testing
{

CFakeEnvironment& GetProductEnvironment()
{
    static CFakeEnvironment environment;
    [[maybe_unused]] static const bool installed = (InstallFactorySkin(environment.libraryPath), true);
    return environment;
}

} // namespace Nuvrel::Testing
