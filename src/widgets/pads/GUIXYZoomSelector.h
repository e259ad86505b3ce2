#pragma once

#include "widgets/pads/GUIXYZoomSelectorMouseControl.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// An invisible area over a plot, in which the user drags a band around the part to zoom in on.
///
/// It writes a zoom and an offset for each axis, and the place of the pointer as it moves.
class CGUIXYZoomSelector : public GUI::CLightWidget
{
public:
    CGUIXYZoomSelector(Objects::ICaptureParam& x, Objects::ICaptureParam& y, Objects::ICaptureParam& xZoom,
                       Objects::ICaptureParam& xOffset, Objects::ICaptureParam& yZoom, Objects::ICaptureParam& yOffset);

    /// The zoom and the offset of these two say what is in view: link them to the four parameters.
    Controls::CParamControl& GetXControl() { return xControls.coordinate; }
    Controls::CParamControl& GetYControl() { return yControls.coordinate; }

    Controls::CParamControl& GetXZoomControl() { return xControls.zoom; }
    Controls::CParamControl& GetYZoomControl() { return yControls.zoom; }
    Controls::CParamControl& GetXOffsetControl() { return xControls.offset; }
    Controls::CParamControl& GetYOffsetControl() { return yControls.offset; }

    CGUIXYZoomSelectorGraphics& GetGraphics() override { return graphics; }
    CGUIXYZoomSelectorMouseControl& GetMouseControl() override { return mouseControl; }

private:
    CZoomAxisControls xControls;
    CZoomAxisControls yControls;
    CGUIXYZoomSelectorGraphics graphics;
    CGUIXYZoomSelectorMouseControl mouseControl{&CLightWidget::GetMouseControl(), *this, graphics, xControls,
                                                yControls};
};

} // namespace Nuvrel::DataModel::GUIWidgets
