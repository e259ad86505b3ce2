#pragma once

#include "foundation/containers/Vector.h"

#include <deque>

namespace Nuvrel::Audio::Plugin
{

/// A list that owns objects which cannot be moved, since others listen to them, and shows them as `Interface`.
///
/// A derived class fills it in its constructor. From then on it never changes, so any thread may walk it.
template <class Element, class Interface>
class TFactoryCollection : public virtual Containers::IVector<Interface>
{
public:
    int GetCount() const override { return static_cast<int>(elements.size()); }
    const Interface* GetItem(int index) const override { return &elements[index]; }
    Interface* GetItem(int index) override { return &elements[index]; }

    // The owner's access, by the concrete type.
    Element& operator[](int index) { return elements[index]; }
    auto begin() { return elements.begin(); }
    auto end() { return elements.end(); }

protected:
    std::deque<Element> elements;
};

} // namespace Nuvrel::Audio::Plugin
