#pragma once

#include "foundation/ownership/Ownership.h"

namespace Nuvrel::Core
{
/// A block of bytes.
class IConstBuffer
{
public:
    virtual ~IConstBuffer() = default;

    /// May be null when the length is 0.
    [[nodiscard]] virtual const unsigned char* GetData() const = 0;
    [[nodiscard]] virtual int GetLength() const = 0;
};

/// A block whose bytes can be written.
class IBuffer : public virtual IConstBuffer
{
public:
    using IConstBuffer::GetData;
    [[nodiscard]] virtual unsigned char* GetData() = 0;
};

/// A block that can be resized or exchanged for another.
class IDynamicBuffer : public virtual IBuffer
{
public:
    /// Uses `data` from now on. With `owned` it must come from `new[]`, and is freed by the buffer; without, it must
    /// outlive its use. Attaching the present block frees nothing.
    virtual void Attach(unsigned char* data, int length, bool owned) = 0;

    /// Unless the length stays the same, moves the bytes that remain to a new block that the buffer owns.
    virtual void Resize(int length) = 0;
};

/// A block of bytes that is either owned or borrowed. A negative length is taken as 0, and new bytes are zeros.
class CBuffer : public virtual IDynamicBuffer
{
public:
    CBuffer() = default;

    /// Attaches `data`; when that is null, allocates a block of its own.
    explicit CBuffer(int initialLength, unsigned char* data = nullptr, bool owned = true);

    /// A copy owns its bytes, even when the source borrows them.
    explicit CBuffer(const IConstBuffer& source);
    CBuffer(const CBuffer& source);
    CBuffer(CBuffer&& source) noexcept;

    /// As `Assign`.
    CBuffer& operator=(const CBuffer& source);
    CBuffer& operator=(CBuffer&& source) noexcept;

    const unsigned char* GetData() const override { return block.Get(); }
    unsigned char* GetData() override { return block.Get(); }
    int GetLength() const override { return length; }

    void Attach(unsigned char* data, int newLength, bool owned) override;
    void Resize(int newLength) override;

    /// Takes a new length and copies that many bytes from `source`.
    ///
    /// Only growing allocates: otherwise the bytes go into the present block, even a borrowed one. With a null source
    /// a new block holds zeros, and the present block keeps its bytes.
    virtual void Assign(const void* source, int newLength);

private:
    /// Changes to a new block that starts with `copied` bytes of `source`.
    void Reallocate(int newLength, const void* source, int copied);

    TOwnership<unsigned char[]> block;
    int length = 0;
};
} // namespace Nuvrel::Core
