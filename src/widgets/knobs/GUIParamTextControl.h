#pragma once

#include "widgets/controls/ParamTextViewer.h"
#include "widgets/knobs/KnobWidgetBase.h"
#include "widgets/knobs/TextControlGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The value of a parameter as a text that is dragged, stepped and edited like a knob.
///
/// It has two bindings, the control and the text viewer: connect both to the same parameter.
class CGUIParamTextControl : public CKnobWidgetBase
{
public:
    /// The text starts in the system's colours. Unless it is transparent, it fills its area with the window colour.
    CGUIParamTextControl(Objects::ICaptureParam& param, bool transparent);

    Controls::CParamTextViewer& GetTextViewer() { return textViewer; }
    Graphics::CTextDrawer& GetTextDrawer() { return graphics.GetTextDrawer(); }

    /// Whether it is dragged sideways instead of up and down.
    void SetOrientation(bool horizontal) { mouseControl.SetHorizontal(horizontal); }

    CTextControlGraphics& GetGraphics() override { return graphics; }
    CParamKnobMouseControl& GetMouseControl() override { return mouseControl; }
    CParamKnobKeyboardControl& GetKeyboardControl() override { return keyboardControl; }

private:
    Controls::CParamTextViewer textViewer;
    CTextControlGraphics graphics{textViewer, state};
    CParamKnobMouseControl mouseControl{&CLightWidget::GetMouseControl(), *this, state, control};
    CParamKnobKeyboardControl keyboardControl{&CLightWidget::GetKeyboardControl(), *this, control};
};

} // namespace Nuvrel::DataModel::GUIWidgets
