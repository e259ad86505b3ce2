/*
 * Backs the critical section with a Windows CRITICAL_SECTION, which its owner may enter again if
 * it leaves as often.
 */
#include "foundation/system/CriticalSection.h"

#include "foundation/system/windows/Win32.h"

namespace Nuvrel::System
{

struct CCriticalSection::Native
{
    // Must stay at one address once initialized, which the separate allocation ensures.
    CRITICAL_SECTION section;
};

CCriticalSection::CCriticalSection() : native(std::make_unique<Native>())
{
    InitializeCriticalSection(&native->section);
}

CCriticalSection::~CCriticalSection()
{
    DeleteCriticalSection(&native->section);
}

void CCriticalSection::Lock()
{
    EnterCriticalSection(&native->section);
}

void CCriticalSection::Unlock()
{
    LeaveCriticalSection(&native->section);
}

bool CCriticalSection::TryLock()
{
    return TryEnterCriticalSection(&native->section) != FALSE;
}

} // namespace Nuvrel::System
