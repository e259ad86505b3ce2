#pragma once

#include "datamodel/capture/CaptureObject.h"
#include "foundation/events/Connect.h"
#include "foundation/values/Update.h"
#include "widgets/controls/ParamViewerConfig.h"

namespace Nuvrel::DataModel::Controls
{

/// Presents a parameter as a position from 0 to 1 on an axis. GUI thread only.
///
/// Its own captured state says whether this very control holds the parameter; a mere viewer never does.
class IParamViewer : public virtual Core::IConstCapture, public virtual IParamViewerConfig
{
public:
    virtual const Objects::IConstCaptureParam& GetParam() const = 0;

    /// The position of the parameter's value, clamped.
    virtual double GetNormalizedValue() const = 0;

    /// Whether anybody holds the parameter. After rebinding, it is right again from the next capture event on.
    virtual const Core::IConstCapture& GetParamCapture() const = 0;

    /// Fired when a change of the value or of the axis has moved the position.
    virtual Core::IEventProvider& GetPositionChangedEventProvider() const = 0;
};

/// What viewers and controls of parameters share. The parameter must live for as long as the viewer is used with it.
class CBaseParamViewer : public CParamViewerConfig,
                         public Core::TConstCapture<Core::CEventProvider>,
                         public virtual IParamViewer,
                         public virtual Core::IUpdate
{
public:
    explicit CBaseParamViewer(const Objects::IConstCaptureParam& initial);

    const Objects::IConstCaptureParam& GetParam() const override { return *param; }
    double GetNormalizedValue() const override { return position; }
    const Core::IConstCapture& GetParamCapture() const override { return paramCapture; }
    Core::IEventProvider& GetPositionChangedEventProvider() const override { return positionChanged; }
    void Update() override { UpdatePosition(); }

    /// False once the parameter has been destroyed. For destructors, which may run after it has.
    bool IsObjectAlive() const { return valueSubscription.IsConnected(); }

protected:
    void Bind(const Objects::IConstCaptureParam& newParam);
    Core::ICapture& GetCaptureMirror() { return paramCapture; }

    virtual void UpdatePosition();

private:
    const Objects::IConstCaptureParam* param = nullptr;
    double position = 0;
    Core::CCapture paramCapture;
    mutable Core::CEventProvider positionChanged;

    Core::CCallbackHelper axisSubscription;
    Core::CCallbackHelper valueSubscription;
    Core::CCallbackHelper beginSubscription;
    Core::CCallbackHelper endSubscription;
};

/// The binding of the widgets that only show a parameter.
class CParamViewer : public CBaseParamViewer, public Core::TIConnect<const Objects::IConstCaptureParam>
{
public:
    using CBaseParamViewer::CBaseParamViewer;

    void Connect(const Objects::IConstCaptureParam& newParam) override { Bind(newParam); }
};

} // namespace Nuvrel::DataModel::Controls
