#pragma once

#include "dsp/properties/FilterProperties.h"
#include "foundation/containers/VectorAdapter.h"

namespace Nuvrel::Audio::DSP
{
/// Shows an inner filter its share of the properties of an outer one: a window on the values and flags of each kind.
///
/// It copies and allocates nothing. The source is read live, and must outlive its use.
class CFilterPropertiesAdapter final : public virtual IConstFilterProperties
{
public:
    /// Shows no values of any kind until it is given a source.
    CFilterPropertiesAdapter() = default;
    explicit CFilterPropertiesAdapter(const IConstFilterProperties& properties) { SetSource(properties); }

    /// Shows the whole of `properties`.
    void SetSource(const IConstFilterProperties& properties);

    /// Shows `count` values of a kind from `first` on, or all with 0 and `Containers::sourceCount`. Needs a source.
    void SetRange(EPropertyKind kind, int first, int count);

    /// Shows the share of number `index` in a row of filters that all have the inputs of `filter`.
    void SetSubFilterWindow(const IFilter& filter, int index);

    const IConstParamsValues& GetParamsValues() const override;
    const TIConstPropertyValues<DataModel::StringValue>& GetStringsValues() const override;
    const TIConstPropertyValues<DataModel::CurveValue>& GetCurvesValues() const override;
    const TIConstPropertyValues<DataModel::SurfaceValue>& GetSurfacesValues() const override;
    const TIConstPropertyValues<DataModel::CustomPropertyValue>& GetCustomPropertiesValues() const override;
    const IConstChangeFlags& GetChanges(EPropertyKind kind) const override { return changes[kind]; }

private:
    template <class T>
    using TValuesWindow = Containers::TConstValueVectorAdapter<TPropertyValue<T>>;

    const IConstFilterProperties* source = nullptr;
    TKindTuple<TValuesWindow> values;
    TPerKind<Containers::TConstVectorAdapter<Core::IDirty>> changes;
};
} // namespace Nuvrel::Audio::DSP
