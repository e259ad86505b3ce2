#pragma once

#include "foundation/containers/DynamicVector.h"
#include "foundation/containers/Vector.h"

namespace Nuvrel::Containers
{
/// Presents objects that live elsewhere as a list of references. `Object` may be const.
///
/// The pointers start out null: the owner sets each before the list is read, and keeps the objects alive.
template <typename Object, typename Reference = const Object&>
class TPointersValueVector : public virtual IConstValueVector<Reference>, public virtual ICount
{
public:
    TPointersValueVector() = default;
    explicit TPointersValueVector(int count) : pointers(count) {}

    int GetCount() const override { return pointers.GetCount(); }
    void SetCount(int count) override { pointers.SetCount(count, true); }

    Reference GetValue(int index) const override { return *pointers[index]; }

    // The owner's access to the pointers.
    Object*& operator[](int index) { return pointers[index]; }
    Object* operator[](int index) const { return pointers[index]; }

private:
    Core::TDynamicVector<Object*> pointers;
};
} // namespace Nuvrel::Containers
