#pragma once

#include "foundation/containers/Count.h"
#include "foundation/containers/Iterator.h"
#include "foundation/containers/NameMap.h"

#include <memory>

namespace Nuvrel::Containers
{
/// Texts found by case-sensitive names, such as the attributes of a skin element.
class IConstNamedAttributes : public virtual IConstCount
{
public:
    using Iterator = IConstValueIterator<const char*>;

    /// Null for a null or absent name. The text is valid until the attribute is changed or removed.
    [[nodiscard]] virtual const char* GetAttribute(const char* name) const = 0;

    /// The two iterators walk the attributes in one and the same order, which has no meaning.
    [[nodiscard]] virtual std::unique_ptr<Iterator> CreateNamesIterator() const = 0;
    [[nodiscard]] virtual std::unique_ptr<Iterator> CreateValuesIterator() const = 0;
};

/// Attributes that can be changed.
class INamedAttributes : public virtual IConstNamedAttributes
{
public:
    /// Adds or replaces an attribute, copying both texts. A null or empty name is ignored; a null value stores "".
    virtual void SetAttribute(const char* name, const char* value) = 0;

    /// Ignores a null or absent name.
    virtual void RemoveAttribute(const char* name) = 0;
    virtual void Clear() = 0;
};

/// Calls `visit(name, value)` for each attribute. It must not add or remove any.
template <class Visitor>
void ForEachAttribute(const IConstNamedAttributes& attributes, Visitor visit)
{
    const auto names = attributes.CreateNamesIterator();
    const auto values = attributes.CreateValuesIterator();
    for (names->First(), values->First(); !names->IsEnd() && !values->IsEnd(); names->Next(), values->Next())
        visit(names->GetCurrent(), values->GetCurrent());
}

/// A set of attributes in a hash table. It is a regular value, and can be copied from any other attributes.
class CNamedAttributes : public virtual INamedAttributes
{
public:
    CNamedAttributes() = default;
    explicit CNamedAttributes(const IConstNamedAttributes& other);
    CNamedAttributes& operator=(const IConstNamedAttributes& other);

    int GetCount() const override { return static_cast<int>(values.size()); }
    const char* GetAttribute(const char* name) const override;
    std::unique_ptr<Iterator> CreateNamesIterator() const override;
    std::unique_ptr<Iterator> CreateValuesIterator() const override;

    void SetAttribute(const char* name, const char* value) override;
    void RemoveAttribute(const char* name) override { values.erase(name); }
    void Clear() override { values.clear(); }

private:
    using Map = TNameMap<Core::CCharString>;

    Map values;
};
} // namespace Nuvrel::Containers
