#pragma once

#include "datamodel/descriptors/CurveInfo.h"
#include "datamodel/descriptors/CustomPropertyInfo.h"
#include "datamodel/descriptors/ParamInfo.h"
#include "datamodel/descriptors/StringInfo.h"
#include "datamodel/descriptors/SurfaceInfo.h"

/// \file
/// The five kinds of objects. A kind is named by the type in which its value is passed, so that whatever treats them
/// alike is one `template <class T>`. `TObjectKind<T>` knows the descriptor; `Core::TValueHolder<T>` keeps a value.

namespace Nuvrel::DataModel
{
using ParamValue = double;
using StringValue = const char*;
using CurveValue = const Math::IFunction&;
using SurfaceValue = const Math::IBinaryFunction&;
using CustomPropertyValue = const Objects::IDynamicPropertyValue&;

/// The descriptor interface and class of a kind, its word in messages, and the way to its default value.
template <class T>
struct TObjectKind;

template <>
struct TObjectKind<ParamValue>
{
    using IConstInfo = Objects::IConstParamInfo;
    using CInfo = Objects::CParamInfo;
    static constexpr const char* name = "parameter";
    static ParamValue GetDefault(const IConstInfo& info) { return info.GetDefault(); }
};

template <>
struct TObjectKind<StringValue>
{
    using IConstInfo = Objects::IConstStringInfo;
    using CInfo = Objects::CStringInfo;
    static constexpr const char* name = "string";
    static StringValue GetDefault(const IConstInfo& info) { return info.GetDefault(); }
};

template <>
struct TObjectKind<CurveValue>
{
    using IConstInfo = Objects::IConstCurveInfo;
    using CInfo = Objects::CCurveInfo;
    static constexpr const char* name = "curve";
    static CurveValue GetDefault(const IConstInfo& info) { return info.GetDefaultCurve(); }
};

template <>
struct TObjectKind<SurfaceValue>
{
    using IConstInfo = Objects::IConstSurfaceInfo;
    using CInfo = Objects::CSurfaceInfo;
    static constexpr const char* name = "surface";
    static SurfaceValue GetDefault(const IConstInfo& info) { return info.GetDefaultSurface(); }
};

template <>
struct TObjectKind<CustomPropertyValue>
{
    using IConstInfo = Objects::IConstCustomPropertyInfo;
    using CInfo = Objects::CCustomPropertyInfo;
    static constexpr const char* name = "custom property";
    static CustomPropertyValue GetDefault(const IConstInfo& info) { return info.GetDefault(); }
};

/// The read-only descriptor interface of a kind.
template <class T>
using TIConstInfo = typename TObjectKind<T>::IConstInfo;

/// The descriptor class of a kind. Each can be default-constructed, and copied or assigned from its interface.
template <class T>
using TInfo = typename TObjectKind<T>::CInfo;
} // namespace Nuvrel::DataModel
