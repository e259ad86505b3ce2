#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "foundation/events/MTEventProvider.h"

#include <atomic>

namespace Nuvrel::DataModel::Objects
{
/// A parameter that stores its own value, and keeps what is written to it within the range of its descriptor.
///
/// The value is not rounded by type, and a later change of the range leaves it alone.
template <class EventProvider>
class TCaptureParam : public TBaseCaptureObject<ParamValue, EventProvider>
{
public:
    /// With a default descriptor, whose range holds nothing but 0.
    TCaptureParam() = default;

    /// With a copy of the descriptor, at its default value.
    explicit TCaptureParam(const IConstParamInfo& source);

    /// Both take the descriptor and the value, silently. Listeners and the captured state stay where they are.
    TCaptureParam(const TCaptureParam& other);
    TCaptureParam& operator=(const TCaptureParam& other);

    /// One atomic load.
    double GetValue() const override { return value; }

    /// Clamps to the minimum and then to the maximum, and notifies if that changes the value. NaN is ignored.
    void SetValue(double newValue) override;

private:
    static_assert(std::atomic<double>::is_always_lock_free, "The audio thread must never wait for a parameter");

    std::atomic<double> value{0};
};

extern template class TCaptureParam<Core::CEventProvider>;
extern template class TCaptureParam<System::CMTEventProvider>;

/// A parameter for one thread.
class CCaptureParam : public TCaptureParam<Core::CEventProvider>
{
public:
    using TCaptureParam::TCaptureParam;

    CCaptureParam() = default;
    CCaptureParam(const CCaptureParam& other) : TCaptureParam(other) {}
    CCaptureParam& operator=(const CCaptureParam& other);

    void SetValue(double newValue) override;

    /// Fired last by every `SetValue`, even one that changes nothing: a text field must still show the corrected value.
    Core::IEventProvider& GetValueSetEventProvider() const { return valueSet; }

private:
    mutable Core::CEventProvider valueSet;
};

/// A parameter that any thread may read, write and listen to; reading neither locks nor allocates.
///
/// Listeners run on the thread of the writer. The descriptor is not guarded: fill it before sharing the object.
class CMTCaptureParam : public TCaptureParam<System::CMTEventProvider>
{
public:
    using TCaptureParam::TCaptureParam;
};
} // namespace Nuvrel::DataModel::Objects
