/*
 * Backs the critical section with a recursive pthread mutex: the thread that holds it may lock it
 * again, and must unlock it as often.
 */
#include "foundation/system/CriticalSection.h"

#include <pthread.h>

namespace Nuvrel::System
{

struct CCriticalSection::Native
{
    pthread_mutex_t mutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

CCriticalSection::CCriticalSection() : native(std::make_unique<Native>()) {}

CCriticalSection::~CCriticalSection()
{
    pthread_mutex_destroy(&native->mutex);
}

void CCriticalSection::Lock()
{
    pthread_mutex_lock(&native->mutex);
}

void CCriticalSection::Unlock()
{
    pthread_mutex_unlock(&native->mutex);
}

bool CCriticalSection::TryLock()
{
    // Fails at once when another thread holds the mutex.
    return pthread_mutex_trylock(&native->mutex) == 0;
}

} // namespace Nuvrel::System
