#pragma once

#include "dsp/properties/ParamsValues.h"

#include <vector>

namespace Nuvrel::Audio::DSP
{
/// How the inputs of one kind move during a block: a list of vectors, each with one number for every input.
///
/// For parameters, vector k holds the coefficients of t^(k + 1), with t the index of a sample in the block: first
/// the slopes, then the curvatures. For the other kinds there is one vector, of the rates at which new values take
/// over. A kind in which nothing moves has no vector.
using IConstVariationList = Containers::IConstVector<IConstParamsValues>;

/// How many vectors are left when the trailing ones are dropped that hold only zeros for `count` inputs from `first`
/// on. The inputs must exist.
int CountMovingOrders(const IConstVariationList& list, int first, int count);

/// A list of variation vectors, which are all of one length.
///
/// A vector that is dropped keeps its storage and its values, and comes back with them when the count grows again.
class CVariationList final : public virtual IConstVariationList, public virtual Containers::ICount
{
public:
    int GetCount() const override { return used; }
    void SetCount(int count) override;

    const IConstParamsValues* GetItem(int order) const override { return &vectors[order]; }
    IParamsValues& operator[](int order) { return vectors[order]; }

    /// The number of values in each vector, including those that are dropped or yet to come.
    int GetLength() const { return length; }
    void SetLength(int valueCount);

    /// Drops the trailing vectors that hold only zeros.
    void DropTrailingZeros() { SetCount(CountMovingOrders(*this, 0, length)); }

    /// Takes the count, the length and the values of `source`. An empty source leaves the length.
    void Assign(const IConstVariationList& source);

private:
    std::vector<CDynamicParamsValues> vectors;
    int used = 0;
    int length = 0;
};
} // namespace Nuvrel::Audio::DSP
