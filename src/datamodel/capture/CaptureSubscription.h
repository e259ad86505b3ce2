#pragma once

#include "datamodel/capture/CaptureValue.h"

#include <utility>

namespace Nuvrel::DataModel
{
/// Listens to all three events of a capture value for as long as it lives. Assigning another one ends this one.
class [[nodiscard]] CCaptureSubscription
{
public:
    using Listener = Core::TAnyListener<>;

    /// Subscribed to nothing.
    CCaptureSubscription() = default;

    template <class T>
    CCaptureSubscription(const TIConstCaptureValue<T>& source, Listener onValueChanged, Listener onCaptureBegin,
                         Listener onCaptureEnd)
        : valueChanged(source.GetValueChangedEventProvider().Subscribe(std::move(onValueChanged))),
          captureBegin(source.GetCaptureBeginEventProvider().Subscribe(std::move(onCaptureBegin))),
          captureEnd(source.GetCaptureEndEventProvider().Subscribe(std::move(onCaptureEnd)))
    {
    }

    void Disconnect() { *this = CCaptureSubscription(); }

private:
    Core::CCallbackHelper valueChanged;
    Core::CCallbackHelper captureBegin;
    Core::CCallbackHelper captureEnd;
};
} // namespace Nuvrel::DataModel
