#pragma once

#include "dsp/frame/LegacyPresets.h"
#include "foundation/containers/DynamicCollection.h"
#include "plugin/presets/Preset.h"

namespace Nuvrel::Audio::Plugin
{

class CBasePresetsManager;
class CPluginInputs;

/// Offers one of the presets that are built into a filter like any other preset.
///
/// Applying it switches "Bypass" off, then sets or randomises the parameters, each as a gesture. Parameters for which
/// it has no value stay as they are, and so does the rest of the state.
class CAudioPluginLegacyPreset final : public IPreset
{
public:
    /// Has no name, and does nothing.
    CAudioPluginLegacyPreset() = default;

    /// All three objects must outlive the preset.
    CAudioPluginLegacyPreset(CBasePresetsManager& instance, const CPluginInputs& instanceInputs,
                             const DSP::ILegacyPresets& filterPresets, int presetIndex)
        : owner(&instance), inputs(&instanceInputs), presets(&filterPresets), index(presetIndex)
    {
    }

    const char* GetName() const override;
    bool Apply() override;

private:
    const DSP::ILegacyPreset* Find() const;

    CBasePresetsManager* owner = nullptr;
    const CPluginInputs* inputs = nullptr;
    const DSP::ILegacyPresets* presets = nullptr;
    int index = 0;
};

/// The presets that are built into a filter, as the factory presets of its plug-in.
class CAudioPluginLegacyPresets final : public CoreUtilities::TDynamicCollection<CAudioPluginLegacyPreset, IPreset>
{
public:
    /// All three objects must outlive the list.
    CAudioPluginLegacyPresets(CBasePresetsManager& owner, const CPluginInputs& inputs,
                              const DSP::ILegacyPresets& presets);
};

} // namespace Nuvrel::Audio::Plugin
