#include "foundation/events/EventProvider.h"

namespace Nuvrel::Core
{

template class TListenerList<>;
template class TArgEventProvider<>;

} // namespace Nuvrel::Core
