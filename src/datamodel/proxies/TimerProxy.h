#pragma once

#include "datamodel/capture/CaptureObjectProxy.h"
#include "foundation/values/RefreshTime.h"

namespace Nuvrel::DataModel
{
/// A proxy that refreshes itself on the ticks of a timer. `Source` is the `TIConstCaptureObject` of the kind.
template <class Source>
class TIConstCaptureObjectTimerProxy : public virtual TIConstCaptureObjectProxy<Source>,
                                       public virtual Core::IRefreshTime
{
};

/// A timer proxy whose writes and captures reach the source. `WritableSource` is the `TICaptureObject` of the kind.
template <class Source, class WritableSource>
class TICaptureObjectTimerProxy : public virtual TIConstCaptureObjectTimerProxy<Source>,
                                  public virtual TICaptureObjectProxy<Source, WritableSource>
{
};
} // namespace Nuvrel::DataModel
