#pragma once

#include "datamodel/capture/CaptureValue.h"
#include "datamodel/links/Propagation.h"

#include <utility>

namespace Nuvrel::DataModel
{
/// Listens to all three events of a capture value for as long as it lives. Assigning another one ends this one.
///
/// It is for objects that pass those events on: each call of a listener is a `CPropagationStep`.
class [[nodiscard]] CCaptureSubscription
{
public:
    /// Subscribed to nothing.
    CCaptureSubscription() = default;

    template <class T, class OnValueChanged, class OnCaptureBegin, class OnCaptureEnd>
    CCaptureSubscription(const TIConstCaptureValue<T>& source, OnValueChanged onValueChanged,
                         OnCaptureBegin onCaptureBegin, OnCaptureEnd onCaptureEnd)
        : valueChanged(source.GetValueChangedEventProvider(), AsPropagationStep(std::move(onValueChanged))),
          captureBegin(source.GetCaptureBeginEventProvider(), AsPropagationStep(std::move(onCaptureBegin))),
          captureEnd(source.GetCaptureEndEventProvider(), AsPropagationStep(std::move(onCaptureEnd)))
    {
    }

    void Disconnect() { *this = CCaptureSubscription(); }

private:
    Core::CCallbackHelper valueChanged;
    Core::CCallbackHelper captureBegin;
    Core::CCallbackHelper captureEnd;
};
} // namespace Nuvrel::DataModel
