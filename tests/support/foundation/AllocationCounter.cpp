#include "support/foundation/AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define NUVREL_SANITIZED_HEAP
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define NUVREL_SANITIZED_HEAP
#endif
#endif

namespace
{

thread_local std::size_t allocations = 0;

} // namespace

#ifdef NUVREL_SANITIZED_HEAP

// The sanitizers call this after each allocation. Replacing their operators would blind some of their checks.
extern "C" __attribute__((no_sanitize("address", "thread", "undefined"))) void __sanitizer_malloc_hook(
    const volatile void*, std::size_t)
{
    ++allocations;
}

#else

// The array and no-throw forms go through these.
void* operator new(std::size_t size)
{
    ++allocations;
    if (void* const block = std::malloc(size > 0 ? size : 1))
    {
        return block;
    }
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

#endif

namespace Nuvrel::Testing
{

CAllocationCounter::CAllocationCounter() : atStart(allocations) {}

int CAllocationCounter::GetCount() const
{
    return static_cast<int>(allocations - atStart);
}

} // namespace Nuvrel::Testing
