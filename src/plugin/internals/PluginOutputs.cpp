#include "plugin/internals/PluginOutputs.h"

#include "dsp/frame/FilterKinds.h"

namespace Nuvrel::Audio::Plugin
{

CPluginOutputs::CPluginOutputs(DSP::IFilter& source)
    : filter(source), objects(MakeForEachObjectKind<TConstMTCaptureObjectFactories>([this]<class T>() {
          return TConstMTCaptureObjectFactories<T>(DSP::GetOutputsInfo<T>(filter), DSP::GetOutputValues<T>(filter),
                                                   lock);
      }))
{
    privateParams.Assign(filter.GetPrivateOutputParamsInfo());
}

bool CPluginOutputs::Publish(bool wait)
{
    if (!HasObjects())
    {
        return true;
    }

    if (wait)
    {
        const Core::CAutoLock guard(lock);
        UpdateObjects();
    }
    else if (const System::CAutoTryLock guard{lock})
    {
        UpdateObjects();
    }
    else
    {
        return false;
    }

    UpdatePrivateParams();
    AnnounceObjects();
    return true;
}

bool CPluginOutputs::HasObjects() const
{
    return std::apply([](const auto&... lists) { return ((lists.GetCount() > 0) || ...); }, objects);
}

void CPluginOutputs::UpdateObjects()
{
    filter.UpdateOutputData();
    ForEachObjectKind([this]<class T>() {
        auto& list = GetObjects<T>();
        for (int index = 0; index < list.GetCount(); ++index)
        {
            Core::IDirty& flag = *DSP::GetOutputChanges<T>(filter).GetItem(index);
            if (flag.IsDirty())
            {
                flag.ClearDirty();
                list[index].PointAt(DSP::GetOutputValues<T>(filter).GetValue(index));
            }
        }
    });
}

void CPluginOutputs::UpdatePrivateParams()
{
    const DSP::IConstParamsValues& values = filter.GetPrivateOutputParamsValues();
    for (int index = 0; index < privateParams.GetCount(); ++index)
    {
        privateParams[index].SetValue(values.GetValue(index));
    }
}

void CPluginOutputs::AnnounceObjects()
{
    ForEachObjectKind([this]<class T>() {
        for (auto& object : GetObjects<T>())
        {
            object.NotifyIfPending();
        }
    });
}

} // namespace Nuvrel::Audio::Plugin
