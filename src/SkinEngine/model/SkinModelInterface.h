#pragma once

#include "SkinEngine/model/SkinDynamicObjectsDictionary.h"
#include "SkinEngine/model/SkinModelExposure.h"
#include "datamodel/links/DisconnectAndPause.h"
#include "foundation/ownership/DestroyAdapter.h"
#include "foundation/serialization/Serializable.h"
#include "foundation/threads/ThreadInvoker.h"
#include "foundation/threads/TimerProvider.h"
#include "foundation/values/Enable.h"

#include <concepts>
#include <variant>

namespace Nuvrel::AppEngine
{
/// The objects that one skin or one model file works with, each under a case-sensitive identifier.
///
/// A model belongs to one thread and takes no lock. While it is disabled, its links are paused. Its state is the
/// values of its persistent objects; reading a damaged or missing state resets them to their defaults.
class ISkinModel : public virtual Serialization::ISerializable, public virtual Core::IEnable
{
public:
    /// Empty unless the document gives one.
    virtual const char* GetName() const = 0;
    virtual void SetName(const char* name) = 0;

    /// Both belong to the model's thread.
    virtual System::ITimerProvider& GetTimerProvider() const = 0;
    virtual System::IThreadInvoker& GetThreadInvoker() const = 0;

    // Placeholders: what users are bound to while they have no real object. They live as long as the model.

    virtual ICaptureParam& GetParamNotFound() = 0;
    virtual ICaptureCurve& GetCurveNotFound() = 0;
    virtual ICaptureString& GetStringNotFound() = 0;
    virtual ICaptureSurface& GetSurfaceNotFound() = 0;
    virtual IConstAction& GetActionNotFound() = 0;

    /// The placeholder that offers `Interface`. That of a descriptor is the descriptor of the parameter's.
    template <class Interface>
    Interface& GetNotFound()
    {
        if constexpr (std::derived_from<Interface, IConstCaptureParam>)
            return GetParamNotFound();
        else if constexpr (std::derived_from<Interface, IConstCaptureCurve>)
            return GetCurveNotFound();
        else if constexpr (std::derived_from<Interface, IConstCaptureString>)
            return GetStringNotFound();
        else if constexpr (std::derived_from<Interface, IConstCaptureSurface>)
            return GetSurfaceNotFound();
        else if constexpr (std::derived_from<Interface, IConstAction>)
            return GetActionNotFound();
        else
            return GetParamNotFound().GetInfo();
    }

    // Named objects

    /// Enters an object as an `Interface`, under those of its names that `usage` asks for.
    ///
    /// False when a name is taken, which is logged; what was entered before that stays. An owned object is deleted at
    /// once if `usage` is `Usage::None`, and else lives until the model is cleared, even if it was refused. A borrowed
    /// one must live that long.
    ///
    /// The model sees for itself what else the object is. It disconnects a wrapper along with itself, updates a proxy
    /// before it applies a state, and offers the `IRefreshTime` of a timer proxy. The default, minimum and maximum of
    /// a writable `CCaptureParam` can be written; those of any other parameter are read-only.
    template <class Interface>
    bool Add(const char* id, Core::TOwnership<std::type_identity_t<Interface>> object, UsageMask usage = Usage::Object)
    {
        return AddObject(id, CAnyObject(std::in_place_type<Core::TOwnership<Interface>>, std::move(object)), usage);
    }

    // `Add` for each kind.
    bool AddParam(const char* id, Core::TOwnership<ICaptureParam> object, UsageMask usage);
    bool AddConstParam(const char* id, Core::TOwnership<IConstCaptureParam> object, UsageMask usage);
    bool AddString(const char* id, Core::TOwnership<ICaptureString> object, UsageMask usage);
    bool AddConstString(const char* id, Core::TOwnership<IConstCaptureString> object, UsageMask usage);
    bool AddCurve(const char* id, Core::TOwnership<ICaptureCurve> object, UsageMask usage);
    bool AddConstCurve(const char* id, Core::TOwnership<IConstCaptureCurve> object, UsageMask usage);
    bool AddSurface(const char* id, Core::TOwnership<ICaptureSurface> object, UsageMask usage);
    bool AddConstSurface(const char* id, Core::TOwnership<IConstCaptureSurface> object, UsageMask usage);
    bool AddCustomProperty(const char* id, Core::TOwnership<ICaptureCustomProperty> object, UsageMask usage);
    bool AddConstCustomProperty(const char* id, Core::TOwnership<IConstCaptureCustomProperty> object, UsageMask usage);
    bool AddAction(const char* id, Core::TOwnership<IConstAction> object, UsageMask usage = Usage::Object);
    bool AddCollection(const char* id, Core::TOwnership<ICollection> object);
    bool AddConstCollection(const char* id, Core::TOwnership<IConstCollection> object);

