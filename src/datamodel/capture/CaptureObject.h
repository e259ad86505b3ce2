#pragma once

#include "datamodel/capture/CaptureValue.h"
#include "datamodel/descriptors/ObjectKind.h"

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
