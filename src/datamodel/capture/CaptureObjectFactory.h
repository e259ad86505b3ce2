#pragma once

#include "datamodel/descriptors/ObjectKind.h"
#include "foundation/values/Capture.h"
#include "foundation/values/ValueFactory.h"

namespace Nuvrel::DataModel
{
/// A capture value that lends nothing: each reader gets a copy, so another thread may replace the value at any time.
template <class T>
class TIConstCaptureValueFactory : public virtual Core::TIConstValueFactory<T>, public virtual Core::IConstCapture
{
};

/// A capture value factory that can be written and captured.
template <class T>
class TICaptureValueFactory : public virtual TIConstCaptureValueFactory<T>,
                              public virtual Core::TIValueFactory<T>,
                              public virtual Core::ICapture
{
};

/// A capture value factory with its descriptor: the form in which texts and functions cross to and from the audio
/// thread. Parameters need none, since a number is its own copy.
template <class T, class Info = TIConstInfo<T>>
class TIConstCaptureObjectFactory : public virtual TIConstCaptureValueFactory<T>
{
public:
    using ValueType = T;
    using InfoType = Info;

    /// Lives as long as the object.
    virtual const Info& GetInfo() const = 0;
};

/// A capture object factory that can be written and captured.
template <class T, class Info = TIConstInfo<T>>
class TICaptureObjectFactory : public virtual TIConstCaptureObjectFactory<T, Info>,
                               public virtual TICaptureValueFactory<T>
{
};

namespace Objects
{
using IConstCaptureStringFactory = TIConstCaptureObjectFactory<StringValue>;
using ICaptureStringFactory = TICaptureObjectFactory<StringValue>;

using IConstCaptureCurveFactory = TIConstCaptureObjectFactory<CurveValue>;
using ICaptureCurveFactory = TICaptureObjectFactory<CurveValue>;

using IConstCaptureSurfaceFactory = TIConstCaptureObjectFactory<SurfaceValue>;
using ICaptureSurfaceFactory = TICaptureObjectFactory<SurfaceValue>;

using IConstCaptureCustomPropertyFactory = TIConstCaptureObjectFactory<CustomPropertyValue>;
using ICaptureCustomPropertyFactory = TICaptureObjectFactory<CustomPropertyValue>;
} // namespace Objects
} // namespace Nuvrel::DataModel
