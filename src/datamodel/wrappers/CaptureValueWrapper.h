#pragma once

#include "datamodel/capture/BaseCaptureObject.h"
#include "datamodel/capture/CaptureObjectWrapper.h"
#include "datamodel/wrappers/PropertyAccess.h"
#include "datamodel/wrappers/PropertyEvents.h"
#include "foundation/events/MTEventProvider.h"
#include "foundation/values/Enable.h"

#include <functional>
#include <memory>

namespace Nuvrel::DataModel
{
/// Presents one property of an ordinary object, its owner, as a read-only parameter or string:
///
///     auto count = CConstParamWrapper::Create(list, info, &IList::GetCount, list.GetCountChangedEventProvider());
///
/// Nothing is cached: each read calls the getter, on the reader's thread. Each event of the owner becomes one event of
/// the wrapper, on the thread that fired it; if that may be any thread, choose `System::CMTEventProvider`. Only the
/// creation allocates.
///
/// The owner must outlive the wrapper, unless the wrapper is disconnected first.
template <class T = ParamValue, class EventProvider = Core::CEventProvider>
class TConstCaptureValueWrapper : public TBaseConstCaptureObject<T, EventProvider>,
                                  public virtual TIConstCaptureObjectWrapper<T>
{
public:
    /// Copies the descriptor. The getter is a member function of the owner, or a callable that takes the owner; for a
    /// parameter it gives a `bool`, a number or an enumeration, for a string a `const char*`.
    template <class Owner, class Getter>
    static std::unique_ptr<TIConstCaptureObjectWrapper<T>> Create(Owner& owner, const TIConstInfo<T>& info,
                                                                  Getter getter, const CPropertyEvents& events = {})
    {
        return std::make_unique<TConstCaptureValueWrapper>(info, PropertyAccess::BindGetter<T>(owner, getter), events);
    }

    /// The same from a function that is already bound to its owner.
    TConstCaptureValueWrapper(const TIConstInfo<T>& info, std::function<T()> read, const CPropertyEvents& events = {});

    /// The default of the descriptor if there is no getter, and once the wrapper is disconnected.
    T GetValue() const override;

    /// Lets go of the owner and its events for good. The wrapper is then no longer captured, but fires nothing.
    void Disconnect() override;

protected:
    bool IsConnected() const { return connected; }

    /// Whether the owner announces changes, or the begin or the end of a capture, itself.
    bool RelaysChanges() const { return changeRelay.IsConnected(); }
    bool RelaysCapture(bool begin) const { return (begin ? beginRelay : endRelay).IsConnected(); }

private:
    void OnOwnerCapture(bool began);

    std::function<T()> read;
    bool connected = true;
    Core::CCallbackHelper beginRelay;
    Core::CCallbackHelper endRelay;
    Core::CCallbackHelper changeRelay;
};

/// A wrapper that can also be written and captured:
///
///     auto zoom = CParamWrapper::Create(view, info, &CView::GetZoom, &CView::SetZoom, view.GetZoomEvent());
///     auto loop = CParamWrapper::Create(button, info, &CButton::IsLooping, &CButton::SetLooping);
///
/// The descriptor only informs its readers. Whether a write is in range, or changes anything, is the owner's affair.
template <class T = ParamValue, class EventProvider = Core::CEventProvider>
class TCaptureValueWrapper : public TConstCaptureValueWrapper<T, EventProvider>,
                             public virtual TICaptureObjectWrapper<T>
{
public:
    /// The setter is given the type that the getter returns; see `PropertyAccess::Convert`.
    template <class Owner, class Getter, class Setter>
    static std::unique_ptr<TICaptureObjectWrapper<T>> Create(Owner& owner, const TIConstInfo<T>& info, Getter getter,
                                                             Setter setter, const CPropertyEvents& events = {},
                                                             CCaptureOperations capture = {})
    {
        using namespace PropertyAccess;
        return std::make_unique<TCaptureValueWrapper>(info, BindGetter<T>(owner, getter),
                                                      BindSetter<T, TProperty<Owner, Getter>>(owner, setter), events,
                                                      std::move(capture));
    }

    /// The same from functions that are already bound to their owner.
    TCaptureValueWrapper(const TIConstInfo<T>& info, std::function<T()> read, std::function<void(T)> write,
                         const CPropertyEvents& events = {}, CCaptureOperations capture = {});

    /// If the owner has no event for changes, every write notifies, even one that changes or reaches nothing.
    void SetValue(T value) override;

    /// Both call the owner's operation, if there is one. An owner that also has the matching event announces the
    /// capture itself; otherwise the captured state is the wrapper's own.
    void BeginCapture() override { ForwardCapture(captureOperations.begin, true); }
    void EndCapture() override { ForwardCapture(captureOperations.end, false); }

private:
    void ForwardCapture(const CCaptureOperations::Operation& operation, bool capture);

    std::function<void(T)> write;
    CCaptureOperations captureOperations;
};

extern template class TConstCaptureValueWrapper<ParamValue>;
extern template class TConstCaptureValueWrapper<ParamValue, System::CMTEventProvider>;
extern template class TConstCaptureValueWrapper<StringValue>;

extern template class TCaptureValueWrapper<ParamValue>;
extern template class TCaptureValueWrapper<ParamValue, System::CMTEventProvider>;
extern template class TCaptureValueWrapper<StringValue>;

using CConstParamWrapper = TConstCaptureValueWrapper<ParamValue>;
using CParamWrapper = TCaptureValueWrapper<ParamValue>;

/// For an owner that fires its events on other threads.
using CConstMTParamWrapper = TConstCaptureValueWrapper<ParamValue, System::CMTEventProvider>;
using CMTParamWrapper = TCaptureValueWrapper<ParamValue, System::CMTEventProvider>;

using CConstStringWrapper = TConstCaptureValueWrapper<StringValue>;
using CStringWrapper = TCaptureValueWrapper<StringValue>;

/// The enabled state of the owner as a parameter: 0 is disabled, anything else enabled.
std::unique_ptr<Objects::ICaptureParamWrapper> CreateEnableParamWrapper(Core::IEnable& owner,
                                                                        const Objects::IConstParamInfo& info);
} // namespace Nuvrel::DataModel
