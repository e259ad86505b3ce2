#pragma once

#include "SkinEngine/model/SkinModelInterface.h"
#include "foundation/text/CharString.h"
#include "foundation/values/ValueChangedEventProvider.h"

#include <initializer_list>

namespace Nuvrel::Audio::Plugin
{

/// The model that a plug-in's objects are being exposed to, with the steps that all of them have in common.
///
/// Everything goes to the model after what it depends on: a wrapper, its proxy, the subscriptions to that. The model
/// deletes the newest first, so nothing outlives what it listens to.
class CObjectExposer
{
public:
    /// Each may be null.
    using Listeners = std::initializer_list<Core::INotify*>;

    /// Both are borrowed; the filter may be null.
    CObjectExposer(AppEngine::ISkinModel& model, const AppEngine::ISkinModelExposure* filter)
        : model(model), filter(filter)
    {
    }

    AppEngine::ISkinModel& GetModel() const { return model; }

    template <class T = DataModel::ParamValue>
    AppEngine::UsageMask GetUsage(const Core::CCharString& name) const
    {
        return AppEngine::GetUsage<T>(filter, name.GetCString());
    }

    /// Gives the model a timer proxy of the source. With `Usage::None` it has no name there, but lives all the same.
    template <class Proxy, class Source>
    Proxy& AddProxy(const Core::CCharString& name, AppEngine::UsageMask usage, Source& source) const
    {
        using T = typename Proxy::ValueType;
        using Interface = std::conditional_t<std::derived_from<Proxy, DataModel::TICaptureObject<T>>,
                                             DataModel::TICaptureObject<T>, DataModel::TIConstCaptureObject<T>>;

        Proxy& proxy = model.AddOwnedObject(std::make_unique<Proxy>(source, model.GetTimerProvider()));
        model.Add<Interface>(name.GetCString(), proxy, usage);
        return proxy;
    }

    /// Subscribes the listeners to the changes of a proxy, for as long as the model keeps that.
    void Attach(const Core::IValueChangedEventProvider& proxy, Listeners listeners) const;

private:
    AppEngine::ISkinModel& model;
    const AppEngine::ISkinModelExposure* filter;
};

} // namespace Nuvrel::Audio::Plugin
