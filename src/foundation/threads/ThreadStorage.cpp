#include "foundation/threads/ThreadStorage.h"

#include <array>
#include <cstddef>
#include <cstdlib>
#include <exception>

#ifdef _WIN32
#include "foundation/system/windows/Win32.h"
#endif

namespace Nuvrel::Threads
{
namespace
{

// Filled while the library loads, on one thread, and only read after.
constinit std::array<CThreadStorageSite::Touch, 16> sites{};
constinit std::size_t siteCount = 0;

#ifdef _WIN32
/// More than a thread new to the library takes from the heap for its first throw and its thread storage: the
/// threading runtime's record of the thread, its table of thread storage, its exception state and the variables of
/// the sites. A heap with less left answers the call with a failure at once.
constexpr std::size_t threadStorageNeeds = 64 * 1024;

/// Marks the threads that are ready. A system slot, read and written without the heap.
class CReadySlot
{
public:
    CReadySlot() : index(TlsAlloc()) {}
    CReadySlot(const CReadySlot&) = delete;
    CReadySlot& operator=(const CReadySlot&) = delete;
    ~CReadySlot()
    {
        if (index != TLS_OUT_OF_INDEXES)
            TlsFree(index);
    }

    bool IsSet() const { return index != TLS_OUT_OF_INDEXES && TlsGetValue(index) != nullptr; }
    void Set() const
    {
        if (index != TLS_OUT_OF_INDEXES)
            TlsSetValue(index, const_cast<CReadySlot*>(this));
    }

private:
    const DWORD index;
};

const CReadySlot readySlot;
#endif

} // namespace

CThreadStorageSite::CThreadStorageSite(Touch touch) noexcept
{
    if (siteCount == sites.size())
        std::terminate(); // At load, where a developer sees it: the table wants to be larger.
    sites[siteCount++] = touch;
}

bool PrepareThreadStorage() noexcept
{
#ifdef _WIN32
    if (readySlot.IsSet())
        return true;

    // What is freed here is what the thread's storage is then made of, unless another thread takes it between.
    void* const room = std::malloc(threadStorageNeeds);
    if (!room)
        return false;
    std::free(room);

    [[maybe_unused]] volatile int exceptions = std::uncaught_exceptions(); // The runtime's exception state.
    for (std::size_t index = 0; index < siteCount; ++index) [[maybe_unused]]
        const void* volatile address = sites[index]();
    readySlot.Set();
#endif
    return true;
}

} // namespace Nuvrel::Threads
