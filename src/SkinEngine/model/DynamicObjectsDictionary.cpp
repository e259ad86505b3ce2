#include "SkinEngine/model/DynamicObjectsDictionary.h"

#include "foundation/containers/StdIterator.h"

namespace Nuvrel::AppEngine
{
using Runtime::IDynamicObject;

void CDynamicObjectsDictionary::Clear()
{
    // The objects die once the dictionary is empty, since their destructors may come back to it.
    const Map removed = std::exchange(objects, {});
}

bool CDynamicObjectsDictionary::Add(const char* name, Core::TOwnership<IDynamicObject> object)
{
    const auto [entry, added] = objects.try_emplace(name, std::move(object));
    if (added)
    {
        addedEvents.Notify({entry->first.GetCString(), entry->second.Get()});
    }
    else if (messageLog)
    {
        const auto message =
            Core::CCharString("'") + name + "' : this object identifier already exists, use another identifier.";
        messageLog->Log(Core::MessageLevel::Error, message.GetCString());
    }
    return added;
}

Core::TOwnership<IDynamicObject> CDynamicObjectsDictionary::Detach(const char* name)
{
    if (!name || !objects.contains(name))
        return nullptr;

    // A listener may change the table, and the name may be the entry's own.
    const Core::CCharString key(name);
    removedEvents.Notify({key.GetCString(), Find(name)});
    auto entry = objects.extract(key);
    return entry ? std::move(entry.mapped()) : nullptr;
}

IDynamicObject* CDynamicObjectsDictionary::Find(const char* name) const
{
    const auto entry = name ? objects.find(name) : objects.end();
    return entry == objects.end() ? nullptr : entry->second.Get();
}

std::unique_ptr<Containers::IIterator<IDynamicObject>> CDynamicObjectsDictionary::CreateObjectsIterator()
{
    return std::make_unique<Containers::TStdIterator<IDynamicObject, Map>>(objects);
}

std::unique_ptr<Containers::IConstIterator<IDynamicObject>> CDynamicObjectsDictionary::CreateConstObjectsIterator()
    const
{
    return std::make_unique<Containers::TStdConstIterator<IDynamicObject, Map>>(objects);
}

std::unique_ptr<Containers::IConstValueIterator<const char*>> CDynamicObjectsDictionary::CreateNamesIterator() const
{
    return std::make_unique<Containers::TStdConstValueIterator<const char*, Map, Containers::SelectKey>>(objects);
}
} // namespace Nuvrel::AppEngine
