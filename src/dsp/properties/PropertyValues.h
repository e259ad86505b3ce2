#pragma once

#include "foundation/containers/Vector.h"
#include "foundation/values/RefCountItem.h"

#include <algorithm>
#include <type_traits>
#include <vector>

namespace Nuvrel::Audio::DSP
{
/// How an input of the kind `T` reaches a filter: a parameter as a number, anything else as a shared item, which may
/// be null. The audio thread thus never copies a text or a curve.
template <class T>
using TPropertyValue = std::conditional_t<std::is_arithmetic_v<T>, T, Core::IRefCountItem<T>*>;

/// The values of the inputs of one kind, in the order of their descriptors.
template <class T>
using TIConstPropertyValues = Containers::IConstValueVector<TPropertyValue<T>>;
template <class T>
using TIPropertyValues = Containers::IValueVector<TPropertyValue<T>>;

/// A resizable list of input values, which holds a reference to each shared item in it. Indexes are not checked.
///
/// It keeps its storage when it shrinks: only a count beyond all earlier ones allocates.
template <class T>
class TPropertyValues : public virtual TIPropertyValues<T>, public virtual Containers::ICount
{
public:
    int GetCount() const override { return static_cast<int>(values.size()); }

    /// Keeps the leading values. Further ones are 0 or null.
    void SetCount(int count) override { values.resize(std::max(count, 0)); }

    TPropertyValue<T> GetValue(int index) const override
    {
        if constexpr (std::is_arithmetic_v<T>)
        {
            return values[index];
        }
        else
        {
            return values[index].Get();
        }
    }

    void SetValue(int index, TPropertyValue<T> value) override { values[index] = value; }

    /// Takes the count and the values of `source`.
    void Assign(const TIConstPropertyValues<T>& source)
    {
        SetCount(source.GetCount());
        for (int index = 0; index < GetCount(); ++index)
        {
            values[index] = source.GetValue(index);
        }
    }

    /// Sets every value to 0 or null.
    void ClearValues() { std::ranges::fill(values, Holder()); }

private:
    using Holder = std::conditional_t<std::is_arithmetic_v<T>, T, Core::RefCountItemPtr<T>>;

    std::vector<Holder> values;
};
} // namespace Nuvrel::Audio::DSP
