#pragma once

#include "widgets/buttons/PushableWidgetState.h"
#include "widgets/meters/ParamFilmStripGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

/// The film strips of a knob or a parameter button, one for each of the five pushable states.
class CParamKnobGraphics : public CParamFilmStripGraphics
{
public:
    CParamKnobGraphics(Controls::IParamViewer& viewer, const Core::TIConstValue<PushableWidget::EStateValue>& state)
        : CParamFilmStripGraphics(viewer, state, PushableWidget::stateCount)
    {
    }

    /// Whether the frames are stacked, or lie side by side.
    void SetVerticalStrip(bool vertical) { drawer.SetVertical(vertical); }

    /// The control snaps to the frames, unless it is given another positions count afterwards. A count below 1 is 1.
    void SetFramesCount(int count) { CutStrips(count); }
    int GetFramesCount() const { return drawer.GetFrameCount(); }

    /// Takes the size of one frame of the largest strip.
    void FitToImages() { TakeFrameSize(); }
};

} // namespace Nuvrel::DataModel::GUIWidgets
