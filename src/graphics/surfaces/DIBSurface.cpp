/*
 * Holds the explicit instantiation that the header declares as extern.
 */
#include "graphics/surfaces/DIBSurface.h"

namespace Nuvrel::Graphics
{

template class TDIBSurface<CDIB32BGRIterator>;

} // namespace Nuvrel::Graphics