    /// Every named object; the one dictionary with a log. Others may enter records of their own.
    virtual ISkinDynamicObjectsDictionary& GetObjects() = 0;
    virtual const ISkinDynamicObjectsDictionary& GetObjects() const = 0;

    /// Takes a name out of all three dictionaries. The object itself and the names of its companions stay.
    virtual void RemoveObject(const char* id) = 0;

    /// The names that the model's document uses.
    virtual ISkinModelExposure& GetExposure() = 0;

    // Objects without a name

    /// Adds a link, which is paused and resumed whenever the model is disabled and enabled, and disconnected with it.
    virtual void AddPausable(Core::TOwnership<DataModel::IDisconnectAndPause> pausable) = 0;

    /// Adds something to be disconnected with the model, before the model deletes anything.
    virtual void AddDisconnectable(Core::TOwnership<Core::IDisconnect> disconnectable) = 0;

    /// Keeps an object until the model is cleared. Objects are deleted newest first, so each may rely on those that
    /// the model took before it.
    virtual void AddOwnedObject(std::unique_ptr<Core::IDestroy> object) = 0;

    /// The same for an object of any class, which is returned. If it can be disconnected, the model does that too.
    template <class T>
    T& AddOwnedObject(std::unique_ptr<T> object)
    {
        T& added = *object;
        if constexpr (std::derived_from<T, Core::IDisconnect>)
            AddDisconnectable(std::move(object));
        else
            AddOwnedObject(CoreUtilities::MakeDestroyAdapter(std::move(object)));
        return added;
    }

    /// Says that something of this model is being bound to the object of a record, which another model may own.
    ///
    /// If that model is cleared before this one is disconnected, as the item of a shrinking collection is, its objects
    /// stay in memory, nameless and disconnected, until this model is cleared too. Both must belong to one thread.
    virtual void KeepAlive(const Runtime::IDynamicObject& record) = 0;

    // Persistence and exposure

    /// Makes an object a part of the state. False, silently, if there is none or it is persistent already.
    virtual bool MakePersistent(const char* id, bool tracked) = 0;
    virtual ISkinDynamicObjectsDictionary& GetPersistentObjects() = 0;
    virtual const ISkinDynamicObjectsDictionary& GetPersistentObjects() const = 0;

    /// Fired when the value or the count of a persistent object changes, on the thread that changed it, which may be
    /// that of another model's object. Any thread may start and stop listening meanwhile; listeners run one at a time,
    /// and one that has stopped is no longer running anywhere, so a listener must not wait for another thread that
    /// listens.
    virtual Core::IEventProvider& GetPersistentChangedEventProvider() const = 0;

    /// The same for those that were made persistent as `tracked`.
    virtual Core::IEventProvider& GetTrackedChangedEventProvider() const = 0;

    /// Offers an object to other models and skins. False, silently, if there is none or it is exposed already.
    virtual bool Expose(const char* id) = 0;
    virtual ISkinDynamicObjectsDictionary& GetExposedObjects() = 0;
    virtual const ISkinDynamicObjectsDictionary& GetExposedObjects() const = 0;

protected:
    template <class... Interfaces>
    using TOwnershipOfAny = std::variant<Core::TOwnership<Interfaces>...>;

    using CAnyObject =
        TOwnershipOfAny<ICaptureParam, IConstCaptureParam, ICaptureString, IConstCaptureString, ICaptureCurve,
                        IConstCaptureCurve, ICaptureSurface, IConstCaptureSurface, ICaptureCustomProperty,
                        IConstCaptureCustomProperty, IConstAction, ICollection, IConstCollection>;

private:
    virtual bool AddObject(const char* id, CAnyObject object, UsageMask usage) = 0;
};
} // namespace Nuvrel::AppEngine
