#pragma once

#include "datamodel/capture/CaptureEvents.h"
#include "datamodel/capture/CaptureObjectProxy.h"
#include "datamodel/proxies/Mailbox.h"
#include "datamodel/proxies/MirroredValue.h"
#include "foundation/threads/AsyncCommand.h"

#include <vector>

namespace Nuvrel::DataModel
{
/// Mirrors a parameter, string, curve or surface that belongs to another thread, the owner thread.
///
/// The source needs no lock: its value and its events are only ever touched on the owner thread, which copies each
/// change and posts it. The proxy is created, used and destroyed on its own thread, where reading never waits and a
/// burst of changes arrives as one event. A number or a text that equals the one on show makes no event.
///
/// Construction and destruction wait for the owner thread, so that thread must never wait for the proxy's. Posts that
/// are still queued when the proxy is destroyed do nothing.
template <class T>
class TConstMTProxy : public TCaptureEvents<>, public virtual TIConstCaptureObjectProxy<TIConstCaptureObject<T>>
{
public:
    /// All three arguments must outlive the proxy.
    TConstMTProxy(const TIConstCaptureObject<T>& source, System::IThreadInvoker& proxyThread,
                  System::IThreadInvoker& ownerThread);
    ~TConstMTProxy() override;

    /// Valid until the next update or write. A text is never null.
    T GetValue() const override { return value.GetShown().Get(); }

    /// The source's own descriptor.
    const TIConstInfo<T>& GetInfo() const override { return source.GetInfo(); }

    void Update() override;

protected:
    /// On the owner thread: sends the source's present value on its way.
    void SendValue();

    System::IThreadInvoker& ownerThread;
    TMailbox<TMirroredValue<T>> value;
    TMailbox<bool> capturedState;

private:
    void Subscribe();
    void SendCapturedState(bool capture);
    void ReceiveCapturedState();

    const TIConstCaptureObject<T>& source;
    System::TAsyncCommand<TConstMTProxy> postUpdate;
    System::TAsyncCommand<TConstMTProxy> postCapturedState;
    std::vector<Core::CCallbackHelper> subscriptions; // Made and ended on the owner thread.
};

/// A cross-thread proxy that can be written and captured. Each such call waits until the owner thread has run it.
template <class T>
class TMTProxy final : public TConstMTProxy<T>,
                       public virtual TICaptureObjectProxy<TIConstCaptureObject<T>, TICaptureObject<T>>
{
public:
    /// All three arguments must outlive the proxy.
    TMTProxy(TICaptureObject<T>& source, System::IThreadInvoker& proxyThread, System::IThreadInvoker& ownerThread);

    /// Shows the value at once. A new number or text is also announced at once, and if the source makes something else
    /// of it, that follows as a change. A curve or surface is announced when the source's event comes back.
    void SetValue(T newValue) override;

    void BeginCapture() override { ForwardCapture(true); }
    void EndCapture() override { ForwardCapture(false); }

private:
    void ForwardCapture(bool capture);

    TICaptureObject<T>& writableSource;
};

/// The cross-thread proxies of parameters and strings.
template <PlainKind T>
using TConstCaptureValueMTProxy = TConstMTProxy<T>;

template <PlainKind T>
using TCaptureValueMTProxy = TMTProxy<T>;

/// The cross-thread proxies of curves and surfaces.
template <ClonedKind T>
using TConstObjectMTProxy = TConstMTProxy<T>;

template <ClonedKind T>
using TObjectMTProxy = TMTProxy<T>;

extern template class TConstMTProxy<ParamValue>;
extern template class TConstMTProxy<StringValue>;
extern template class TConstMTProxy<CurveValue>;
extern template class TConstMTProxy<SurfaceValue>;

extern template class TMTProxy<ParamValue>;
extern template class TMTProxy<StringValue>;
extern template class TMTProxy<CurveValue>;
extern template class TMTProxy<SurfaceValue>;
} // namespace Nuvrel::DataModel
