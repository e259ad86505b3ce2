#pragma once

#include "dsp/properties/PropertyValues.h"
#include "foundation/containers/VectorMux.h"

namespace Nuvrel::Audio::DSP
{
/// One number for each parameter of a filter, in the order of their descriptors.
using IConstParamsValues = Containers::IConstValueVector<double>;
using IParamsValues = Containers::IValueVector<double>;

/// Shows the values of two filters as one list.
using CConstParamsValuesMux = Containers::TConstValueVectorMux<double>;

/// Parameter values of a count that can change. Indexes are not checked.
class CDynamicParamsValues final : public TPropertyValues<double>
{
public:
    CDynamicParamsValues() = default;

    /// Copies of the first `count` values of `source`, or zeros without a source.
    explicit CDynamicParamsValues(int count, const double* source = nullptr);
};

/// Parameter values of a fixed count. Outside of it, reading gives 0 and writing does nothing.
class CParamsValues final : public virtual IParamsValues
{
public:
    /// Copies of the first `count` values of `source`, or zeros without a source.
    explicit CParamsValues(int count = 0, const double* source = nullptr) : values(count, source) {}
    explicit CParamsValues(const IConstParamsValues& source) { values.Assign(source); }

    int GetCount() const override { return values.GetCount(); }
    double GetValue(int index) const override;
    void SetValue(int index, double value) override;

    /// False for a list of another count.
    bool IsEqual(const IConstParamsValues& other) const;

    /// Does nothing with a list of another count.
    void CopyFrom(const IConstParamsValues& source);

    /// Turns each value into the step that leads from `start` to it in `steps` steps, or into 0 for no steps.
    /// Does nothing with a list of another count.
    void MakeStepsFrom(const IConstParamsValues& start, int steps);

private:
    bool Contains(int index) const { return index >= 0 && index < GetCount(); }

    CDynamicParamsValues values;
};
} // namespace Nuvrel::Audio::DSP
