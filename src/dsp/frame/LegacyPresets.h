#pragma once

#include "dsp/properties/ParamsValues.h"
#include "foundation/text/CharString.h"

#include <optional>
#include <span>
#include <vector>

namespace Nuvrel::Audio::DSP
{
/// What loading a legacy preset does.
enum class ELegacyPresetKind
{
    Values = 0, ///< Sets every parameter to its value in the preset.
    Random = 1  ///< Gives a random value to every parameter whose value in the preset is not 0.
};

/// A preset that is built into a filter as plain parameter values, as products had them before preset files.
class ILegacyPreset
{
public:
    virtual ~ILegacyPreset() = default;

    virtual ELegacyPresetKind GetKind() const = 0;

    /// Both texts may be null. The second is carried along, and shown nowhere.
    virtual const char* GetName() const = 0;
    virtual const char* GetText() const = 0;

    /// One for each input parameter of the filter.
    virtual const IConstParamsValues& GetValues() const = 0;
};

/// The presets that are built into a filter.
class ILegacyPresets : public virtual Containers::IConstCount
{
public:
    /// How many are of the kind `Values`.
    virtual int GetValuePresetCount() const = 0;

    /// The index is not checked.
    virtual const ILegacyPreset& GetPreset(int index) const = 0;
};

/// A row in a filter's constant table of presets.
struct LegacyPresetDefinition
{
    ELegacyPresetKind kind;
    const char* name;
    const char* text;
    std::span<const double> values;
};

/// A preset with its own copies of the texts and the values. A null text stays null.
class CLegacyPreset final : public ILegacyPreset
{
public:
    CLegacyPreset(ELegacyPresetKind kind, const IConstParamsValues& values, const char* name, const char* text);
    explicit CLegacyPreset(const LegacyPresetDefinition& definition);
    explicit CLegacyPreset(const ILegacyPreset& source);

    ELegacyPresetKind GetKind() const override { return kind; }
    const char* GetName() const override { return name ? name->GetCString() : nullptr; }
    const char* GetText() const override { return text ? text->GetCString() : nullptr; }
    const IConstParamsValues& GetValues() const override { return values; }

    void SetKind(ELegacyPresetKind newKind) { kind = newKind; }
    void SetName(const char* newName);
    void SetText(const char* newText);

private:
    ELegacyPresetKind kind;
    std::optional<Core::CCharString> name;
    std::optional<Core::CCharString> text;
    CParamsValues values;
};

/// A list that owns its presets.
class CLegacyPresets final : public ILegacyPresets
{
public:
    CLegacyPresets() = default;

    /// Without definitions the list is empty, whatever the count.
    CLegacyPresets(int count, const LegacyPresetDefinition* definitions);
    explicit CLegacyPresets(const ILegacyPresets& source);

    int GetCount() const override { return static_cast<int>(presets.size()); }
    int GetValuePresetCount() const override;
    const ILegacyPreset& GetPreset(int index) const override { return presets[index]; }

private:
    std::vector<CLegacyPreset> presets;
};
} // namespace Nuvrel::Audio::DSP
