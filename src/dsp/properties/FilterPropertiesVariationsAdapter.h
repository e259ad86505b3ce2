#pragma once

#include "dsp/properties/FilterPropertiesAdapter.h"
#include "dsp/properties/FilterPropertiesVariations.h"
#include "foundation/containers/DynamicCollection.h"

namespace Nuvrel::Audio::DSP
{
/// Shows an inner filter its share of the variations of a block.
///
/// It copies nothing, and allocates only for more than `DefaultVariationOrders` vectors. Give it its source and its
/// ranges anew for every block.
class CFilterPropertiesVariationsAdapter final : public virtual IConstFilterPropertiesVariations
{
public:
    /// Shows nothing until it is given a source.
    CFilterPropertiesVariationsAdapter();
    explicit CFilterPropertiesVariationsAdapter(const IConstFilterPropertiesVariations& variations);

    /// Shows the whole of `variations`, which must outlive their use.
    void SetSource(const IConstFilterPropertiesVariations& variations);

    /// Like `CFilterPropertiesAdapter::SetRange`. Trailing vectors in which nothing within the range moves are left
    /// out, so that a filter sees no ramp merely because its neighbour has one.
    void SetRange(EPropertyKind kind, int first, int count);

    /// Shows the share of number `index` in a row of filters that all have the inputs of `filter`.
    void SetSubFilterWindow(const IFilter& filter, int index);

    const IConstFilterProperties& GetStartProperties() const override { return start; }
    const IConstFilterProperties& GetEndProperties() const override { return end; }
    const IConstVariationList& GetVariations(EPropertyKind kind) const override { return windows[kind]; }

private:
    using CWindowList =
        CoreUtilities::TDynamicCollection<Containers::TConstValueVectorAdapter<double>, IConstParamsValues>;

    const IConstFilterPropertiesVariations* source = nullptr;
    CFilterPropertiesAdapter start;
    CFilterPropertiesAdapter end;
    TPerKind<CWindowList> windows;
};
} // namespace Nuvrel::Audio::DSP
