#pragma once

#include "SkinEngine/model/SkinDynamicObjectsDictionary.h"
#include "foundation/containers/NameMap.h"

namespace Nuvrel::AppEngine
{
/// The dictionary of a skin model: a hash table, whose listeners run inside the call that changes it.
class CDynamicObjectsDictionary final : public CMessageLogUser, public virtual ISkinDynamicObjectsDictionary
{
public:
    /// The log is borrowed.
    explicit CDynamicObjectsDictionary(Core::IMessageLog* log = nullptr) { messageLog = log; }
    ~CDynamicObjectsDictionary() override { Clear(); }

    void Clear() override;
    bool Add(const char* name, Core::TOwnership<Runtime::IDynamicObject> object) override;
    Core::TOwnership<Runtime::IDynamicObject> Detach(const char* name) override;
    void Remove(const char* name) override { Detach(name); }
    Runtime::IDynamicObject* Find(const char* name) const override;

    std::unique_ptr<Containers::IIterator<Runtime::IDynamicObject>> CreateObjectsIterator() override;
    std::unique_ptr<Containers::IConstIterator<Runtime::IDynamicObject>> CreateConstObjectsIterator() const override;
    std::unique_ptr<Containers::IConstValueIterator<const char*>> CreateNamesIterator() const override;

    Core::IMessageLog* GetMessageLog() const override { return messageLog; }
    Core::TIArgEventProvider<const Entry&>& GetAddedEvents() const override { return addedEvents; }
    Core::TIArgEventProvider<const Entry&>& GetRemovedEvents() const override { return removedEvents; }

private:
    using Map = Containers::TNameMap<Core::TOwnership<Runtime::IDynamicObject>>;

    Map objects;
    mutable Core::TArgEventProvider<const Entry&> addedEvents;
    mutable Core::TArgEventProvider<const Entry&> removedEvents;
};
} // namespace Nuvrel::AppEngine
