/*
 * Keeps a block of bytes and its length in step, whether the block is owned or borrowed. A growing
 * `Assign` and a `Resize` to another length go through `Reallocate`, which fills a fresh block
 * before it drops the old one. `Attach` and other assignments use memory that already exists.
 */
#include "foundation/containers/Buffer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace Nuvrel::Core
{
namespace
{
void CopyBytes(void* destination, const void* source, int count)
{
    // `memmove` tolerates overlap, which arises when `Assign` is given a pointer into the present
    // block.
    if (source && count > 0)
        std::memmove(destination, source, static_cast<std::size_t>(count));
}
} // namespace

CBuffer::CBuffer(int initialLength, unsigned char* data, bool owned)
{
    if (data)
        CBuffer::Attach(data, initialLength, owned);
    else
        Reallocate(initialLength, nullptr, 0);
}

CBuffer::CBuffer(const IConstBuffer& source)
{
    Reallocate(source.GetLength(), source.GetData(), source.GetLength());
}

CBuffer::CBuffer(const CBuffer& source) : CBuffer(static_cast<const IConstBuffer&>(source)) {}

CBuffer::CBuffer(CBuffer&& source) noexcept : block(std::move(source.block)), length(std::exchange(source.length, 0)) {}

CBuffer& CBuffer::operator=(const CBuffer& source)
{
    if (this != &source)
        Assign(source.GetData(), source.GetLength());
    return *this;
}

CBuffer& CBuffer::operator=(CBuffer&& source) noexcept
{
    block = std::move(source.block);
    length = std::exchange(source.length, 0);
    return *this;
}

void CBuffer::Attach(unsigned char* data, int newLength, bool owned)
{
    block.Reset(data, owned);
    length = data ? std::max(newLength, 0) : 0;
}

void CBuffer::Resize(int newLength)
{
    if (newLength != length)
        Reallocate(newLength, block.Get(), std::min(length, newLength));
}

void CBuffer::Assign(const void* source, int newLength)
{
    // Compares with the length, as spare room is not tracked: after shrinking from 10 to 4,
    // assigning 6 bytes allocates.
    if (newLength > length)
    {
        Reallocate(newLength, source, newLength);
        return;
    }
    length = std::max(newLength, 0);
    CopyBytes(block.Get(), source, length);
}

void CBuffer::Reallocate(int newLength, const void* source, int copied)
{
    // The old block must live until the copy is done, because `source` can point into it, as it
    // does from `Resize`.
    std::unique_ptr<unsigned char[]> bytes;
    if (newLength > 0)
    {
        bytes = std::make_unique<unsigned char[]>(static_cast<std::size_t>(newLength));
        CopyBytes(bytes.get(), source, copied);
    }
    block = std::move(bytes);
    length = std::max(newLength, 0);
}
} // namespace Nuvrel::Core
