#pragma once

namespace Nuvrel::Threads
{

/// Makes, for the calling thread, all the storage that the library keeps for each thread, and the C++ runtime's own
/// that a throw needs; or answers false, having made none of it, when the heap has too little left.
///
/// On Windows that storage is made on a thread's first use of it, and the runtime ends the process when the heap
/// cannot give it. A host may call on a thread that the library has never met when its heap is spent, and the first
/// failure there would end the host rather than be answered. Every entry of the library from a host therefore calls
/// this first, and answers E_OUTOFMEMORY when it fails. On a thread that is ready it costs one look-up. Any thread.
[[nodiscard]] bool PrepareThreadStorage() noexcept;

/// Names a `thread_local` of the library, so that `PrepareThreadStorage` makes it on each thread before any use of it.
/// One is made at load, at namespace scope beside its variable; `touch` only answers the variable's address.
class CThreadStorageSite
{
public:
    using Touch = const void* (*)();
    explicit CThreadStorageSite(Touch touch) noexcept;
};

} // namespace Nuvrel::Threads
