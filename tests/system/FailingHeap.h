#pragma once

#include "foundation/system/windows/Win32.h"

#include <cstddef>

namespace SystemTesting
{

/// Makes an allocation of a loaded library fail on demand, as one does in a host that is out of memory: its calls of
/// the C runtime's `malloc`, `calloc` and `realloc` are turned to the ones here, which refuse the one block that they
/// are told to, on one thread, and pass every other to the runtime. The library's own `operator new` then throws as
/// it would. Refusing each block of a call in turn reaches every place where it may fail.
///
/// Only one may exist at a time. It gives the library its runtime back when it goes.
class CFailingHeap
{
public:
    explicit CFailingHeap(HMODULE library);
    CFailingHeap(const CFailingHeap&) = delete;
    CFailingHeap& operator=(const CFailingHeap&) = delete;
    ~CFailingHeap();

    /// False if the library does not take its heap from the runtime that this knows.
    bool IsHooked() const { return hooked; }

    /// The calling thread is given `allowed` more blocks, and the next one is refused; the others are given.
    void RefuseAfter(int allowed);
    /// The calling thread finds only `bytes` left in the heap, as in a host whose memory is spent: a block that does
    /// not fit in what is left is refused, and what the thread frees is there again.
    void LeaveOnly(std::size_t bytes);
    void Refill();

    /// Whether a block was refused since the last `RefuseAfter`.
    bool HasRefused() const;

private:
    HMODULE library;
    bool hooked = false;
};

} // namespace SystemTesting
