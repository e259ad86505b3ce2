#pragma once

#include "datamodel/capture/CaptureEvents.h"
#include "datamodel/capture/CaptureObject.h"

namespace Nuvrel::DataModel
{
/// A read-only capture object with a descriptor and events of its own. A derived class supplies `GetValue`.
template <class T, class EventProvider = Core::CEventProvider>
class TBaseConstCaptureObject : public TCaptureEvents<EventProvider>, public virtual TIConstCaptureObject<T>
{
public:
    TBaseConstCaptureObject() = default;

    /// Copies the descriptor.
    explicit TBaseConstCaptureObject(const TIConstInfo<T>& source) : info(source) {}

    const TIConstInfo<T>& GetInfo() const override { return info; }

    /// The descriptor, for the creator of the object to fill.
    TInfo<T>& GetInfo() { return info; }

private:
    TInfo<T> info;
};

/// A writable capture object with a descriptor and events of its own. A derived class supplies `GetValue` and
/// `SetValue`.
template <class T, class EventProvider = Core::CEventProvider>
using TBaseCaptureObject = TCapturable<TBaseConstCaptureObject<T, EventProvider>, TICaptureObject<T>>;
} // namespace Nuvrel::DataModel
