#include "plugin/exposure/MIDIExposure.h"

#include "SkinEngine/connections/ExposedOptions.h"
#include "datamodel/proxies/CaptureParamTimerProxy.h"
#include "datamodel/text/ParamValueToText.h"
#include "datamodel/wrappers/CaptureValueWrapper.h"
#include "plugin/internals/PluginGUIConnections.h"
#include "plugin/midi/MIDICCMessageTimerProxy.h"
#include "plugin/midi/MIDIController.h"

#include <algorithm>

namespace Nuvrel::Audio::Plugin
{
using namespace DataModel;
using namespace DataModel::Objects;
using AppEngine::UsageMask;
using Core::CCharString;

namespace
{

constexpr int defaultControllerNumber = 65;

void ExposeLastMessage(const CObjectExposer& exposer, const IConstMIDICCMessage& source)
{
    AppEngine::ISkinModel& model = exposer.GetModel();
    auto& message =
        model.AddOwnedObject(std::make_unique<CConstMIDICCMessageTimerProxy>(source, model.GetTimerProvider()));

    const CCharString name("midi.last_message");
    auto record = std::make_unique<Runtime::CDynamicObject>();
    Runtime::AttachRefreshTime(*record, message);
    model.GetObjects().Add(name.GetCString(), std::move(record));

    const auto exposeNumber = [&](const char* suffix, const CParamInfo& info, auto getter) {
        const CCharString numberName = name + suffix;
        if (const UsageMask usage = exposer.GetUsage(numberName))
        {
            model.AddConstParam(numberName.GetCString(),
                                CConstParamWrapper::Create(message, info, getter, message.GetChangedEvents()), usage);
        }
    };
    exposeNumber(".channel", {EParamType::Integer, FirstMIDIChannel, LastMIDIChannel, FirstMIDIChannel, "Channel"},
                 &IConstMIDICCMessage::GetChannel);
    exposeNumber(".cc", {EParamType::Integer, 0, LastMIDIController, 0, "CC"}, &IConstMIDICCMessage::GetNumber);
}

CParamInfo DescribeNumber(int maximum, int defaultValue)
{
    CParamInfo info = AppEngine::DescribeInteger(0, maximum, defaultValue);
    info.SetValueToText(std::make_unique<CParamValueToText>("%.0f"));
    return info;
}

void ExposeSetting(const CObjectExposer& exposer, const CCharString& name, IMIDICCSetting& setting,
                   const IConstParamInfo& driven, CObjectExposer::Listeners listeners)
{
    const auto exposeField = [&](const char* suffix, const char* label, const IConstParamInfo& description, auto getter,
                                 auto setter) {
        const CCharString fieldName = name + suffix;
        const UsageMask usage = exposer.GetUsage(fieldName);
        if (usage == AppEngine::Usage::None)
        {
            return;
        }
        CParamInfo info(description);
        info.SetName((CCharString(driven.GetName()) + label).GetCString());
        ICaptureParam& field = exposer.GetModel().AddOwnedObject(
            CMTParamWrapper::Create(setting, info, getter, setter, setting.GetChangedEvents()));
        exposer.Attach(exposer.AddProxy<CCaptureParamTimerProxy>(fieldName, usage, field), listeners);
    };

    exposeField(".channel", " Channel", DescribeNumber(LastMIDIChannel, AnyMIDIChannel), &IMIDICCSetting::GetChannel,
                &IMIDICCSetting::SetChannel);
    exposeField(".cc", " CC", DescribeNumber(LastMIDIController, defaultControllerNumber), &IMIDICCSetting::GetNumber,
                &IMIDICCSetting::SetNumber);
    exposeField(".min", " min", driven, &IMIDICCSetting::GetMin, &IMIDICCSetting::SetMin);
    exposeField(".max", " max", driven, &IMIDICCSetting::GetMax, &IMIDICCSetting::SetMax);
    exposeField(".enabled", " Enabled", AppEngine::DescribeFlag("Off;On", false), &IMIDICCSetting::IsMIDIEnabled,
                &IMIDICCSetting::SetMIDIEnabled);
}

/// A setting is described by its parameter, and is left out without one.
template <class Params>
void ExposeSettings(const CObjectExposer& exposer, const char* prefix, IMIDICCSettings& settings, const Params* params,
                    CObjectExposer::Listeners listeners)
{
    const int count = params ? std::min(settings.GetCount(), params->GetCount()) : 0;
    for (int index = 0; index < count; ++index)
    {
        ExposeSetting(exposer, CCharString::Formatted("%s%d", prefix, index), *settings.GetItem(index),
                      params->GetItem(index)->GetInfo(), listeners);
    }
}

} // namespace

void ExposeMIDIObjects(const CObjectExposer& exposer, const IPluginGUIConnections& connections,
                       const ExposureListeners& listeners)
{
    IMIDIController* const controller = connections.GetMIDIController();
    if (!controller)
    {
        return;
    }
    ExposeLastMessage(exposer, controller->GetLastMessage());
    ExposeSettings(exposer, "midi.input", controller->GetInputSettings(), connections.GetInputParams(),
                   {listeners.changed, listeners.trackedChanged, listeners.midiInputChanged});
    ExposeSettings(exposer, "midi.output", controller->GetOutputSettings(), connections.GetOutputParams(),
                   {listeners.changed, listeners.trackedChanged, listeners.midiOutputChanged});
}

} // namespace Nuvrel::Audio::Plugin
