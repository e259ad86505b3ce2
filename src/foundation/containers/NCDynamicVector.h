#pragma once

#include "foundation/containers/GrowthStrategy.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Nuvrel::Core
{
/// A resizable array that does not keep its elements when it reallocates ("NC": no copy).
///
/// It serves contents that are rebuilt after every resize, and elements that can be neither copied nor moved.
///
/// The whole array consists of live, value-initialised objects, also beyond the count. A resize that does not
/// reallocate leaves them alone: an element that was dropped comes back unchanged when the count grows again.
/// Indexes are not checked.
template <typename T, typename GrowthStrategy = CStepGrowthStrategy>
class TNCDynamicVector
{
public:
    TNCDynamicVector() = default;

    /// The capacity starts out equal to the count.
    explicit TNCDynamicVector(int initialCount)
    {
        const int size = std::max(initialCount, 0);
        Adopt(Allocate(size), size);
    }

    /// Leaves `other` empty.
    TNCDynamicVector(TNCDynamicVector&& other) noexcept { *this = std::move(other); }

    TNCDynamicVector& operator=(TNCDynamicVector&& other) noexcept
    {
        count = std::exchange(other.count, 0);
        capacity = std::exchange(other.capacity, 0);
        elements = std::exchange(other.elements, nullptr);
        return *this;
    }

    virtual ~TNCDynamicVector() = default;

    [[nodiscard]] int GetCount() const { return count; }
    [[nodiscard]] int GetCapacity() const { return capacity; }
    [[nodiscard]] bool IsEmpty() const { return count == 0; }

    /// Null while the capacity is 0.
    [[nodiscard]] T* GetData() { return elements.get(); }
    [[nodiscard]] const T* GetData() const { return elements.get(); }

    T& operator[](int index) { return GetData()[index]; }
    const T& operator[](int index) const { return GetData()[index]; }

    T* begin() { return GetData(); }
    T* end() { return GetData() + count; }
    const T* begin() const { return GetData(); }
    const T* end() const { return GetData() + count; }

    /// Reallocates when the growth strategy asks for a larger array or, with `allowShrink`, for a smaller one.
    /// A negative count is taken as 0. When an exception is thrown the vector stays as it was.
    virtual void SetCount(int newCount, bool allowShrink)
    {
        Resize(newCount, allowShrink, [](const T*, T*, int) {});
    }

    void Clear(bool allowShrink) { SetCount(0, allowShrink); }

protected:
    /// `SetCount`, with `carryOver(oldArray, newArray, count)` called upon a reallocation.
    template <typename CarryOver>
    void Resize(int newCount, bool allowShrink, CarryOver carryOver)
    {
        newCount = std::max(newCount, 0);
        const int wanted = growth.GetCapacity(capacity, newCount);
        if (wanted > capacity || (wanted < capacity && allowShrink))
        {
            std::unique_ptr<T[]> array = Allocate(wanted);
            carryOver(elements.get(), array.get(), std::min(wanted, count));
            Adopt(std::move(array), wanted);
        }
        count = newCount;
    }

    /// Takes over an array of `size` elements, all of which are in use.
    void Adopt(std::unique_ptr<T[]> array, int size) noexcept
    {
        elements = std::move(array);
        count = size;
        capacity = size;
    }

    /// Hands the array out and leaves the vector empty.
    std::unique_ptr<T[]> Release() noexcept
    {
        count = 0;
        capacity = 0;
        return std::move(elements);
    }

private:
    static std::unique_ptr<T[]> Allocate(int size)
    {
        return size > 0 ? std::make_unique<T[]>(static_cast<std::size_t>(size)) : nullptr;
    }

    std::unique_ptr<T[]> elements;
    int count = 0;
    int capacity = 0;
    [[no_unique_address]] GrowthStrategy growth;
};
} // namespace Nuvrel::Core
