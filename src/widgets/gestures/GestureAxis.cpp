#include "widgets/gestures/GestureAxis.h"

namespace Nuvrel::DataModel::GUIWidgets
{

CGestureAxis::CGestureAxis(Controls::IParamControl& control, int pixelRange)
    : control(control), gesture({&control}), pixelRange(pixelRange)
{
}

double CGestureAxis::GetStep() const
{
    const double count = control.GetVisiblePositionsCount();
    if (count <= 0)
        return PixelsToDistance(1);

    return count > 1 ? 1 / (count - 1) : 0;
}

void CGestureAxis::StepBy(double steps)
{
    // Writing the present position back would still snap a value that lies between two steps or out of view.
    if (const double distance = GetStep() * steps; distance != 0)
        control.SetNormalizedValue(control.GetNormalizedValue() + distance);
}

void CGestureAxis::DragTo(int pixelsFromAnchor)
{
    if (pixelRange != 0)
        control.SetNormalizedValue(anchorPosition + PixelsToDistance(pixelsFromAnchor));
}

double CGestureAxis::PixelsToDistance(double pixels) const
{
    if (pixelRange == 0)
        return 0;

    return pixels / pixelRange / (control.IsFineMode() ? control.GetFineFactor() : 1);
}

} // namespace Nuvrel::DataModel::GUIWidgets
