#pragma once

#include "datamodel/wrappers/CaptureValueWrapper.h"
#include "foundation/values/Value.h"
#include "plugin/midi/MIDICCSetting.h"

#include <map>
#include <memory>

/// \file
/// Presents settings as parameters, for the controls that edit them.

namespace Nuvrel::Audio::Plugin
{

/// What the user can change about the controller of a parameter.
enum class ESettingField
{
    AutomationEnabled, ///< For an output only.
    MIDIEnabled,
    Channel,
    Number,
    Learn,
    Curve,
    Min,
    Max
};

/// The parameters that one row of controls edits.
using CSettingParams = std::map<ESettingField, DataModel::Objects::ICaptureParam*>;
using COwnedSettingParams = std::map<ESettingField, std::unique_ptr<DataModel::Objects::ICaptureParam>>;

DataModel::Objects::CParamInfo DescribeSwitch();
DataModel::Objects::CParamInfo DescribeResponseCurve();

/// An input may listen to any channel, but an output must send on one.
DataModel::Objects::CParamInfo DescribeChannel(bool isOutput);

/// The value must outlive the parameter.
template <class T>
std::unique_ptr<DataModel::Objects::ICaptureParam> WrapValue(Core::TIValue<T>& value,
                                                             const DataModel::Objects::IConstParamInfo& info)
{
    return DataModel::CParamWrapper::Create(value, info, &Core::TIValue<T>::GetValue, &Core::TIValue<T>::SetValue,
                                            value.GetValueChangedEventProvider());
}

/// A parameter for each field of a setting, where `Learn` switches the learner. Both must outlive the parameters.
///
/// `paramInfo` describes what the setting controls, and `changed` tells the GUI thread of the setting's changes.
COwnedSettingParams WrapSetting(IMIDICCSetting& setting, Core::IEventProvider& changed, Core::IEnable& learner,
                                const DataModel::Objects::IConstParamInfo& paramInfo, bool isOutput);

} // namespace Nuvrel::Audio::Plugin
