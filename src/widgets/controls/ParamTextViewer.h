#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "datamodel/text/ParamDataToText.h"
#include "foundation/events/Connect.h"
#include "foundation/values/Update.h"
#include "widgets/controls/CaptureRelay.h"

namespace Nuvrel::DataModel::Controls
{

/// Presents a parameter as a text, and is captured when the parameter is. GUI thread only.
class IParamTextViewer : public virtual IConstCaptureText
{
public:
    virtual const Objects::IConstCaptureParam& GetParam() const = 0;
};

/// What viewers and controls of a parameter's text share. The parameter must live for as long as they are used with it.
class CBaseParamTextViewer : public CCaptureRelay, public virtual IParamTextViewer, public virtual Core::IUpdate
{
public:
    explicit CBaseParamTextViewer(const Objects::IConstCaptureParam& initial);

    const Objects::IConstCaptureParam& GetParam() const override { return *param; }
    const char* GetValue() const override { return text.GetCString(); }
    Core::IEventProvider& GetValueChangedEventProvider() const override { return textChanged; }

    /// Makes the text anew, and notifies if it differs.
    void Update() override;

    /// The text follows its settings. The template starts as "{text_value} {unit}", and the number format has one
    /// decimal if the first parameter was a real, else none.
    Objects::CParamDataToText& GetConverter() { return converter; }
    const Objects::CParamDataToText& GetConverter() const { return converter; }

protected:
    void Bind(const Objects::IConstCaptureParam& newParam);

    Core::CCharString text;
    mutable Core::CEventProvider textChanged;

private:
    Objects::CParamDataToText converter;
    const Objects::IConstCaptureParam* param = nullptr;

    Core::CCallbackHelper converterSubscription;
    Core::CCallbackHelper valueSubscription;
    Core::CCallbackHelper infoSubscription;
};

/// The binding of the labels and tooltips that show a parameter.
class CParamTextViewer : public CBaseParamTextViewer, public Core::TIConnect<const Objects::IConstCaptureParam>
{
public:
    using CBaseParamTextViewer::CBaseParamTextViewer;

    void Connect(const Objects::IConstCaptureParam& newParam) override { Bind(newParam); }
};

} // namespace Nuvrel::DataModel::Controls
