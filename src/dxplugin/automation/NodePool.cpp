/*
 * Serves small blocks from one free list per block size and passes other requests to the upstream
 * resource. Allocating and giving back both go through FindSize, which must answer alike both
 * times, or a block would return to the wrong owner. AddPiece refills an empty list by carving up
 * a new piece, which it chains for the destructor to release.
 */
#include "dxplugin/automation/NodePool.h"

#include <algorithm>

namespace NuvrelExt::DXPlugin
{
namespace
{

std::size_t RoundUp(std::size_t bytes, std::size_t step)
{
    return (bytes + step - 1) / step * step;
}

class [[nodiscard]] CExclusive
{
public:
    explicit CExclusive(SRWLOCK& lock) : lock(lock) { AcquireSRWLockExclusive(&lock); }
    CExclusive(const CExclusive&) = delete;
    CExclusive& operator=(const CExclusive&) = delete;
    ~CExclusive() { ReleaseSRWLockExclusive(&lock); }

private:
    SRWLOCK& lock;
};

} // namespace

CNodePool::~CNodePool()
{
    while (pieces)
    {
        Piece* const piece = pieces;
        // Read before the piece is released, since the link lies inside that memory.
        pieces = piece->next;
        upstream->deallocate(piece, piece->bytes, alignment);
    }
}

void* CNodePool::do_allocate(std::size_t bytes, std::size_t required)
{
    {
        const CExclusive guard(lock);
        if (Size* const size = FindSize(bytes, required, true))
        {
            if (!size->free)
                AddPiece(*size);
            FreeBlock* const block = size->free;
            size->free = block->next;
            return block;
        }
    }
    return upstream->allocate(bytes, required);
}

void CNodePool::do_deallocate(void* block, std::size_t bytes, std::size_t required)
{
    {
        const CExclusive guard(lock);
        if (Size* const size = FindSize(bytes, required, false))
        {
            size->free = new (block) FreeBlock{size->free};
            return;
        }
    }
    upstream->deallocate(block, bytes, required);
}

CNodePool::Size* CNodePool::FindSize(std::size_t bytes, std::size_t required, bool claim)
{
    if (required > alignment || bytes > largestBlock)
        return nullptr;

    // A free block holds its own link, so it is never smaller than one; with an alignment of 16,
    // 40 bytes become 48.
    const std::size_t blockBytes = RoundUp(std::max(bytes, sizeof(FreeBlock)), alignment);
    for (Size& size : sizes)
    {
        if (size.blockBytes == blockBytes)
            return &size;
        // Entries are claimed from the front, so the first unclaimed one ends the search.
        if (size.blockBytes == 0)
        {
            if (!claim)
                return nullptr;
            size.blockBytes = blockBytes;
            return &size;
        }
    }
    return nullptr;
}

void CNodePool::AddPiece(Size& size)
{
    const std::size_t header = RoundUp(sizeof(Piece), alignment);
    const std::size_t bytes = header + size.blocksPerPiece * size.blockBytes;
    auto* const memory = static_cast<std::byte*>(upstream->allocate(bytes, alignment));

    // Nothing below can fail.
    pieces = new (memory) Piece{pieces, bytes};
    // Runs from the last block to the first, so the list hands them out by ascending address.
    for (std::size_t index = size.blocksPerPiece; index-- > 0;)
        size.free = new (memory + header + index * size.blockBytes) FreeBlock{size.free};
    // Successive pieces hold 64 blocks, then 128, and so on up to 4096.
    size.blocksPerPiece = std::min(2 * size.blocksPerPiece, largestPieceBlocks);
}

} // namespace NuvrelExt::DXPlugin
