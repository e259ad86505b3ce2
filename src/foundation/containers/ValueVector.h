#pragma once

#include "foundation/containers/DynamicVector.h"
#include "foundation/containers/ElementAccess.h"
#include "foundation/containers/Vector.h"

#include <type_traits>

namespace Nuvrel::Containers
{
/// A resizable list of values, each stored in a `Holder`, which decides what storing means:
///
/// - `ValueVector<double>` holds the numbers;
/// - `ValueVector<const char*, CCharString>` holds copies of the texts;
/// - `ValueVector<const char*>` holds only the pointers, so the texts must outlive their use;
/// - with `RefCountItemPtr` holders it keeps a reference on each item, whether `T` is a pointer or a reference to it.
template <typename T, typename Holder = T>
class ValueVector : public virtual IValueVector<T>, public virtual ICount
{
public:
    ValueVector() = default;
    explicit ValueVector(int count) : holders(count) {}

    int GetCount() const override { return holders.GetCount(); }
    void SetCount(int count) override { holders.SetCount(count, true); }

    T GetValue(int index) const override { return ValueOf<T>(holders[index]); }

    void SetValue(int index, T value) override
    {
        if constexpr (std::is_assignable_v<Holder&, T>)
            holders[index] = value;
        else if constexpr (std::is_reference_v<T>)
            holders[index] = Holder(&value);
        else
            holders[index] = Holder(value);
    }

    // The owner's access to the holders.
    Holder& operator[](int index) { return holders[index]; }
    const Holder& operator[](int index) const { return holders[index]; }

private:
    Core::TDynamicVector<Holder> holders;
};
} // namespace Nuvrel::Containers
