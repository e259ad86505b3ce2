#pragma once

#include "foundation/containers/NCDynamicVector.h"

#include <algorithm>

namespace Nuvrel::Core
{
/// An array whose count is chosen at construction and never changes. Indexes are not checked.
template <typename T>
class TFixedArray final : private TNCDynamicVector<T>
{
    using Base = TNCDynamicVector<T>;

public:
    explicit TFixedArray(int size, const T& initialValue = T()) : Base(size) { Fill(initialValue); }

    using Base::begin;
    using Base::end;
    using Base::GetCount;
    using Base::GetData;
    using Base::operator[];

    void Fill(const T& value) { std::fill(begin(), end(), value); }
};
} // namespace Nuvrel::Core
