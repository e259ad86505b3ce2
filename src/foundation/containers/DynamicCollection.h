#pragma once

#include "foundation/containers/DynamicVector.h"
#include "foundation/containers/Vector.h"

#include <type_traits>

namespace Nuvrel::CoreUtilities
{
/// A resizable list that owns its elements by value and shows them to others through their `Interface`.
///
/// A resize may move the elements. For elements that cannot be copied, make `Vector` a `TNCDynamicVector`.
template <typename Element, typename Interface, typename Vector = Core::TDynamicVector<Element>>
class TDynamicCollection : public virtual Containers::IVector<Interface>, public virtual Containers::ICount
{
public:
    TDynamicCollection() = default;
    explicit TDynamicCollection(int count) : elements(count) {}
    explicit TDynamicCollection(const Containers::IConstVector<Interface>& source) { Assign(source); }

    int GetCount() const override { return elements.GetCount(); }
    const Interface* GetItem(int index) const override { return &elements[index]; }
    Interface* GetItem(int index) override { return &elements[index]; }

    /// Resizes the vector with shrinking allowed. The element dropped last may come back when the count grows again.
    void SetCount(int count) override { elements.SetCount(count, true); }

    /// Adds an element at the end and returns it.
    Element& Append(Element element = Element()) { return elements.Append(std::move(element)); }

    /// Becomes a copy of a list of any interface that an element can be assigned or constructed from.
    template <typename Source>
    void Assign(const Containers::IConstVector<Source>& source)
    {
        elements.SetCount(source.GetCount(), true);
        for (int index = 0; index < elements.GetCount(); ++index)
        {
            if constexpr (std::is_assignable_v<Element&, const Source&>)
                elements[index] = *source.GetItem(index);
            else
                elements[index] = Element(*source.GetItem(index));
        }
    }

    // The owner's access, by the concrete type.
    Element& operator[](int index) { return elements[index]; }
    const Element& operator[](int index) const { return elements[index]; }
    [[nodiscard]] Vector& GetVector() { return elements; }
    [[nodiscard]] const Vector& GetVector() const { return elements; }
    Element* begin() { return elements.begin(); }
    Element* end() { return elements.end(); }
    const Element* begin() const { return elements.begin(); }
    const Element* end() const { return elements.end(); }

private:
    Vector elements;
};
} // namespace Nuvrel::CoreUtilities
