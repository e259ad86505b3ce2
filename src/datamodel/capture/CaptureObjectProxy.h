#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "foundation/values/Update.h"

namespace Nuvrel::DataModel
{
/// What a proxy adds to a capture object.
///
/// `Update` takes over what the source has delivered since the last call, and fires the value-changed event if there
/// was anything. It runs on the proxy's own thread only.
class IProxyValueUpdate : public virtual Core::IUpdate
{
};

/// A capture object that stands for another where that one must not be used: on another thread, or at a slower pace.
///
/// `Source` is the `TIConstCaptureObject` of the kind. The events are the proxy's own and fire on its thread, and what
/// `GetValue` has given is not disturbed by a change of the source.
template <class Source>
class TIConstCaptureObjectProxy : public virtual Source, public virtual IProxyValueUpdate
{
};

/// A proxy whose writes and captures reach the source. `WritableSource` is the `TICaptureObject` of the same kind.
template <class Source, class WritableSource>
class TICaptureObjectProxy : public virtual TIConstCaptureObjectProxy<Source>, public virtual WritableSource
{
};
} // namespace Nuvrel::DataModel
