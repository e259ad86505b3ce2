#pragma once

#include "widgets/gestures/ParamGesture.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// Turns pixels, notches of the wheel and key presses into movements of one control.
class CGestureAxis
{
public:
    /// The control must outlive the axis.
    CGestureAxis(Controls::IParamControl& control, int pixelRange);

    Controls::IParamControl& GetControl() const { return control; }

    /// What captures the control while it is stepped. The movements below leave that to their caller.
    CParamGesture& GetGesture() { return gesture; }

    /// How many pixels of a drag, or steps of a continuous control, cover the whole range. With 0 neither moves it.
    void SetPixelRange(int pixels) { pixelRange = pixels; }
    int GetPixelRange() const { return pixelRange; }

    /// The distance between two positions of the control, and 0 if it has only one. For a continuous control it is
    /// one pixel's worth. Fine mode makes both smaller.
    double GetStep() const;

    void StepBy(double steps);
    void StepByPages(int pages) { StepBy(pages * control.GetPageFactor()); }

    /// Makes the present position the one that a drag counts from.
    void Anchor() { anchorPosition = control.GetNormalizedValue(); }
    void DragTo(int pixelsFromAnchor);

private:
    double PixelsToDistance(double pixels) const;

    Controls::IParamControl& control;
    CParamGesture gesture;
    int pixelRange;
    double anchorPosition = 0;
};

} // namespace Nuvrel::DataModel::GUIWidgets
