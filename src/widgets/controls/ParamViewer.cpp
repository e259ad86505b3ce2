/*
 * Recomputes a parameter's position when its value or the axis changes, and mirrors the
 * parameter's capture events in a state of their own.
 */
#include "widgets/controls/ParamViewer.h"

namespace Nuvrel::DataModel::Controls
{

CBaseParamViewer::CBaseParamViewer(const Objects::IConstCaptureParam& initial) : CParamViewerConfig(initial.GetInfo())
{
    axisSubscription = GetChangedEventProvider().Subscribe([this] { UpdatePosition(); });
    Bind(initial);
}

void CBaseParamViewer::Bind(const Objects::IConstCaptureParam& newParam)
{
    // Set before SetParamInfo, whose changed event runs UpdatePosition, which reads it.
    param = &newParam;
    valueSubscription = param->GetValueChangedEventProvider().Subscribe([this] { Update(); });
    beginSubscription = param->GetCaptureBeginEventProvider().Subscribe([this] { paramCapture.BeginCapture(); });
    endSubscription = param->GetCaptureEndEventProvider().Subscribe([this] { paramCapture.EndCapture(); });
    SetParamInfo(param->GetInfo());
    UpdatePosition();
}

void CBaseParamViewer::UpdatePosition()
{
    // Clamping turns NaN into 0; a NaN would differ from itself and notify every time. Unclamped
    // positions of 1.2 and 1.5 both give 1, so a move between them fires nothing.
    const double newPosition = ValueToPosition(param->GetValue(), true);
    if (newPosition == position)
        return;

    position = newPosition;
    positionChanged.Notify();
}

} // namespace Nuvrel::DataModel::Controls
