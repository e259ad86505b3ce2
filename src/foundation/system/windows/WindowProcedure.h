#pragma once

#include "foundation/system/windows/Win32.h"

#include <type_traits>
#include <utility>

namespace Nuvrel::System
{

/// Runs the body of a procedure that the system calls, and answers `failure()` if the body throws.
///
/// The system calls window and dialog procedures from frames of its own, which no exception may pass: the system stops
/// it there and goes on, and the library's frames in between are left without their destructors, with their locks,
/// their half-made changes and their records of live objects still in place. So every such procedure of the library
/// is one call of this around its whole body. `failure` must not throw.
template <class Body, class Failure>
std::invoke_result_t<Body> CatchAllInCallback(Body&& body, Failure&& failure) noexcept
{
    try
    {
        return std::forward<Body>(body)();
    }
    catch (...)
    {
        return std::forward<Failure>(failure)();
    }
}

/// The whole body of a window procedure. When it throws, in practice because memory ran out, the window's creation
/// fails as one that its procedure refuses does, and any other message has the system's default processing, so that
/// a paint that failed is not asked for again at once.
template <class Body>
LRESULT GuardWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, Body&& body) noexcept
{
    return CatchAllInCallback(std::forward<Body>(body), [&]() -> LRESULT {
        switch (message)
        {
        case WM_NCCREATE:
            return FALSE;
        case WM_CREATE:
            return -1;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
        }
    });
}

} // namespace Nuvrel::System
