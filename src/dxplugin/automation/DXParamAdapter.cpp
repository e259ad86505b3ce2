/*
 * Holds one parameter value and keeps it in step with the host's control values. Changes from the
 * plug-in's side are limited, stored and then handed to the media parameters; those from the host
 * are compared with the value held before they are stored. In both directions, value listeners are
 * called last, and only if the stored number differed.
 */
#include "dxplugin/automation/DXParamAdapter.h"

#include "dxplugin/automation/MediaParams.h"
#include "plugin/midi/ControlMapping.h"

#include <algorithm>
#include <cmath>

namespace NuvrelExt::DXPlugin
{
namespace
{

/// The minimum first, then the maximum, as the framework's own parameters limit themselves.
double Limit(double value, double minimum, double maximum)
{
    // If the limits are crossed the maximum wins, a case in which std::clamp would be undefined.
    return std::min(std::max(value, minimum), maximum);
}

double LimitControl(double control)
{
    return std::isnan(control) ? 0.0 : std::clamp(control, 0.0, 1.0);
}

} // namespace

void CDXParamAdapter::Configure(const Nuvrel::DataModel::Objects::IConstParamInfo& descriptor,
                                const Nuvrel::Audio::Plugin::IMIDICCSetting& controlSetting, std::uint32_t index)
{
    setting = &controlSetting;
    mediaIndex = index;
    SetDescriptor(descriptor);
}

void CDXParamAdapter::SetDescriptor(const Nuvrel::DataModel::Objects::IConstParamInfo& descriptor)
{
    GetInfo() = descriptor;
    // The descriptor must be copied first, because LimitToRange reads the range from it. A NaN
    // default gives the minimum.
    value = std::isnan(descriptor.GetDefault()) ? GetInfo().GetMin() : LimitToRange(descriptor.GetDefault());
}

double CDXParamAdapter::ParamToControl(double parameter) const
{
    const auto& info = GetInfo();
    if (setting)
        return LimitControl(Nuvrel::Audio::Plugin::MapParamToControlValue(info, *setting, parameter));

    const double span = info.GetMax() - info.GetMin();
    // In a range of -20 to 20, a parameter of 10 gives 30 / 40 = 0.75. An empty range gives 0
    // instead of dividing by zero.
    return span > 0 ? LimitControl((parameter - info.GetMin()) / span) : 0.0;
}

double CDXParamAdapter::ControlToParam(double control) const
{
    const auto& info = GetInfo();
    control = LimitControl(control);
    return LimitToRange(setting ? Nuvrel::Audio::Plugin::MapControlToParamValue(info, *setting, control)
                                : info.GetMin() + control * (info.GetMax() - info.GetMin()));
}

double CDXParamAdapter::LimitToRange(double parameter) const
{
    return Limit(parameter, GetInfo().GetMin(), GetInfo().GetMax());
}

bool CDXParamAdapter::Exchange(double stored)
{
    // One atomic swap makes each writer compare with the very value it replaced, even when two
    // threads store at once.
    return value.exchange(stored) != stored;
}

void CDXParamAdapter::SetValue(double newValue)
{
    Change(newValue, true);
}

void CDXParamAdapter::SetValueSilently(double newValue)
{
    Change(newValue, false);
}

void CDXParamAdapter::Change(double newValue, bool record)
{
    if (std::isnan(newValue))
        return;
    const double stored = LimitToRange(newValue);
    // Storing comes before the host is told, since the media parameters call back into
    // SetFromControl, which can then recognize the value as already held.
    const bool changed = Exchange(stored);

    if (CMediaParams* media = mediaParams)
    {
        const DWORD index = mediaIndex;
        const MP_DATA control = static_cast<MP_DATA>(ParamToControl(stored));
        if (record)
            media->ParamsChanged(&index, 1, &control);
        else
            media->SetParam(index, control);
    }
    if (changed)
        NotifyValueChanged();
}

void CDXParamAdapter::SetFromControl(float control)
{
    if (std::isnan(control))
        return;

    // The host holds single precision: a value that the plug-in reported comes back rounded, and must still count as
    // the same one.
    const float limited = static_cast<float>(LimitControl(control));
    // Returning here also keeps the stored double, which may be finer than the host's float.
    if (static_cast<float>(ParamToControl(value)) == limited)
        return;

    if (Exchange(ControlToParam(limited)))
        NotifyValueChanged();
}

void CDXParamAdapter::BeginCapture()
{
    // A repeated begin is ignored, so the host gets one begin for each end.
    if (IsCaptured())
        return;

    if (CMediaParams* media = mediaParams)
    {
        const DWORD index = mediaIndex;
        const MP_DATA control = static_cast<MP_DATA>(ParamToControl(value));
        // The gesture is opened before its starting value is sent, so that the value belongs to
        // it.
        media->ParamsBeginCapture(&index, 1);
        media->ParamsChanged(&index, 1, &control);
    }
    SetCaptured(true);
}

void CDXParamAdapter::EndCapture()
{
    if (!IsCaptured())
        return;

    if (CMediaParams* media = mediaParams)
    {
        const DWORD index = mediaIndex;
        media->ParamsEndCapture(&index, 1);
    }
    SetCaptured(false);
}

} // namespace NuvrelExt::DXPlugin
