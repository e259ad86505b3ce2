#pragma once

#include "dsp/frame/FilterBypassManager.h"

#include <optional>
#include <vector>

namespace Nuvrel::Audio::DSP
{

/// As the index of an aggregate's parameter: none.
inline constexpr int NoParam = -1;

/// Where one parameter of a sub-filter gets its value.
struct CFilterParamMapper
{
    int mergedIndex = NoParam;
    double fixedValue = 0; ///< Used while no merged parameter drives it.
};

/// One sub-filter of an aggregate, with all that turns the aggregate's inputs into its own.
///
/// An input that the aggregate does not expose keeps a fixed value, which is flagged as changed exactly once.
class CFilterItem
{
public:
    explicit CFilterItem(Core::TOwnership<IFilter> subFilter);

    /// A copy owns a clone of the sub-filter.
    CFilterItem(const CFilterItem& other);

    /// Without `noexcept` a growing vector would copy its items, and so replace the sub-filters.
    CFilterItem(CFilterItem&&) noexcept = default;

    IFilter& GetFilter() const { return *filter; }
    ChannelCounts GetChannelCounts() const { return CountChannels(filter->GetProcessInfo()); }

    void MapParam(int index, int mergedIndex) { mappers[index].mergedIndex = mergedIndex; }

    /// Ignores an index that the sub-filter does not have.
    void SetFixedValue(int index, double value);

    /// The sub-filter runs while that merged parameter is at least 0.5. Only the first call counts.
    void UseParamAsBypass(int mergedIndex);
    bool HasBypass() const { return bypass.has_value(); }
    void SetBypassFadeTime(double milliseconds);

    void Initialize(double sampleRate, const FilterSetup& setup, double fadeMilliseconds);
    void Reset();

    /// Writes the item's share of the merged inputs into the target, and moves the bypass switch accordingly.
    void FillProperties(const IConstFilterProperties& merged, CFilterProperties& target);
    void FillVariations(const IConstFilterPropertiesVariations& merged, CFilterPropertiesVariations& target);

    /// Through the bypass switch, if there is one.
    void ProcessItem(const FilterBlock& block);
    bool ProcessItemSilence(const FilterBlock& block);

private:
    Core::TOwnership<IFilter> filter;
    std::vector<CFilterParamMapper> mappers;
    CFilterProperties defaults;
    bool defaultsPending = true;

    int bypassParam = NoParam;
    std::optional<CFilterBypassManager> bypass;
};

} // namespace Nuvrel::Audio::DSP
