/*
 * Turns a filter's built-in presets into presets of the plug-in. Each keeps a number and looks its
 * data up on every call. Applying one first makes it current in the manager, then writes its
 * values, or random ones, to the inputs from `FirstFilterParamIndex` on.
 */
#include "plugin/presets/AudioPluginLegacyPresets.h"

#include "plugin/internals/PluginInputs.h"
#include "plugin/presets/BasePresetsManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace Nuvrel::Audio::Plugin
{
namespace
{

constexpr int highestDraw = 32767;

/// Draws from a generator of its own: that of the C library belongs to the host.
class CParamDice
{
public:
    /// Both ends of the range can come up.
    double Roll(const DataModel::Objects::IConstParamInfo& info)
    {
        // The quotient runs from 0 to 1: for a range of -10 to 10, a draw of 0 gives -10 and one
        // of 32767 gives 10.
        return std::lerp(info.GetMin(), info.GetMax(), static_cast<double>(draw(generator)) / highestDraw);
    }

private:
    std::mt19937_64 generator{static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    std::uniform_int_distribution<int> draw{0, highestDraw};
};

void SetParams(IInputParams& params, const DSP::ILegacyPreset& preset)
{
    params.GetItem(BypassParamIndex)->SetValue(0);

    CParamDice dice;
    const DSP::IConstParamsValues& values = preset.GetValues();
    // The shorter side decides: 12 values for 8 filter parameters set 8, while 5 values leave the
    // last 3 untouched.
    const int count = std::min(values.GetCount(), params.GetCount() - FirstFilterParamIndex);
    for (int index = 0; index < count; ++index)
    {
        DataModel::Objects::ICaptureParam& param = *params.GetItem(FirstFilterParamIndex + index);
        if (preset.GetKind() == DSP::ELegacyPresetKind::Values)
        {
            SetAsGesture(param, values.GetValue(index));
        }
        else if (preset.GetKind() == DSP::ELegacyPresetKind::Random && values.GetValue(index) != 0)
        {
            // For this kind a value is a flag: 0, 1, 0 rolls the second parameter alone.
            SetAsGesture(param, dice.Roll(param.GetInfo()));
        }
    }
}

} // namespace

const char* CAudioPluginLegacyPreset::GetName() const
{
    const DSP::ILegacyPreset* const preset = Find();
    return preset && preset->GetName() ? preset->GetName() : "";
}

bool CAudioPluginLegacyPreset::Apply()
{
    const DSP::ILegacyPreset* const preset = Find();
    if (!preset)
    {
        return false;
    }
    owner->SetCurrentPreset(index);
    if (IInputParams* const params = inputs->GetParams())
    {
        SetParams(*params, *preset);
    }
    return true;
}

const DSP::ILegacyPreset* CAudioPluginLegacyPreset::Find() const
{
    return presets && index < presets->GetCount() ? &presets->GetPreset(index) : nullptr;
}

CAudioPluginLegacyPresets::CAudioPluginLegacyPresets(CBasePresetsManager& owner, const CPluginInputs& inputs,
                                                     const DSP::ILegacyPresets& presets)
    : TDynamicCollection(presets.GetCount())
{
    // The position also serves as the preset's number in the manager, which works because factory
    // presets are numbered first, from 0.
    for (int index = 0; index < GetCount(); ++index)
    {
        (*this)[index] = CAudioPluginLegacyPreset(owner, inputs, presets, index);
    }
}

} // namespace Nuvrel::Audio::Plugin
