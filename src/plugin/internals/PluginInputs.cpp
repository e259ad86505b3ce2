#include "plugin/internals/PluginInputs.h"

#include "datamodel/text/EnumToText.h"
#include "dsp/frame/FilterKinds.h"
#include "plugin/internals/SampleRateDependent.h"

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel;

namespace
{

Objects::CParamInfo DescribeBypass()
{
    return {Objects::EParamType::Boolean, 0, 1, 0, "Bypass", "", "", std::make_unique<Objects::CEnumToText>("Off;On")};
}

template <class T>
bool TakeChangedObjects(TMTRefCountCaptureObjectFactories<T>& objects, DSP::IFilterProperties& properties)
{
    bool changed = false;
    for (int index = 0; index < objects.GetCount(); ++index)
    {
        if (const Core::RefCountItemPtr<T> item = objects[index].TakeChangedItem())
        {
            DSP::GetValues<T>(properties).SetValue(index, item.Get());
            properties.GetChanges(DSP::KindOf<T>).GetItem(index)->SetDirty();
            changed = true;
        }
    }
    return changed;
}

} // namespace

CPluginInputs::CPluginInputs(const DSP::IFilter& filter)
    : bypassInfo(DSP::MakeInfoList<ParamValue>({DescribeBypass()})),
      paramsInfo(bypassInfo, filter.GetInputParamsInfo()),
      objects(MakeForEachObjectKind<TMTRefCountCaptureObjectFactories>(
          [&]<class T>() { return TMTRefCountCaptureObjectFactories<T>(DSP::GetInputsInfo<T>(filter), lock); }))
{
}

std::vector<Core::CCallbackHelper> CPluginInputs::SubscribeToObjects(Core::INotify& listener)
{
    std::vector<Core::CCallbackHelper> subscriptions;
    ForEachObjectKind([&]<class T>() {
        for (auto& object : GetObjects<T>())
        {
            subscriptions.push_back(object.GetValueChangedEventProvider().Subscribe(listener));
        }
    });
    return subscriptions;
}

void CPluginInputs::ResetParams()
{
    for (int index = 0; params && index < params->GetCount(); ++index)
    {
        Objects::ICaptureParam& param = *params->GetItem(index);
        param.SetValue(param.GetInfo().GetDefault());
    }
}

void CPluginInputs::ResetObjects()
{
    ForEachObjectKind([this]<class T>() {
        for (auto& object : GetObjects<T>())
        {
            object.SetValue(TObjectKind<T>::GetDefault(object.GetInfo()));
        }
    });
}

void CPluginInputs::SetSampleRate(double rate)
{
    for (auto& property : GetObjects<CustomPropertyValue>())
    {
        property.Modify([rate](auto& value) { return AdaptToSampleRate(*value, rate); });
    }
}

bool CPluginInputs::TakeChanges(DSP::IFilterProperties& properties)
{
    bool changed = params && TakeChangedParams(properties);
    ForEachObjectKind([&]<class T>() { changed |= TakeChangedObjects(GetObjects<T>(), properties); });
    return changed;
}

bool CPluginInputs::TakeChangedParams(DSP::IFilterProperties& properties) const
{
    DSP::IParamsValues& values = properties.GetParamsValues();
    bool changed = false;
    for (int index = 0, count = values.GetCount(); index < count; ++index)
    {
        const double value = params->GetItem(FirstFilterParamIndex + index)->GetValue();
        if (value != values.GetValue(index))
        {
            values.SetValue(index, value);
            properties.GetChanges(DSP::EPropertyKind::Params).GetItem(index)->SetDirty();
            changed = true;
        }
    }
    return changed;
}

void SetAsGesture(Objects::ICaptureParam& param, double value)
{
    param.BeginCapture();
    param.SetValue(value);
    param.EndCapture();
}

} // namespace Nuvrel::Audio::Plugin
