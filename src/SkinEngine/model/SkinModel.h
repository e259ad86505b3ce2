#pragma once

#include "SkinEngine/model/DynamicObjectsDictionary.h"
#include "SkinEngine/model/OwnedObjects.h"
#include "SkinEngine/model/Placeholders.h"
#include "SkinEngine/model/SkinModelInterface.h"
#include "SkinEngine/model/SkinModelState.h"
#include "datamodel/capture/CaptureObjectProxy.h"
#include "foundation/events/MTEventProvider.h"

#include <unordered_map>
#include <vector>

namespace Nuvrel::AppEngine
{
/// The skin model. It starts empty, nameless and disabled.
class CSkinModel : public virtual ISkinModel, public virtual IMessageLogUser
{
public:
    using CState = CSkinModelState;

    /// All three are borrowed. The log hears of duplicate identifiers and of failed lookups.
    CSkinModel(System::ITimerProvider& timers, System::IThreadInvoker& invoker, Core::IMessageLog* log = nullptr);
    CSkinModel(const CSkinModel&) = delete;
    CSkinModel& operator=(const CSkinModel&) = delete;
    ~CSkinModel() override;

    /// Disables the model and makes all its objects let go of each other and of outside objects. They keep their names.
    virtual void DisconnectObjects();

    /// Disconnects, then removes every name and deletes the owned objects (but see `KeepAlive`).
    /// Records that were lent to other dictionaries must have been removed from them.
    virtual void ClearObjects();

    void GetState(CState& state) const { state.CopyFrom(persistentObjects); }

    /// Applies a snapshot while the links are paused; see `CSkinModelState::ApplyTo`. The model ends up enabled.
    void SetState(const CState& state, bool incremental);

    /// Reads the snapshot that `Serialize` wrote, without applying it. What an incremental stream leaves out has its
    /// present value; after a failure on a complete stream the snapshot is empty, and so stands for the defaults.
    bool ReadState(const Serialization::IReadDataStream& stream, CState& state) const;

    bool Serialize(Serialization::IWriteDataStream& stream) const override;
    bool DeSerialize(const Serialization::IReadDataStream& stream) override;

    Core::IMessageLog* SetMessageLog(Core::IMessageLog* log) override { return objects.SetMessageLog(log); }

    bool IsEnabled() const override { return enabled; }
    void SetEnabled(bool enable) override;
    Core::IEventProvider& GetEnableChangedEventProvider() const override { return enableChanged; }

    const char* GetName() const override { return name.GetCString(); }
    void SetName(const char* newName) override { name = newName; }
    System::ITimerProvider& GetTimerProvider() const override { return timers; }
    System::IThreadInvoker& GetThreadInvoker() const override { return invoker; }

    ICaptureParam& GetParamNotFound() override { return placeholders.param; }
    ICaptureCurve& GetCurveNotFound() override { return placeholders.curve; }
    ICaptureString& GetStringNotFound() override { return placeholders.string; }
    ICaptureSurface& GetSurfaceNotFound() override { return placeholders.surface; }
    IConstAction& GetActionNotFound() override { return placeholders.action; }

    ISkinDynamicObjectsDictionary& GetObjects() override { return objects; }
    const ISkinDynamicObjectsDictionary& GetObjects() const override { return objects; }
    void RemoveObject(const char* id) override;
    ISkinModelExposure& GetExposure() override { return exposure; }
    /// For a model that is about to be filled again: the next document's names are the only ones used.
    void ForgetUsedNames() { exposure = CSkinModelExposure(); }

    using ISkinModel::AddOwnedObject;
    void AddPausable(Core::TOwnership<DataModel::IDisconnectAndPause> pausable) override;
    void AddDisconnectable(Core::TOwnership<Core::IDisconnect> disconnectable) override;
    void AddOwnedObject(std::unique_ptr<Core::IDestroy> object) override { ownedObjects->Add(std::move(object)); }
    void KeepAlive(const Runtime::IDynamicObject& record) override;

    bool MakePersistent(const char* id, bool tracked) override;
    ISkinDynamicObjectsDictionary& GetPersistentObjects() override { return persistentObjects; }
    const ISkinDynamicObjectsDictionary& GetPersistentObjects() const override { return persistentObjects; }
    Core::IEventProvider& GetPersistentChangedEventProvider() const override { return persistentChanged; }
    Core::IEventProvider& GetTrackedChangedEventProvider() const override { return trackedChanged; }

    bool Expose(const char* id) override;
    ISkinDynamicObjectsDictionary& GetExposedObjects() override { return exposedObjects; }
    const ISkinDynamicObjectsDictionary& GetExposedObjects() const override { return exposedObjects; }

private:
    bool AddObject(const char* id, CAnyObject object, UsageMask usage) override;

    template <class Interface>
    bool Enter(const char* id, Core::TOwnership<Interface> object, UsageMask usage);

    /// Takes the object over if it is owned.
    template <class T>
    void Adopt(Core::TOwnership<T> object);

    void Pause(bool pause);

    System::ITimerProvider& timers;
    System::IThreadInvoker& invoker;
    Core::CCharString name;
    bool enabled = false;
    CSkinModelExposure exposure;
    CPlaceholders placeholders;

    CDynamicObjectsDictionary objects; // Owns the records, which the next two borrow.
    CDynamicObjectsDictionary persistentObjects;
    CDynamicObjectsDictionary exposedObjects;

    std::shared_ptr<COwnedObjects> ownedObjects = std::make_shared<COwnedObjects>();
    std::vector<std::shared_ptr<COwnedObjects>> inheritedObjects; // Of other models, which were cleared first.
    std::vector<DataModel::IDisconnectAndPause*> pausables;
    std::vector<Core::IDisconnect*> disconnectables;
    std::vector<DataModel::IProxyValueUpdate*> proxies;

    mutable Core::CEventProvider enableChanged;
    // A persistent object may be another model's, which changes on that model's threads, while the owner of this one
    // listens and stops listening on its own thread: these two are fired, joined and left on any thread.
    mutable System::CMTEventProvider persistentChanged;
    mutable System::CMTEventProvider trackedChanged;
    Containers::TNameMap<Core::CCallbackHelper> persistentWatches;
    std::unordered_map<const COwnedObjects*, Core::CCallbackHelper> releaseWatches;
};
} // namespace Nuvrel::AppEngine
