#pragma once

#include "SkinEngine/model/OwnedObjects.h"
#include "SkinEngine/model/SkinModelInterface.h"
#include "datamodel/proxies/TimerProxy.h"

#include <initializer_list>

namespace Nuvrel::AppEngine
{
/// The refresh period of a timer proxy; null for any other object.
template <class Interface>
Core::IRefreshTime* AsTimerProxy(Interface& object)
{
    if constexpr (std::derived_from<Interface, Core::IValueChangedEventProvider>)
    {
        using Source = DataModel::TIConstCaptureObject<typename Interface::ValueType>;
        if (auto* const proxy = dynamic_cast<DataModel::TIConstCaptureObjectTimerProxy<Source>*>(&object))
            return proxy;
    }
    return nullptr;
}

/// For the model's own use: enters one object in its dictionary, under its identifier and the names of its companions.
///
/// An entry is a record that offers the interfaces of the object without owning it.
class CObjectRegistrar
{
public:
    /// `home` is what keeps the model's objects alive.
    CObjectRegistrar(ISkinModel& model, COwnedObjects& home, const char* id, UsageMask usage)
        : model(model), home(home), id(id), usage(usage)
    {
    }

    /// Enters what the usage asks for. False when a name is taken.
    template <class Interface>
    bool Register(Interface& object) const
    {
        if ((usage & Usage::Object) && !AddRecord(object))
            return false;
        return AddCompanions(object);
    }

private:
    template <class Interface>
    bool AddRecord(Interface& object, const char* suffix = "") const
    {
        auto record = std::make_unique<Runtime::CDynamicObject>();
        record->AddInterface<COwnedObjects>(home);
        record->AddInterface<Interface>(object);
        if constexpr (std::derived_from<Interface, Core::IValueChangedEventProvider>)
        {
            record->AddInterface<DataModel::TIConstCaptureObject<typename Interface::ValueType>>(object);
            record->AddInterface<Core::IValueChangedEventProvider>(object);
            if (Core::IRefreshTime* const refreshTime = AsTimerProxy(object))
                Runtime::AttachRefreshTime(*record, *refreshTime);
        }
        if constexpr (std::same_as<Interface, ICollection>)
            record->AddInterface<IConstCollection>(object);

        return model.GetObjects().Add((id + suffix).GetCString(), std::move(record));
    }

    bool AddCompanions(ICaptureParam& param) const;
    bool AddCompanions(const IConstCaptureParam& param) const;
    bool AddCompanions(const IConstCaptureCurve& curve) const;
    bool AddCompanions(const IConstCaptureSurface& surface) const;

    // The other kinds have none.
    bool AddCompanions(const IConstCaptureString&) const { return true; }
    bool AddCompanions(const IConstCaptureCustomProperty&) const { return true; }
    bool AddCompanions(const IConstAction&) const { return true; }
    bool AddCompanions(const IConstCollection&) const { return true; }

    /// True at once unless the usage asks for descriptors.
    bool AddDescriptor(const IConstParamInfo& info, const char* suffix) const;

    /// The default, minimum and maximum as parameters, which are writable if `Info` is.
    template <class Interface, class Info>
    bool AddDerivedParams(Info& info) const;

    ISkinModel& model;
    COwnedObjects& home;
    Core::CCharString id;
    UsageMask usage;
};
} // namespace Nuvrel::AppEngine
