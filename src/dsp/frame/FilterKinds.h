#pragma once

#include "dsp/frame/Filter.h"

#include <concepts>

/// \file
/// A filter and its properties have one operation for each kind of value. The functions here pick the right one by
/// the value type of the kind, so that code which treats all kinds alike is one template: see `ForEachKind`.

namespace Nuvrel::Audio::DSP
{
/// Which operations serve the kind `T`.
template <class T>
struct TFilterKind;

template <>
struct TFilterKind<DataModel::ParamValue>
{
    static constexpr auto kind = EPropertyKind::Params;
    static constexpr auto inputsInfo = &IFilter::GetInputParamsInfo;
    static constexpr auto outputsInfo = &IFilter::GetOutputParamsInfo;
    static constexpr auto outputValues = &IFilter::GetOutputParamsValues;
    static auto& GetValues(auto& properties) { return properties.GetParamsValues(); }
};

template <>
struct TFilterKind<DataModel::StringValue>
{
    static constexpr auto kind = EPropertyKind::Strings;
    static constexpr auto inputsInfo = &IFilter::GetInputStringsInfo;
    static constexpr auto outputsInfo = &IFilter::GetOutputStringsInfo;
    static constexpr auto outputValues = &IFilter::GetOutputStringsValues;
    static constexpr auto outputChanges = &IFilter::GetOutputStringsChanges;
    static auto& GetValues(auto& properties) { return properties.GetStringsValues(); }
};

template <>
struct TFilterKind<DataModel::CurveValue>
{
    static constexpr auto kind = EPropertyKind::Curves;
    static constexpr auto inputsInfo = &IFilter::GetInputCurvesInfo;
    static constexpr auto outputsInfo = &IFilter::GetOutputCurvesInfo;
    static constexpr auto outputValues = &IFilter::GetOutputCurvesValues;
    static constexpr auto outputChanges = &IFilter::GetOutputCurvesChanges;
    static auto& GetValues(auto& properties) { return properties.GetCurvesValues(); }
};

template <>
struct TFilterKind<DataModel::SurfaceValue>
{
    static constexpr auto kind = EPropertyKind::Surfaces;
    static constexpr auto inputsInfo = &IFilter::GetInputSurfacesInfo;
    static constexpr auto outputsInfo = &IFilter::GetOutputSurfacesInfo;
    static constexpr auto outputValues = &IFilter::GetOutputSurfacesValues;
    static constexpr auto outputChanges = &IFilter::GetOutputSurfacesChanges;
    static auto& GetValues(auto& properties) { return properties.GetSurfacesValues(); }
};

template <>
struct TFilterKind<DataModel::CustomPropertyValue>
{
    static constexpr auto kind = EPropertyKind::CustomProperties;
    static constexpr auto inputsInfo = &IFilter::GetInputCustomPropertiesInfo;
    static constexpr auto outputsInfo = &IFilter::GetOutputCustomPropertiesInfo;
    static constexpr auto outputValues = &IFilter::GetOutputCustomPropertiesValues;
    static constexpr auto outputChanges = &IFilter::GetOutputCustomPropertiesChanges;
    static auto& GetValues(auto& properties) { return properties.GetCustomPropertiesValues(); }
};

template <class T>
inline constexpr EPropertyKind KindOf = TFilterKind<T>::kind;

/// The values of one kind among any class of properties. They are writable if the properties are.
template <class T>
auto& GetValues(std::derived_from<IConstFilterProperties> auto& properties)
{
    return TFilterKind<T>::GetValues(properties);
}

template <class T>
const TIInfoList<T>& GetInputsInfo(const IFilter& filter)
{
    return (filter.*TFilterKind<T>::inputsInfo)();
}

template <class T>
const TIInfoList<T>& GetOutputsInfo(const IFilter& filter)
{
    return (filter.*TFilterKind<T>::outputsInfo)();
}

template <class T>
const TIOutputValues<T>& GetOutputValues(const IFilter& filter)
{
    return (filter.*TFilterKind<T>::outputValues)();
}

/// For every kind but parameters, which have no flags.
template <class T>
IChangeFlags& GetOutputChanges(IFilter& filter)
{
    return (filter.*TFilterKind<T>::outputChanges)();
}

/// How many inputs of a kind a filter has.
int CountInputs(const IFilter& filter, EPropertyKind kind);
} // namespace Nuvrel::Audio::DSP
