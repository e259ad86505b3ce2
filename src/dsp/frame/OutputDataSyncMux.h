#pragma once

#include "dsp/frame/Filter.h"

#include <array>

namespace Nuvrel::Audio::DSP
{
/// Paces two filters as one: a refresh is due when either says so. A filter without a counter takes no part.
class COutputDataSyncMux final : public IOutputDataSync
{
public:
    /// Both filters must outlive this object.
    COutputDataSyncMux(IFilter& first, IFilter& second) : filters{&first, &second} {}

    /// Whether either filter has a counter. If not, no refresh is ever due.
    bool HasCounter() const;

    bool IsDue() const override;
    void ResetCount() override;
    void SetRefreshRate(double rate) override;

    /// The higher of the two rates, and at least 0.
    double GetRefreshRate() const override;

private:
    template <class Action>
    void ForEachCounter(Action action) const;

    std::array<IFilter*, 2> filters;
};
} // namespace Nuvrel::Audio::DSP
