#pragma once

#include "foundation/values/Capture.h"
#include "foundation/values/Value.h"

namespace Nuvrel::DataModel
{
/// A value that can be watched, and that tells whether somebody holds it, as the user does while dragging a knob.
template <class T>
class TIConstCaptureValue : public virtual Core::TIConstValue<T>, public virtual Core::IConstCapture
{
};

/// A value that can also be written and captured. One gesture is `BeginCapture`, any number of `SetValue`, and
/// `EndCapture`; a write outside a gesture is accepted all the same.
template <class T>
class TICaptureValue : public virtual TIConstCaptureValue<T>,
                       public virtual Core::TIValue<T>,
                       public virtual Core::ICapture
{
};

/// A text without a descriptor, as widgets show and edit it.
using IConstCaptureText = TIConstCaptureValue<const char*>;
using ICaptureText = TICaptureValue<const char*>;
} // namespace Nuvrel::DataModel
