#pragma once

#include "dsp/properties/ChangeFlags.h"
#include "dsp/properties/ParamsValues.h"
#include "dsp/properties/PropertyKind.h"
#include "dsp/properties/PropertyValues.h"

#include <tuple>

namespace Nuvrel::Audio::DSP
{
class IFilter;

/// A value for every input of a filter, each with a flag that tells whether it has changed.
class IConstFilterProperties
{
public:
    virtual ~IConstFilterProperties() = default;

    virtual const IConstParamsValues& GetParamsValues() const = 0;
    virtual const TIConstPropertyValues<DataModel::StringValue>& GetStringsValues() const = 0;
    virtual const TIConstPropertyValues<DataModel::CurveValue>& GetCurvesValues() const = 0;
    virtual const TIConstPropertyValues<DataModel::SurfaceValue>& GetSurfacesValues() const = 0;
    virtual const TIConstPropertyValues<DataModel::CustomPropertyValue>& GetCustomPropertiesValues() const = 0;

    /// As many flags as the kind has values.
    virtual const IConstChangeFlags& GetChanges(EPropertyKind kind) const = 0;
};

/// Properties that can be written. Setting a value does not set its flag.
class IFilterProperties : public virtual IConstFilterProperties
{
public:
    using IConstFilterProperties::GetChanges;
    using IConstFilterProperties::GetCurvesValues;
    using IConstFilterProperties::GetCustomPropertiesValues;
    using IConstFilterProperties::GetParamsValues;
    using IConstFilterProperties::GetStringsValues;
    using IConstFilterProperties::GetSurfacesValues;

    virtual IParamsValues& GetParamsValues() = 0;
    virtual TIPropertyValues<DataModel::StringValue>& GetStringsValues() = 0;
    virtual TIPropertyValues<DataModel::CurveValue>& GetCurvesValues() = 0;
    virtual TIPropertyValues<DataModel::SurfaceValue>& GetSurfacesValues() = 0;
    virtual TIPropertyValues<DataModel::CustomPropertyValue>& GetCustomPropertiesValues() = 0;
    virtual IChangeFlags& GetChanges(EPropertyKind kind) = 0;
};

bool HasPropertyChanges(const IConstFilterProperties& properties, EPropertyKind kind);
bool HasAnyPropertyChanges(const IConstFilterProperties& properties);

/// Properties that hold their values, initially none. They take no lock.
///
/// Apart from `SetDefaults`, only a count beyond all earlier ones allocates.
class CFilterProperties final : public virtual IFilterProperties
{
public:
    using CParams = TPropertyValues<DataModel::ParamValue>;
    using CStrings = TPropertyValues<DataModel::StringValue>;
    using CCurves = TPropertyValues<DataModel::CurveValue>;
    using CSurfaces = TPropertyValues<DataModel::SurfaceValue>;
    using CCustomProperties = TPropertyValues<DataModel::CustomPropertyValue>;

    const CParams& GetParamsValues() const override { return std::get<CParams>(values); }
    const CStrings& GetStringsValues() const override { return std::get<CStrings>(values); }
    const CCurves& GetCurvesValues() const override { return std::get<CCurves>(values); }
    const CSurfaces& GetSurfacesValues() const override { return std::get<CSurfaces>(values); }
    const CCustomProperties& GetCustomPropertiesValues() const override { return std::get<CCustomProperties>(values); }
    const IConstChangeFlags& GetChanges(EPropertyKind kind) const override { return changes[kind]; }

    CParams& GetParamsValues() override { return std::get<CParams>(values); }
    CStrings& GetStringsValues() override { return std::get<CStrings>(values); }
    CCurves& GetCurvesValues() override { return std::get<CCurves>(values); }
    CSurfaces& GetSurfacesValues() override { return std::get<CSurfaces>(values); }
    CCustomProperties& GetCustomPropertiesValues() override { return std::get<CCustomProperties>(values); }
    IChangeFlags& GetChanges(EPropertyKind kind) override { return changes[kind]; }

    /// Resizes the values and the flags of one kind, keeping the leading ones.
    void SetCount(EPropertyKind kind, int count);

    /// Makes room for every input of `filter`.
    void SetCounts(const IFilter& filter);

    /// Takes the default of every input of `filter`, and marks them all as changed.
    void SetDefaults(const IFilter& filter);

    /// Takes the counts, the values and the flags of `source`. Its items are shared, not copied.
    void CopyFrom(const IConstFilterProperties& source);

    void ClearChanges();

    /// Lets go of every shared item, leaving null. The parameters and the flags stay.
    void ReleaseValues();

private:
    TKindTuple<TPropertyValues> values;
    TPerKind<CChangeFlags> changes;
};
} // namespace Nuvrel::Audio::DSP
