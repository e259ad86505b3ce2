#pragma once

#include "foundation/containers/Count.h"

#include <algorithm>
#include <bit>
#include <span>
#include <vector>

namespace Nuvrel::Core
{
/// A ring of the most recent values of a stream, such as a delay line.
///
/// Its size is a power of two, so a position wraps with a mask: pushing and reading neither branch nor allocate, and
/// suit the audio thread.
template <typename T>
class TCircularBuffer : public virtual Containers::ICount
{
public:
    explicit TCircularBuffer(int count = 0) : elements(RoundUpSize(count)), mask(RoundUpSize(count) - 1) {}

    // A move would leave a ring without elements behind, so moving copies.
    TCircularBuffer(const TCircularBuffer&) = default;
    TCircularBuffer& operator=(const TCircularBuffer&) = default;

    int GetCount() const override { return static_cast<int>(mask + 1); }

    /// Rounds `count` up to a power of two, with 0 giving 1 and 1 giving 2.
    /// A new size allocates and starts from zeros; the present size keeps the contents.
    void SetCount(int count) override
    {
        const unsigned size = RoundUpSize(count);
        if (size == elements.size())
            return;
        elements = std::vector<T>(size);
        mask = size - 1;
    }

    /// Overwrites the oldest value.
    void Push(T value)
    {
        position = (position + 1) & mask;
        elements[position] = value;
    }

    /// As one `Push` for each value, but much faster. Of a span longer than the ring, only the newest values stay.
    void Push(std::span<const T> values)
    {
        if (values.size() > elements.size())
        {
            // The ring's size divides 2^32, so the position may advance modulo 2^32.
            const std::size_t overwritten = values.size() - elements.size();
            position = (position + static_cast<unsigned>(overwritten)) & mask;
            values = values.last(elements.size());
        }
        const unsigned start = (position + 1) & mask;
        const std::size_t beforeWrap = std::min(values.size(), elements.size() - start);
        std::ranges::copy(values.first(beforeWrap), elements.begin() + start);
        std::ranges::copy(values.subspan(beforeWrap), elements.begin());
        position = (position + static_cast<unsigned>(values.size())) & mask;
    }

    void PushZeros(int count)
    {
        for (int pushed = 0; pushed < count; ++pushed)
            Push(T());
    }

    /// The value pushed `age` pushes before the newest one. An age beyond the size wraps around.
    [[nodiscard]] T GetDelayed(int age) const { return elements[(position - static_cast<unsigned>(age)) & mask]; }

    /// Fills `values` with `GetDelayed(age)` and those that were pushed after it. Like an age, a span longer than the
    /// ring wraps around.
    void CopyDelayed(int age, std::span<T> values) const
    {
        for (unsigned start = (position - static_cast<unsigned>(age)) & mask; !values.empty(); start = 0)
        {
            const std::size_t run = std::min(values.size(), elements.size() - start);
            std::copy_n(elements.begin() + start, run, values.begin());
            values = values.subspan(run);
        }
    }

    /// Where the newest value is.
    [[nodiscard]] int GetPosition() const { return static_cast<int>(position & mask); }

    /// Access by position, for an owner that keeps its own. Any position is valid: it wraps.
    T& operator[](int index) { return elements[static_cast<unsigned>(index) & mask]; }
    const T& operator[](int index) const { return elements[static_cast<unsigned>(index) & mask]; }

private:
    static unsigned RoundUpSize(int count)
    {
        constexpr int largestSize = 1 << 30;
        return count < 1 ? 1 : std::bit_ceil(static_cast<unsigned>(std::clamp(count, 2, largestSize)));
    }

    std::vector<T> elements;
    unsigned mask;
    unsigned position = 0;
};
} // namespace Nuvrel::Core
