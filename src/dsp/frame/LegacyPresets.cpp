/*
 * Copies presets from a constant table or from another list into objects that own their data. The
 * other preset constructors hand over to the first one, which copies the texts and values, so the
 * sources may go afterwards.
 */
#include "dsp/frame/LegacyPresets.h"

#include <algorithm>

namespace Nuvrel::Audio::DSP
{
namespace
{
std::optional<Core::CCharString> CopyOf(const char* text)
{
    // Keeps null apart from an empty text, so that the getters can return null again.
    return text ? std::optional<Core::CCharString>(text) : std::nullopt;
}
} // namespace

CLegacyPreset::CLegacyPreset(ELegacyPresetKind kind, const IConstParamsValues& values, const char* name,
                             const char* text)
    : kind(kind), name(CopyOf(name)), text(CopyOf(text)), values(values)
{
}

// The temporary values live until the constructor that is handed the work has copied them.
CLegacyPreset::CLegacyPreset(const LegacyPresetDefinition& definition)
    : CLegacyPreset(definition.kind,
                    CParamsValues(static_cast<int>(definition.values.size()), definition.values.data()),
                    definition.name, definition.text)
{
}

CLegacyPreset::CLegacyPreset(const ILegacyPreset& source)
    : CLegacyPreset(source.GetKind(), source.GetValues(), source.GetName(), source.GetText())
{
}

void CLegacyPreset::SetName(const char* newName)
{
    // The copy is made before the old name goes, so `newName` may come from `GetName`.
    name = CopyOf(newName);
}

void CLegacyPreset::SetText(const char* newText)
{
    text = CopyOf(newText);
}

CLegacyPresets::CLegacyPresets(int count, const LegacyPresetDefinition* definitions)
{
    for (int index = 0; definitions && index < count; ++index)
    {
        presets.emplace_back(definitions[index]);
    }
}

CLegacyPresets::CLegacyPresets(const ILegacyPresets& source)
{
    for (int index = 0; index < source.GetCount(); ++index)
    {
        presets.emplace_back(source.GetPreset(index));
    }
}

int CLegacyPresets::GetValuePresetCount() const
{
    return static_cast<int>(std::ranges::count(presets, ELegacyPresetKind::Values, &CLegacyPreset::GetKind));
}
} // namespace Nuvrel::Audio::DSP
