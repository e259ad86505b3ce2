#pragma once

namespace Nuvrel::Threads
{
/// Whether an object that was made on this thread's stack lies in a frame that has since left it.
///
/// When code under a window's callback faults inside the system, the system's dispatcher may swallow the fault and
/// abandon the callback: its frames leave the stack and none of their destructors run. This is the one policy for the
/// state that a scope opens for its thread or for an object that outlives the scope (an account, a batch, a count of
/// what is running): such a scope is made on the stack, the state remembers the address of its outermost holder, and
///
/// - the outermost holder ends the state when it ends, whatever the holders inside it did, so that inner holders that
///   were abandoned under a holder still running leave nothing behind;
/// - before the state is joined or used, this is asked of that address. A frame still running lies above every frame
///   that it has called, at a higher address, so a holder below the frame of this question has gone without ending
///   the state, which then starts afresh. The state itself lives with its thread or its object, never in the holder,
///   so that nothing follows a pointer into a frame that has gone.
///
/// A gone holder that lies above the place of a question looks like one still running. It is found out by the first
/// question asked from further up, which is why those states are also asked about where work begins afresh: where a
/// message comes in, or where a load begins, above the window's callback that builds it. An object outside this
/// thread's stack, such as one on the heap, never counts as gone. The stack grows downwards on every system that we
/// build for.
[[nodiscard]] bool HasLeftTheStack(const void* object);
} // namespace Nuvrel::Threads
