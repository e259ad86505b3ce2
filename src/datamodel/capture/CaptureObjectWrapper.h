#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "foundation/events/Disconnect.h"

namespace Nuvrel::DataModel
{
/// A capture object whose value comes from other objects. Once it is disconnected, they may be destroyed before it.
template <class T, class Info = TIConstInfo<T>>
class TIConstCaptureObjectWrapper : public virtual Core::IDisconnect, public virtual TIConstCaptureObject<T, Info>
{
};

/// A wrapper that also passes writes on to those objects.
template <class T, class Info = TIConstInfo<T>>
class TICaptureObjectWrapper : public virtual TIConstCaptureObjectWrapper<T, Info>,
                               public virtual TICaptureObject<T, Info>
{
};

namespace Objects
{
using IConstCaptureParamWrapper = TIConstCaptureObjectWrapper<ParamValue>;
using ICaptureParamWrapper = TICaptureObjectWrapper<ParamValue>;

using IConstCaptureStringWrapper = TIConstCaptureObjectWrapper<StringValue>;
using ICaptureStringWrapper = TICaptureObjectWrapper<StringValue>;

using IConstCaptureCurveWrapper = TIConstCaptureObjectWrapper<CurveValue>;
using ICaptureCurveWrapper = TICaptureObjectWrapper<CurveValue>;

using IConstCaptureSurfaceWrapper = TIConstCaptureObjectWrapper<SurfaceValue>;
using ICaptureSurfaceWrapper = TICaptureObjectWrapper<SurfaceValue>;

using IConstCaptureCustomPropertyWrapper = TIConstCaptureObjectWrapper<CustomPropertyValue>;
using ICaptureCustomPropertyWrapper = TICaptureObjectWrapper<CustomPropertyValue>;
} // namespace Objects
} // namespace Nuvrel::DataModel
