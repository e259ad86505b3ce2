#pragma once

#include "widgets/controls/ParamControl.h"
#include "widgets/gestures/ParamGesture.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Binds one of the system's controls to the position of a parameter.
///
/// The widget is invalidated whenever the position changes, and a subclass shows the position in its Invalidate.
template <class SystemControl>
class TSysParamWidget : public SystemControl
{
public:
    /// To bind another parameter, to configure the axis, and to watch the capture.
    Controls::CParamControl& GetControl() { return control; }

protected:
    explicit TSysParamWidget(Objects::ICaptureParam& initial)
        : control(initial),
          subscription(control.GetPositionChangedEventProvider().Subscribe([this] { this->Invalidate(); }))
    {
    }

    /// Writes as a gesture by itself. A listener may delete the widget.
    void WritePosition(double position)
    {
        gesture.Perform([this, position] { control.SetNormalizedValue(position); });
    }

private:
    Controls::CParamControl control;
    CParamGesture gesture{{&control}};
    Core::CCallbackHelper subscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
