#pragma once

#include "datamodel/descriptors/ObjectKind.h"
#include "foundation/containers/DynamicCollection.h"

#include <algorithm>
#include <initializer_list>

namespace Nuvrel::Audio::DSP
{
/// A list of descriptors of the kind `T`, such as `TIInfoList<DataModel::CurveValue>`.
template <class T>
using TIInfoList = Containers::IConstVector<DataModel::TIConstInfo<T>>;

using IParamsInfo = TIInfoList<DataModel::ParamValue>;
using IStringsInfo = TIInfoList<DataModel::StringValue>;
using ICurvesInfo = TIInfoList<DataModel::CurveValue>;
using ISurfacesInfo = TIInfoList<DataModel::SurfaceValue>;
using ICustomPropertiesInfo = TIInfoList<DataModel::CustomPropertyValue>;

/// A list that owns descriptors of the kind `T`.
template <class T>
using TInfoList = CoreUtilities::TDynamicCollection<DataModel::TInfo<T>, DataModel::TIConstInfo<T>>;

/// A list of copies of the given descriptors: `MakeInfoList<DataModel::ParamValue>({gain, pan})`.
template <class T>
TInfoList<T> MakeInfoList(std::initializer_list<DataModel::TInfo<T>> descriptors)
{
    TInfoList<T> list(static_cast<int>(descriptors.size()));
    std::ranges::copy(descriptors, list.begin());
    return list;
}
} // namespace Nuvrel::Audio::DSP
