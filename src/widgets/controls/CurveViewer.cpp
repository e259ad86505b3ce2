/*
 * Samples a curve by turning x positions into values, evaluating the curve there and mapping the
 * results onto the y axis.
 */
#include "widgets/controls/CurveViewer.h"

namespace Nuvrel::DataModel::Controls
{

CCurveViewer::CCurveViewer(const Objects::IConstCaptureCurve& initial)
    : CBaseFunctionViewer(initial.GetInfo().GetXInfo(), initial.GetInfo().GetYInfo())
{
    Connect(initial);
}

void CCurveViewer::Connect(const Objects::IConstCaptureCurve& newCurve)
{
    // Set before Follow, which changes the axes: a listener that samples in response must find the
    // new curve.
    curve = &newCurve;
    Follow(newCurve);
    Update();
}

void CCurveViewer::SetVertical(bool enable)
{
    if (enable == vertical)
        return;

    vertical = enable;
    OnAxesChanged();
}

double CCurveViewer::GetNormalizedValue(double x, bool clamp) const
{
    return yConfig.ValueToPosition(curve->GetValue().GetValue(xConfig.PositionToValue(x)), clamp);
}

void CCurveViewer::GetNormalizedValues(std::span<double> positions, bool clamp) const
{
    // The one span holds x positions, x values, curve values and finally y positions in turn.
    GetValues(positions);
    yConfig.ValuesToPositions(positions, clamp);
}

void CCurveViewer::GetValues(std::span<double> positions) const
{
    xConfig.PositionsToValues(positions);
    curve->GetValue().GetValues(positions);
}

} // namespace Nuvrel::DataModel::Controls
