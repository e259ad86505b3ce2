#include "support/graphics/GdiObjectCounter.h"

#include "foundation/system/windows/Win32.h"

#include <cstdint>

namespace Nuvrel::Testing
{

namespace
{

int CountGdiObjects()
{
    if (const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
    {
        return static_cast<int>(reported);
    }

    // Wine keeps no count, but takes the bare index of an entry in its table for a handle.
    constexpr std::uintptr_t tableSize = 0x10000;
    int count = 0;
    for (std::uintptr_t index = 1; index < tableSize; ++index)
    {
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
    }
    return count;
}

} // namespace

CGdiObjectCounter::CGdiObjectCounter() : atStart(CountGdiObjects()) {}

int CGdiObjectCounter::GetCount() const
{
    return CountGdiObjects() - atStart;
}

} // namespace Nuvrel::Testing
