#pragma once

#include "foundation/values/Capture.h"

#include <functional>

namespace Nuvrel::DataModel
{
/// The events with which an owner announces one of its properties. Any of them may be missing.
///
/// A single event converts to this, as the one that announces changes.
struct CPropertyEvents
{
    CPropertyEvents() = default;
    CPropertyEvents(Core::IEventProvider& changed) : valueChanged(&changed) {}

    /// For a property that is held whenever `capture` is.
    CPropertyEvents(Core::IEventProvider& changed, const Core::IConstCapture& capture)
        : CPropertyEvents(&changed, &capture.GetCaptureBeginEventProvider(), &capture.GetCaptureEndEventProvider())
    {
    }

    CPropertyEvents(Core::IEventProvider* changed, Core::IEventProvider* begin = nullptr,
                    Core::IEventProvider* end = nullptr)
        : valueChanged(changed), captureBegin(begin), captureEnd(end)
    {
    }

    Core::IEventProvider* valueChanged = nullptr;
    Core::IEventProvider* captureBegin = nullptr;
    Core::IEventProvider* captureEnd = nullptr;
};

/// The calls with which an owner lets one of its properties be held: two callables, an `ICapture`, or nothing.
struct CCaptureOperations
{
    using Operation = std::function<void()>;

    CCaptureOperations() = default;
    CCaptureOperations(Operation begin, Operation end) : begin(std::move(begin)), end(std::move(end)) {}

    CCaptureOperations(Core::ICapture& capture)
        : CCaptureOperations([&capture] { capture.BeginCapture(); }, [&capture] { capture.EndCapture(); })
    {
    }

    Operation begin;
    Operation end;
};
} // namespace Nuvrel::DataModel
