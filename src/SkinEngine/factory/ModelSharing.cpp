#include "SkinEngine/factory/ModelSharing.h"

#include "SkinEngine/model/ForEachObject.h"
#include "datamodel/proxies/MTProxy.h"

#include <functional>

namespace Nuvrel::AppEngine
{
using namespace DataModel;
using Core::CCharString;
using Runtime::IDynamicObject;

namespace
{
CCharString MakeSharedName(const ISkinModel& source, const char* id)
{
    return *source.GetName() ? CCharString(source.GetName()) + "." + id : CCharString(id);
}

void RemoveLentObject(ISkinModel& target, const char* id, const IDynamicObject& object)
{
    if (target.GetObjects().Find(id) == &object)
        target.RemoveObject(id);
}

/// Chooses the proxies on the source's thread, which may change its dictionary, and builds them on the destination's.
class CProxyBuilder
{
public:
    CProxyBuilder(ISkinModel& destination, const ISkinModel& source, const ISkinModelExposure* filter)
        : destination(destination), source(source), filter(filter)
    {
    }

    bool Build()
    {
        if (!source.GetThreadInvoker().Invoke([this] { ChooseProxies(); }))
            return false;

        bool added = true;
        for (const auto& add : additions)
            added &= add();
        return added;
    }

private:
    void ChooseProxies()
    {
        ForEachObject(source.GetExposedObjects(), [this](const char* id, IDynamicObject& record) {
            ChooseFirstOf<SurfaceValue, CurveValue, ParamValue, StringValue>(MakeSharedName(source, id), record);
        });
    }

    template <class... Kinds>
    bool ChooseFirstOf(const CCharString& name, IDynamicObject& record)
    {
        return ((Choose<TICaptureObject<Kinds>, TMTProxy<Kinds>>(name, record) ||
                 Choose<TIConstCaptureObject<Kinds>, TConstMTProxy<Kinds>>(name, record)) ||
                ...);
    }

    /// False if the object does not offer the interface.
    template <class Interface, class Proxy>
    bool Choose(const CCharString& name, IDynamicObject& record)
    {
        Interface* const object = record.GetInterface<Interface>();
        if (object)
            additions.emplace_back([this, name, object] { return Add<Interface, Proxy>(name.GetCString(), *object); });
        return object != nullptr;
    }

    template <class Interface, class Proxy>
    bool Add(const char* name, Interface& object) const
    {
        if (GetUsage<typename Interface::ValueType>(filter, name) == Usage::None)
            return true;

        auto proxy = std::make_unique<Proxy>(object, destination.GetThreadInvoker(), source.GetThreadInvoker());
        return destination.Add<Interface>(name, std::move(proxy), Usage::Unfiltered);
    }

    ISkinModel& destination;
    const ISkinModel& source;
    const ISkinModelExposure* filter;
    std::vector<std::function<bool()>> additions;
};
} // namespace

bool CopySharedModelObjects(ISkinModel& destination, const ISkinModel& source, const ISkinModelExposure* filter)
{
    bool added = true;
    ForEachObject(source.GetExposedObjects(), [&](const char* id, IDynamicObject& record) {
        // The test for curves accepts any name that is used itself, so it serves for every kind.
        const CCharString name = MakeSharedName(source, id);
        if (GetUsage<CurveValue>(filter, name.GetCString()) != Usage::None)
            added &= destination.GetObjects().Add(name.GetCString(), record);
    });

    const auto withdraw = [&destination, &source](const ISkinDynamicObjectsDictionary::Entry& entry) {
        RemoveLentObject(destination, MakeSharedName(source, entry.name).GetCString(), *entry.object);
    };
    destination.AddOwnedObject(
        std::make_unique<Core::CCallbackHelper>(source.GetExposedObjects().GetRemovedEvents().Subscribe(withdraw)));
    return added;
}

bool CreateModelProxies(ISkinModel& destination, const ISkinModel& source, const ISkinModelExposure* filter)
{
    return CProxyBuilder(destination, source, filter).Build();
}

void RemoveModelObjects(ISkinModel& target, const ISkinModel& model)
{
    ForEachObject(model.GetObjects(),
                  [&target](const char* id, const IDynamicObject& object) { RemoveLentObject(target, id, object); });
}
} // namespace Nuvrel::AppEngine
