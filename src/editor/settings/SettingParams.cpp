/*
 * Turns the fields of a controller setting into parameters that generic controls can edit. The
 * `Describe` functions give type, lowest value, highest value and default, and `WrapSetting` joins
 * each description to a getter and setter of the setting. The result is keyed by field, so a table
 * can pick the parameter for each of its columns.
 */
#include "editor/settings/SettingParams.h"

namespace Nuvrel::Audio::Plugin
{
using DataModel::Objects::CParamInfo;
using DataModel::Objects::EParamType;
using DataModel::Objects::IConstParamInfo;

namespace
{

CParamInfo DescribeController()
{
    constexpr int defaultController = 65;
    return {EParamType::Integer, 0, LastMIDIController, defaultController};
}

/// One end of the range that the controller sweeps, which reads like the parameter itself.
CParamInfo DescribeRangeEnd(const IConstParamInfo& paramInfo, const char* prefix, double defaultValue)
{
    // Everything but the name and the default is copied from the parameter. For a "Gain" from -60
    // to 60 this gives "Min Gain" with the default -60 and "Max Gain" with the default 60, both
    // over the full range.
    Core::CCharString name(prefix);
    name += paramInfo.GetName();

    CParamInfo info(paramInfo);
    info.SetName(name.GetCString());
    info.SetDefault(defaultValue);
    return info;
}

} // namespace

CParamInfo DescribeSwitch()
{
    return {EParamType::Boolean, 0, 1, 0};
}

CParamInfo DescribeResponseCurve()
{
    constexpr int linear = static_cast<int>(DataModel::Objects::EParamValueCurve::Linear);
    // The value is the curve's enumerator as a number, counted from 0; with four curves the
    // highest would be 3.
    return {EParamType::Integer, 0, DataModel::Objects::responseCurveCount - 1, linear};
}

CParamInfo DescribeChannel(bool isOutput)
{
    // The lowest value is also the default, so an input starts on any channel and an output on the
    // first one.
    const double lowest = isOutput ? FirstMIDIChannel : AnyMIDIChannel;
    return {EParamType::Integer, lowest, LastMIDIChannel, lowest};
}

COwnedSettingParams WrapSetting(IMIDICCSetting& setting, Core::IEventProvider& changed, Core::IEnable& learner,
                                const IConstParamInfo& paramInfo, bool isOutput)
{
    using enum ESettingField;
    using Setting = IMIDICCSetting;

    COwnedSettingParams params;
    const auto wrap = [&](ESettingField field, const CParamInfo& info, auto getter, auto setter) {
        params[field] = DataModel::CParamWrapper::Create(setting, info, getter, setter, changed);
    };

    // An input gets no entry at all for this field, so its map has seven parameters and that of an
    // output eight. Look the key up before using it.
    if (isOutput)
    {
        wrap(AutomationEnabled, DescribeSwitch(), &Setting::IsAutomationEnabled, &Setting::SetAutomationEnabled);
    }
    wrap(MIDIEnabled, DescribeSwitch(), &Setting::IsMIDIEnabled, &Setting::SetMIDIEnabled);
    wrap(Channel, DescribeChannel(isOutput), &Setting::GetChannel, &Setting::SetChannel);
    wrap(Number, DescribeController(), &Setting::GetNumber, &Setting::SetNumber);
    wrap(Curve, DescribeResponseCurve(), &Setting::GetCurve, &Setting::SetCurve);
    wrap(Min, DescribeRangeEnd(paramInfo, "Min ", paramInfo.GetMin()), &Setting::GetMin, &Setting::SetMin);
    wrap(Max, DescribeRangeEnd(paramInfo, "Max ", paramInfo.GetMax()), &Setting::GetMax, &Setting::SetMax);
    // Learning is a state of the learner, not of the setting, so this one is wrapped without
    // `changed`.
    params[Learn] = DataModel::CreateEnableParamWrapper(learner, DescribeSwitch());
    return params;
}

} // namespace Nuvrel::Audio::Plugin
