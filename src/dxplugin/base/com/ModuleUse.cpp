/*
 * Keeps two atomic counts for the whole library, and allows unloading only when both read zero.
 */
#include "dxplugin/base/com/ModuleUse.h"

#include <atomic>

namespace NuvrelExt::DXPlugin::ModuleUse
{
namespace
{

std::atomic<long> objectCount{0};
std::atomic<long> lockCount{0};

} // namespace

void AddObject()
{
    ++objectCount;
}

void RemoveObject()
{
    --objectCount;
}

void AddLock()
{
    ++lockCount;
}

bool RemoveLock()
{
    long held = lockCount;
    // A failed exchange reloads `held`, so zero is checked again: of two callers releasing one
    // lock, one gets false.
    while (held > 0)
    {
        if (lockCount.compare_exchange_weak(held, held - 1))
            return true;
    }
    return false;
}

HRESULT CanUnloadNow()
{
    return objectCount == 0 && lockCount == 0 ? S_OK : S_FALSE;
}

} // namespace NuvrelExt::DXPlugin::ModuleUse
