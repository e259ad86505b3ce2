#pragma once

#include "foundation/containers/Iterator.h"
#include "foundation/runtime/DynamicObject.h"

#include <memory>

namespace Nuvrel::Runtime
{
/// Dynamic objects under unique, case-sensitive names. Each entry owns or borrows its object.
///
/// A dictionary belongs to one thread. A null name is never found.
class IDynamicObjectsDictionary
{
public:
    virtual ~IDynamicObjectsDictionary() = default;

    /// Removes every entry and deletes the owned objects.
    virtual void Clear() = 0;

    /// False when the name is taken; the earlier object stays, and the new one is deleted if it is owned.
    virtual bool Add(const char* name, Core::TOwnership<IDynamicObject> object) = 0;

    /// Removes an entry and hands its object over, owned if the dictionary owned it. Empty for an absent name.
    virtual Core::TOwnership<IDynamicObject> Detach(const char* name) = 0;

    /// Removes an entry, if there is one, and deletes its object if it is owned.
    virtual void Remove(const char* name) = 0;

    /// Null for an absent name.
    virtual IDynamicObject* Find(const char* name) const = 0;

    /// The three iterators walk the entries in one and the same order, which has no meaning.
    virtual std::unique_ptr<Containers::IIterator<IDynamicObject>> CreateObjectsIterator() = 0;
    virtual std::unique_ptr<Containers::IConstIterator<IDynamicObject>> CreateConstObjectsIterator() const = 0;
    virtual std::unique_ptr<Containers::IConstValueIterator<const char*>> CreateNamesIterator() const = 0;
};
} // namespace Nuvrel::Runtime
