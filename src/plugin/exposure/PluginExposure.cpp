#include "plugin/exposure/PluginExposure.h"

#include "datamodel/proxies/CaptureObjectTimerProxy.h"
#include "datamodel/proxies/CaptureParamTimerProxy.h"
#include "datamodel/wrappers/CaptureValueWrapper.h"
#include "plugin/exposure/MIDIExposure.h"
#include "plugin/internals/PluginGUIConnections.h"

#include <limits>

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel;
using namespace DataModel::Objects;
using AppEngine::UsageMask;
using Core::CCharString;

namespace
{

void ExposeSampleRate(const CObjectExposer& exposer, const Core::TIConstValue<double>* rate)
{
    const CCharString name("dsp.sample_rate");
    const UsageMask usage = exposer.GetUsage(name);
    if (!rate || usage == AppEngine::Usage::None)
    {
        return;
    }
    const CParamInfo info(EParamType::Real, 0, std::numeric_limits<double>::max(), 0, "Sample Rate", "Hz");
    const IConstCaptureParam& param = exposer.GetModel().AddOwnedObject(CConstMTParamWrapper::Create(
        *rate, info, &Core::TIConstValue<double>::GetValue, rate->GetValueChangedEventProvider()));
    exposer.AddProxy<CConstCaptureParamTimerProxy>(name, usage, param);
}

/// Exposes one object and its pause switch, and gives its proxy. Null if neither is used.
template <class Proxy, class Source>
Proxy* ExposeObject(const CObjectExposer& exposer, const CCharString& name, Source& source)
{
    const CCharString pauseName = name + ".paused";
    const UsageMask usage = exposer.GetUsage<typename Proxy::ValueType>(name);
    const UsageMask pauseUsage = exposer.GetUsage(pauseName);
    if (usage == AppEngine::Usage::None && pauseUsage == AppEngine::Usage::None)
    {
        return nullptr;
    }

    Proxy& proxy = exposer.AddProxy<Proxy>(name, usage, source);
    if (pauseUsage != AppEngine::Usage::None)
    {
        const CParamInfo info(EParamType::Boolean, 0, 1, 0, pauseName.GetCString());
        exposer.GetModel().AddParam(
            pauseName.GetCString(),
            CParamWrapper::Create(proxy, info, &CBaseTimerProxy::IsPaused, &CBaseTimerProxy::SetPaused), pauseUsage);
    }
    return &proxy;
}

template <class Object>
bool IsMomentary(const Object& object)
{
    if constexpr (std::derived_from<Object, IConstCaptureParam>)
    {
        return object.GetInfo().GetType() == EParamType::Momentary;
    }
    return false;
}

template <class Proxy, class Object>
void ExposeList(const CObjectExposer& exposer, const char* prefix, Containers::IVector<Object>* list,
                const ExposureListeners& listeners = {})
{
    const int count = list ? list->GetCount() : 0;
    for (int index = 0; index < count; ++index)
    {
        Object& object = *list->GetItem(index);
        if (const Proxy* const proxy =
                ExposeObject<Proxy>(exposer, CCharString::Formatted("%s%d", prefix, index), object))
        {
            exposer.Attach(*proxy, {listeners.changed, IsMomentary(object) ? nullptr : listeners.trackedChanged});
        }
    }
}

template <class T>
void ExposeKind(const CObjectExposer& exposer, const char* kind, TIInputObjects<T>* inputs, TIOutputObjects<T>* outputs,
                const ExposureListeners& listeners)
{
    const CCharString inputPrefix = CCharString("dsp.input_") + kind;
    const CCharString outputPrefix = CCharString("dsp.output_") + kind;
    ExposeList<TCaptureObjectTimerProxy<T>>(exposer, inputPrefix.GetCString(), inputs, listeners);
    ExposeList<TConstCaptureObjectTimerProxy<T>>(exposer, outputPrefix.GetCString(), outputs);
}

} // namespace

void ExposePluginObjects(const IPluginGUIConnections& connections, AppEngine::ISkinModel& model,
                         const AppEngine::ISkinModelExposure* filter, const ExposureListeners& listeners)
{
    const CObjectExposer exposer(model, filter);
    ExposeSampleRate(exposer, connections.GetSampleRate());

    ExposeList<CCaptureParamTimerProxy>(exposer, "dsp.input", connections.GetInputParams(), listeners);
    ExposeList<CConstCaptureParamTimerProxy>(exposer, "dsp.output", connections.GetOutputParams());
    ExposeList<CConstCaptureParamTimerProxy>(exposer, "dsp.private_output", connections.GetPrivateOutputParams());

    ExposeKind<CurveValue>(exposer, "curve", connections.GetInputCurves(), connections.GetOutputCurves(), listeners);
    ExposeKind<StringValue>(exposer, "string", connections.GetInputStrings(), connections.GetOutputStrings(),
                            listeners);
    ExposeKind<SurfaceValue>(exposer, "surface", connections.GetInputSurfaces(), connections.GetOutputSurfaces(),
                             listeners);
    ExposeKind<CustomPropertyValue>(exposer, "property", connections.GetInputCustomProperties(),
                                    connections.GetOutputCustomProperties(), listeners);

    ExposeMIDIObjects(exposer, connections, listeners);
}

} // namespace Nuvrel::Audio::Plugin
