#pragma once

#include "dsp/frame/Filter.h"
#include "foundation/containers/VectorMux.h"
#include "plugin/factories/MTRefCountCaptureObjectFactory.h"
#include "plugin/factories/ObjectKinds.h"
#include "plugin/internals/PluginObjectLists.h"

#include <vector>

namespace Nuvrel::Audio::Plugin
{

/// All the inputs of a plug-in, where any thread can write them and the audio thread picks them up.
///
/// It owns the strings, curves, surfaces and custom properties. The parameters are the host binding's, since they
/// also speak to the host's automation; until they are connected, whatever concerns them is skipped.
class CPluginInputs
{
public:
    /// The filter must outlive this object.
    explicit CPluginInputs(const DSP::IFilter& filter);

    /// "Bypass", then the parameters of the filter.
    const DSP::IParamsInfo& GetParamsInfo() const { return paramsInfo; }

    /// One for each descriptor, or null. Change them only while no other thread uses the inputs.
    IInputParams* GetParams() const { return params; }
    void SetParams(IInputParams* hostParams) { params = hostParams; }

    template <class T>
    TMTRefCountCaptureObjectFactories<T>& GetObjects()
    {
        return std::get<TMTRefCountCaptureObjectFactories<T>>(objects);
    }

    template <class T>
    const TMTRefCountCaptureObjectFactories<T>& GetObjects() const
    {
        return std::get<TMTRefCountCaptureObjectFactories<T>>(objects);
    }

    /// Makes a listener hear of each change of an object, for as long as the result lives. Parameters are left out.
    [[nodiscard]] std::vector<Core::CCallbackHelper> SubscribeToObjects(Core::INotify& listener);

    /// Neither is a gesture, so the host does not record them as automation.
    void ResetParams();
    void ResetObjects();

    /// Brings the custom properties that depend on a sample rate to this one.
    void SetSampleRate(double rate);

    /// Copies into `properties` what differs from them, flags it there, and tells whether there was anything.
    /// Always call it with the values that it left last time. It does not allocate.
    bool TakeChanges(DSP::IFilterProperties& properties);

private:
    bool TakeChangedParams(DSP::IFilterProperties& properties) const;

    const DSP::TInfoList<DataModel::ParamValue> bypassInfo;
    const Containers::TConstVectorMux<DataModel::Objects::IConstParamInfo> paramsInfo;
    IInputParams* params = nullptr;
    System::CCriticalSection lock;
    TObjectKindTuple<TMTRefCountCaptureObjectFactories> objects;
};

/// Sets a parameter as a gesture of its own, which is what a host records as automation.
void SetAsGesture(DataModel::Objects::ICaptureParam& param, double value);

} // namespace Nuvrel::Audio::Plugin
