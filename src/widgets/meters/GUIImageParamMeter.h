#pragma once

#include "gui/light/LightWidget.h"
#include "widgets/meters/InactiveWidgetState.h"
#include "widgets/meters/ParamFilmStripGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The two film strips of a meter, the disabled one and the normal one.
class CGUIImageParamMeterGraphics : public CParamFilmStripGraphics
{
public:
    CGUIImageParamMeterGraphics(Controls::IParamViewer& viewer,
                                const Core::TIConstValue<InactiveWidget::EStateValue>& state)
        : CParamFilmStripGraphics(viewer, state, InactiveWidget::stateCount)
    {
    }

    /// Whether the frames are stacked, or lie side by side.
    void SetVertical(bool vertical) { drawer.SetVertical(vertical); }

    /// The viewer steps through exactly these frames. A count below 1 is 1.
    void SetFrameCount(int count) { CutStrips(count); }
    int GetFrameCount() const { return drawer.GetFrameCount(); }

    /// Takes the size of one frame of the larger strip.
    void FitToFrame() { TakeFrameSize(); }
};

/// Shows a parameter as a frame of a film strip: a level meter, a lamp or a needle. The mouse falls through it.
class CGUIImageParamMeter : public GUI::CLightWidget
{
public:
    explicit CGUIImageParamMeter(const Objects::IConstCaptureParam& param);

    Controls::CParamViewer& GetViewer() { return viewer; }
    CGUIImageParamMeterGraphics& GetGraphics() override { return graphics; }

private:
    Controls::CParamViewer viewer;
    CInactiveWidgetState state{*this};
    CGUIImageParamMeterGraphics graphics{viewer, state};
};

} // namespace Nuvrel::DataModel::GUIWidgets
