#include "SkinEngine/model/SkinModel.h"

#include "SkinEngine/model/ObjectRegistrar.h"
#include "SkinEngine/parser/ExpansionBudget.h"

#include <utility>

namespace Nuvrel::AppEngine
{
using Core::TOwnership;
using Runtime::IDynamicObject;

namespace
{
constexpr const char* StateKey = "state";

/// The event that reports a change of what the state holds of an object; null for an action or a descriptor.
Core::IEventProvider* FindChangeEvent(const IDynamicObject& record)
{
    if (const auto* const value = record.GetInterface<Core::IValueChangedEventProvider>())
        return &value->GetValueChangedEventProvider();
    if (const auto* const collection = record.GetInterface<ICollection>())
        return &collection->GetCountChangedEventProvider();
    return nullptr;
}
} // namespace

CSkinModel::CSkinModel(System::ITimerProvider& timers, System::IThreadInvoker& invoker, Core::IMessageLog* log)
    : timers(timers), invoker(invoker), objects(log)
{
}

CSkinModel::~CSkinModel()
{
    CSkinModel::ClearObjects();
}

void CSkinModel::DisconnectObjects()
{
    SetEnabled(false);
    persistentWatches.clear();
    proxies.clear();

    for (Core::IDisconnect* const disconnectable : std::exchange(disconnectables, {}))
        disconnectable->Disconnect();
    for (Core::IDisconnect* const pausable : std::exchange(pausables, {}))
        pausable->Disconnect();

    releaseWatches.clear();
}

void CSkinModel::ClearObjects()
{
    DisconnectObjects();
    exposedObjects.Clear();
    persistentObjects.Clear();
    objects.Clear();

    ownedObjects->GetReleaseEvent().Notify(ownedObjects);
    ownedObjects = std::make_shared<COwnedObjects>();
    inheritedObjects.clear();
}

void CSkinModel::SetState(const CState& state, bool incremental)
{
    SetEnabled(false);
    for (DataModel::IProxyValueUpdate* const proxy : proxies)
        proxy->Update();
    state.ApplyTo(persistentObjects, incremental);
    SetEnabled(true);
}

bool CSkinModel::ReadState(const Serialization::IReadDataStream& stream, CState& state) const
{
    if (stream.IsIncremental())
        GetState(state);

    const bool read = stream.ReadObject(StateKey, state);
    if (!read && !stream.IsIncremental())
        state.Clear();
    return read;
}

bool CSkinModel::Serialize(Serialization::IWriteDataStream& stream) const
{
    CState state;
    GetState(state);
    return stream.WriteObject(StateKey, state);
}

bool CSkinModel::DeSerialize(const Serialization::IReadDataStream& stream)
{
    CState state;
    const bool read = ReadState(stream, state);
    SetState(state, stream.IsIncremental());
    return read;
}

void CSkinModel::SetEnabled(bool enable)
{
    if (enable == enabled)
        return;

    // The links run while the change is announced, either way, so that they can pass it on.
    if (enable)
        Pause(false);
    enabled = enable;
    enableChanged.Notify();
    if (!enable)
        Pause(true);
}

void CSkinModel::RemoveObject(const char* id)
{
    const Core::CCharString key(id); // The argument may be the name that one of the dictionaries keeps.
    persistentWatches.erase(key);
    for (CDynamicObjectsDictionary* const dictionary : {&exposedObjects, &persistentObjects, &objects})
        dictionary->Remove(key.GetCString());
}

void CSkinModel::AddPausable(TOwnership<DataModel::IDisconnectAndPause> pausable)
{
    // A link or an animation costs about as much as a named object, and a skin may hold as many.
    CExpansionBudget().Spend(CExpansionBudget::Resource::Objects);
    pausables.push_back(pausable.Get());
    Adopt(std::move(pausable));
}

void CSkinModel::AddDisconnectable(TOwnership<Core::IDisconnect> disconnectable)
{
    disconnectables.push_back(disconnectable.Get());
    Adopt(std::move(disconnectable));
}

void CSkinModel::KeepAlive(const IDynamicObject& record)
{
    const auto* const home = record.GetInterface<COwnedObjects>();
    if (!home || releaseWatches.contains(home))
        return;

    releaseWatches[home] = home->GetReleaseEvent().Subscribe(
        [this](const std::shared_ptr<COwnedObjects>& released) { inheritedObjects.push_back(released); });
}

bool CSkinModel::MakePersistent(const char* id, bool tracked)
{
    IDynamicObject* const record = objects.Find(id);
    if (!record || !persistentObjects.Add(id, *record))
        return false;

    if (Core::IEventProvider* const changed = FindChangeEvent(*record))
    {
        persistentWatches[id] = changed->Subscribe([this, tracked] {
            persistentChanged.Notify();
            if (tracked)
                trackedChanged.Notify();
        });
    }
    return true;
}

bool CSkinModel::Expose(const char* id)
{
    IDynamicObject* const record = objects.Find(id);
    return record && exposedObjects.Add(id, *record);
}

bool CSkinModel::AddObject(const char* id, CAnyObject object, UsageMask usage)
{
    return usage == Usage::None || std::visit([&](auto& held) { return Enter(id, std::move(held), usage); }, object);
}

template <class Interface>
bool CSkinModel::Enter(const char* id, TOwnership<Interface> object, UsageMask usage)
{
    // A load that has run out stops at the end of the present element.
    CExpansionBudget().Spend(CExpansionBudget::Resource::Objects);

    Interface& entered = *object;
    const bool owned = object.IsOwned();
    Adopt(std::move(object));

    const bool added = CObjectRegistrar(*this, *ownedObjects, id, usage).Register(entered);

    // An owned object that was refused still listens to others, and stays until the model is cleared.
    auto* const disconnectable = dynamic_cast<Core::IDisconnect*>(&entered);
    if (disconnectable && (added || owned))
        disconnectables.push_back(disconnectable);

    auto* const proxy = dynamic_cast<DataModel::IProxyValueUpdate*>(&entered);
    if (proxy && added && !AsTimerProxy(entered))
        proxies.push_back(proxy);

    return added;
}

template <class T>
void CSkinModel::Adopt(TOwnership<T> object)
{
    if (object.IsOwned())
        ownedObjects->Add(CoreUtilities::MakeDestroyAdapter(std::unique_ptr<T>(object.Detach())));
}

void CSkinModel::Pause(bool pause)
{
    // By index: a link that resumes writes its destination, and anything may follow from that.
    for (std::size_t index = 0; index < pausables.size(); ++index)
        pausables[index]->Pause(pause);
}
} // namespace Nuvrel::AppEngine
