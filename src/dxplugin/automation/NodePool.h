#pragma once

#include "foundation/system/windows/Win32.h"

#include <array>
#include <cstddef>
#include <memory_resource>

namespace NuvrelExt::DXPlugin
{

/// Memory for the nodes of an envelope's trees: blocks of a few sizes, taken from the system in large pieces and used
/// again once they are given back. The pieces go only with the pool.
///
/// Running out of memory leaves the pool as it was: the allocation that failed throws `std::bad_alloc`, and every
/// later one is served as if it had not happened. The pools of the standard library that this system is built with
/// cannot promise that: when the memory for their own list of pieces is refused, the allocation throws nothing and
/// reads memory that they never took, and the process ends.
///
/// **Threads.** Any thread may take and give back blocks; the pool has a lock of its own, held for a few steps of a
/// list, or while a piece is taken.
class CNodePool final : public std::pmr::memory_resource
{
public:
    /// Pieces come from `upstream`, which must outlive the pool; so do blocks of sizes beyond those that it keeps.
    explicit CNodePool(std::pmr::memory_resource* upstream = std::pmr::get_default_resource()) : upstream(upstream) {}
    CNodePool(const CNodePool&) = delete;
    CNodePool& operator=(const CNodePool&) = delete;

    /// Every block must have been given back.
    ~CNodePool() override;

private:
    struct FreeBlock
    {
        FreeBlock* next;
    };
    struct Piece
    {
        Piece* next;
        std::size_t bytes;
    };
    struct Size
    {
        std::size_t blockBytes = 0; // 0 while no size has claimed it.
        FreeBlock* free = nullptr;
        std::size_t blocksPerPiece = firstPieceBlocks;
    };

    static constexpr std::size_t alignment = alignof(std::max_align_t);
    static constexpr std::size_t firstPieceBlocks = 64;
    static constexpr std::size_t largestPieceBlocks = 4096;
    static constexpr std::size_t largestBlock = 256;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return &other == this; }

    /// The size that keeps blocks like these, or null for those that go upstream. A size, once claimed, stays so, and
    /// so a block is given back where it came from. Under the lock.
    Size* FindSize(std::size_t bytes, std::size_t alignment, bool claim);

    /// Under the lock. Throws std::bad_alloc, with nothing changed.
    void AddPiece(Size& size);

    std::pmr::memory_resource* const upstream;
    /// The platform's slim lock, which takes no memory and so cannot fail: the library's critical sections and
    /// mutexes take some, one as it is made and the other as it is first locked.
    SRWLOCK lock = SRWLOCK_INIT;
    std::array<Size, 4> sizes;
    Piece* pieces = nullptr;
};

} // namespace NuvrelExt::DXPlugin
