#include "support/foundation/AbandonedFrames.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#if !defined(_WIN32)
#include <csetjmp>
#endif

namespace Nuvrel::Testing
{
namespace
{
// Neither jump runs a destructor. On Windows the library's jump would unwind the frames as an exception does, so the
// compiler's own is taken there; elsewhere the library's, which the sanitizers follow.
#if defined(_WIN32)
thread_local void* landing[5];
#define NUVREL_SET_LANDING() __builtin_setjmp(landing)
#define NUVREL_JUMP_TO_LANDING() __builtin_longjmp(landing, 1)
#else
thread_local std::jmp_buf landing;
#define NUVREL_SET_LANDING() setjmp(landing)
#define NUVREL_JUMP_TO_LANDING() std::longjmp(landing, 1)
#endif

void IgnoreLeaks(bool ignore)
{
#if defined(__SANITIZE_ADDRESS__)
    ignore ? __lsan_disable() : __lsan_enable();
#else
    static_cast<void>(ignore);
#endif
}
} // namespace

[[gnu::noinline]] bool RunAbandonable(const std::function<void()>& work)
{
    IgnoreLeaks(true);
    volatile bool abandoned = true;
    if (NUVREL_SET_LANDING() == 0)
    {
        work();
        abandoned = false;
    }
    IgnoreLeaks(false);
    return abandoned;
}

void AbandonFrames()
{
    NUVREL_JUMP_TO_LANDING();
}
} // namespace Nuvrel::Testing
