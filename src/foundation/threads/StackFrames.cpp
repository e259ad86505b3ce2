#include "foundation/threads/StackFrames.h"

#include "foundation/system/Thread.h"
#include "foundation/threads/ThreadStorage.h"

#include <cstdint>

namespace Nuvrel::Threads
{
namespace
{
// Asked once for each thread, which is dear on some systems. It has no destructor, so a host's thread may outlive the
// library.
thread_local constinit System::CThread::CStackRange stackOfThread;
const CThreadStorageSite stackOfThreadSite([]() -> const void* { return &stackOfThread; });
} // namespace

// Not inlined, so that its frame lies below that of every caller, and below their objects.
[[gnu::noinline]] bool HasLeftTheStack(const void* object)
{
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (address >= frame)
        return false;
    // Below there lie only gone frames, and whatever is not on the stack at all.
    if (stackOfThread.highest == 0 || address < stackOfThread.lowest)
        stackOfThread = System::CThread::GetCallingThreadStack();
    return address >= stackOfThread.lowest && address < stackOfThread.highest;
}
} // namespace Nuvrel::Threads
