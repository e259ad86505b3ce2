#pragma once

#include "dsp/aggregate/AggregateFilter.h"

namespace Nuvrel::Audio::DSP
{

/// An aggregate whose sub-filters run one after the other, each on what those before it have made of the signal.
///
/// A sub-filter without audio outputs only listens. Channels that a sub-filter has no output for pass it unchanged.
class CFilterChain : public CAggregateFilter
{
public:
    using CAggregateFilter::CAggregateFilter;

    std::unique_ptr<IFilter> Clone() const override { return std::make_unique<CFilterChain>(*this); }

    /// The sums over all sub-filters.
    int GetTailLength() const override;
    int GetLatency() const override;

    void Process(const FilterBlock& block) override;

    /// The silence ends at the first sub-filter whose outputs still ring; those after it process that signal.
    bool ProcessSilence(const FilterBlock& block) override;

private:
    int Sum(int (IFilter::*getLength)() const) const;
};

} // namespace Nuvrel::Audio::DSP
