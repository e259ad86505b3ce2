#pragma once

#include "datamodel/capture/CaptureValue.h"
#include "datamodel/descriptors/ObjectKind.h"
#include "foundation/runtime/InterfaceId.h"

namespace Nuvrel::DataModel
{
/// A capture value with its descriptor: what filters, the plug-in, skins and widgets exchange.
///
/// Unless its class says otherwise, an object belongs to one thread, and others reach it through a proxy.
template <class T, class Info = TIConstInfo<T>>
class TIConstCaptureObject : public virtual TIConstCaptureValue<T>
{
public:
    using ValueType = T;
    using InfoType = Info;

    /// Lives as long as the object. Its changes fire its own event, never those of the object.
    virtual const Info& GetInfo() const = 0;
};

/// A capture object that can be written and captured.
template <class T, class Info = TIConstInfo<T>>
class TICaptureObject : public virtual TIConstCaptureObject<T, Info>, public virtual TICaptureValue<T>
{
};

namespace Objects
{
using IConstCaptureParam = TIConstCaptureObject<ParamValue>;
using ICaptureParam = TICaptureObject<ParamValue>;

using IConstCaptureString = TIConstCaptureObject<StringValue>;
using ICaptureString = TICaptureObject<StringValue>;

using IConstCaptureCurve = TIConstCaptureObject<CurveValue>;
using ICaptureCurve = TICaptureObject<CurveValue>;

using IConstCaptureSurface = TIConstCaptureObject<SurfaceValue>;
using ICaptureSurface = TICaptureObject<SurfaceValue>;

using IConstCaptureCustomProperty = TIConstCaptureObject<CustomPropertyValue>;
using ICaptureCustomProperty = TICaptureObject<CustomPropertyValue>;
} // namespace Objects
} // namespace Nuvrel::DataModel

namespace Nuvrel::Runtime
{
template <>
inline constexpr const char* FixedInterfaceId<DataModel::Objects::ICaptureParam> =
    "{0EDF723E-2CF6-4a83-A57A-8BEA35A7C866}";
template <>
inline constexpr const char* FixedInterfaceId<DataModel::Objects::IConstCaptureParam> =
    "{99671D9A-E4F3-4fd8-BCCD-6F28E23A6B3F}";
template <>
inline constexpr const char* FixedInterfaceId<DataModel::Objects::ICaptureString> =
    "{1D41C51D-D802-4836-BFC9-14D33EDE6974}";
template <>
inline constexpr const char* FixedInterfaceId<DataModel::Objects::IConstCaptureString> =
    "{30196F3F-B5D5-4571-930A-83D3F0E32D16}";
template <>
inline constexpr const char* FixedInterfaceId<DataModel::Objects::ICaptureCurve> =
    "{AED469E0-03FF-49c1-B1C6-EE8EFB1A691B}";
template <>
inline constexpr const char* FixedInterfaceId<DataModel::Objects::IConstCaptureCurve> =
    "{AAFF14E1-90D5-4e7b-96A5-FB6FE8A42F04}";
template <>
inline constexpr const char* FixedInterfaceId<DataModel::Objects::ICaptureSurface> =
    "{98B642F9-935C-4f63-94FD-66A23E6E11B2}";
template <>
inline constexpr const char* FixedInterfaceId<DataModel::Objects::IConstCaptureSurface> =
    "{72BCFC64-1048-4321-BA13-3A56808BD2F3}";
} // namespace Nuvrel::Runtime
