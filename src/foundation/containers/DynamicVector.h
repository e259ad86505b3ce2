#pragma once

#include "foundation/containers/Copier.h"
#include "foundation/containers/NCDynamicVector.h"

namespace Nuvrel::Core
{
/// A resizable array that keeps its elements when it reallocates, by copying them with `Copier`.
///
/// With the default growth strategy nearly every change of the count reallocates, so set the count once and then
/// fill the elements in.
template <typename T, typename GrowthStrategy = CStepGrowthStrategy, typename Copier = TEqualOperatorCopier<T>>
class TDynamicVector : public TNCDynamicVector<T, GrowthStrategy>
{
    using Base = TNCDynamicVector<T, GrowthStrategy>;

public:
    TDynamicVector() = default;

    /// Holds copies of the first `initialCount` elements of `source`, or default elements when there is no source.
    explicit TDynamicVector(int initialCount, const T* source = nullptr) : Base(initialCount)
    {
        if (source)
            Copier::Copy(source, this->GetData(), this->GetCount());
    }

    TDynamicVector(const TDynamicVector& other) : TDynamicVector(other.GetCount(), other.GetData()) {}
    TDynamicVector(TDynamicVector&&) noexcept = default;
    TDynamicVector& operator=(TDynamicVector&&) noexcept = default;

    /// Does not allocate when both vectors have the same count.
    TDynamicVector& operator=(const TDynamicVector& other)
    {
        if (this != &other)
        {
            Base::SetCount(other.GetCount(), true);
            Copier::Copy(other.GetData(), this->GetData(), other.GetCount());
        }
        return *this;
    }

    void SetCount(int newCount, bool allowShrink) override { this->Resize(newCount, allowShrink, &Copier::Copy); }

    /// Adds an element at the end and returns it. Unlike `SetCount` this never brings a dropped element back.
    T& Append(T value = T())
    {
        const int index = this->GetCount();
        SetCount(index + 1, false);
        (*this)[index] = std::move(value);
        return (*this)[index];
    }
};
} // namespace Nuvrel::Core
