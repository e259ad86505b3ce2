#include "foundation/values/Enable.h"

namespace Nuvrel::Core
{

void CEnable::SetEnabled(bool enable)
{
    if (enable != enabled)
    {
        enabled = enable;
        enableChanged.Notify();
    }
}

} // namespace Nuvrel::Core
