#pragma once

#include "dsp/properties/FilterProperties.h"
#include "dsp/properties/VariationList.h"

#include <array>

namespace Nuvrel::Audio::DSP
{
/// How many variation vectors the drivers fill for a block: a slope and a curvature.
inline constexpr int DefaultVariationOrders = 2;

/// What happens to the inputs of a filter during one block.
class IConstFilterPropertiesVariations
{
public:
    virtual ~IConstFilterPropertiesVariations() = default;

    /// The values at the first sample.
    virtual const IConstFilterProperties& GetStartProperties() const = 0;

    /// The values after the last sample. Their flags tell which ones differ from the start.
    virtual const IConstFilterProperties& GetEndProperties() const = 0;

    /// The way from the one to the other.
    virtual const IConstVariationList& GetVariations(EPropertyKind kind) const = 0;
};

/// The variations as the driver of a filter keeps them from block to block.
///
/// For each block the driver writes and flags the new values in the end properties, computes the ramps, has the
/// filter process, and calls `Advance`. After `Prepare` none of that allocates. There is no lock.
class CFilterPropertiesVariations final : public virtual IConstFilterPropertiesVariations
{
public:
    /// Makes room for the inputs of `filter` and for `orders` variation vectors of each kind, and leaves no vector.
    void Prepare(const IFilter& filter, int orders = DefaultVariationOrders);

    /// `Prepare`, with the defaults of the filter at both ends. Only those at the start are marked as changed.
    void PrepareDefaults(const IFilter& filter, int orders = DefaultVariationOrders);

    /// Gives each kind with a change one vector, which takes the changed values to their ends in `sampleCount` samples.
    void ComputeLinearVariations(int sampleCount);

    /// Makes the end of this block the start of the next, with no flag set and no variation vector.
    ///
    /// The two sets of properties swap roles: ask for them anew. They agree on every value that was flagged.
    void Advance();

    void CopyFrom(const IConstFilterPropertiesVariations& source);

    /// Lets go of the shared items at both ends.
    void ReleaseValues();

    const CFilterProperties& GetStartProperties() const override { return ends[startIndex]; }
    const CFilterProperties& GetEndProperties() const override { return ends[1 - startIndex]; }
    const CVariationList& GetVariations(EPropertyKind kind) const override { return variations[kind]; }

    // The driver's access.
    CFilterProperties& GetStartProperties() { return ends[startIndex]; }
    CFilterProperties& GetEndProperties() { return ends[1 - startIndex]; }
    CVariationList& GetVariations(EPropertyKind kind) { return variations[kind]; }

private:
    /// How far an input that has changed has to go: the difference for a parameter, and 1 for anything else.
    double GetDistance(EPropertyKind kind, int index) const;

    std::array<CFilterProperties, 2> ends;
    int startIndex = 0;
    TPerKind<CVariationList> variations;
};
} // namespace Nuvrel::Audio::DSP
