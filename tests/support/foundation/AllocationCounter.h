#pragma once

#include <cstddef>

namespace Nuvrel::Testing
{

/// Counts the heap allocations that this thread makes from now on, to prove that a path is fit for the audio thread.
class CAllocationCounter
{
public:
    CAllocationCounter();

    /// Call it on the thread that made the counter.
    int GetCount() const;

private:
    std::size_t atStart;
};

} // namespace Nuvrel::Testing
