#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "foundation/events/Connect.h"
#include "foundation/text/CharString.h"

namespace Nuvrel::DataModel::Controls
{

/// Stands for whichever string it is bound to, so that a widget need not follow the rebinding. GUI thread only.
///
/// Its captured state is its own, and only a control ever sets it. The string must live for as long as the viewer is
/// used with it.
class CBaseStringViewer : public Core::TConstCapture<Core::CEventProvider>, public virtual Objects::IConstCaptureString
{
public:
    explicit CBaseStringViewer(const Objects::IConstCaptureString& initial) { Bind(initial); }

    const char* GetValue() const override { return string->GetValue(); }
    const Objects::IConstStringInfo& GetInfo() const override { return string->GetInfo(); }
    Core::IEventProvider& GetValueChangedEventProvider() const override { return valueChanged; }

protected:
    /// Notifies if the new string has another text.
    void Bind(const Objects::IConstCaptureString& newString);

    bool IsObjectAlive() const { return subscription.IsConnected(); }

private:
    const Objects::IConstCaptureString* string = nullptr;
    mutable Core::CEventProvider valueChanged;
    Core::CCallbackHelper subscription;
};

/// The binding of the labels and tooltips that show a string.
class CStringViewer : public CBaseStringViewer, public Core::TIConnect<const Objects::IConstCaptureString>
{
public:
    explicit CStringViewer(const Objects::IConstCaptureString& initial) : CBaseStringViewer(initial) {}

    void Connect(const Objects::IConstCaptureString& newString) override { Bind(newString); }
};

} // namespace Nuvrel::DataModel::Controls
