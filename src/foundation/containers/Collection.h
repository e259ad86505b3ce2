#pragma once

#include "foundation/containers/NCDynamicVector.h"
#include "foundation/containers/Vector.h"

#include <memory>

namespace Nuvrel::CoreUtilities
{
/// A list of fixed size that owns its elements and shows them to others through their `Interface`.
///
/// Each element is allocated on its own and keeps its address until `SetItem` replaces it.
template <typename Element, typename Interface>
class TCollection : public virtual Containers::IVector<Interface>
{
public:
    /// Holds copies of the first `count` prototypes, or default elements when there are none.
    explicit TCollection(int count, const Element* prototypes = nullptr) : elements(count)
    {
        for (int index = 0; index < count; ++index)
            elements[index] = prototypes ? std::make_unique<Element>(prototypes[index]) : std::make_unique<Element>();
    }

    int GetCount() const override { return elements.GetCount(); }
    const Interface* GetItem(int index) const override { return elements[index].get(); }
    Interface* GetItem(int index) override { return elements[index].get(); }

    /// Destroys the element at `index` and puts a copy of `value` in its place.
    void SetItem(int index, const Interface& value) { elements[index] = std::make_unique<Element>(value); }

    // The owner's access, by the concrete type.
    Element& operator[](int index) { return *elements[index]; }
    const Element& operator[](int index) const { return *elements[index]; }

private:
    Core::TNCDynamicVector<std::unique_ptr<Element>> elements;
};
} // namespace Nuvrel::CoreUtilities
