#pragma once

#include "foundation/values/Value.h"
#include "graphics/drawers/MultiFilmStripDrawer.h"
#include "widgets/controls/ParamViewer.h"

#include <functional>

namespace Nuvrel::DataModel::GUIWidgets
{

/// Shows the frame of a film strip that is nearest to the position of a parameter. There is a strip for each state of
/// the widget, at first of two frames from top to bottom. A state without a strip draws nothing.
class CParamFilmStripGraphics : public Graphics::C2DGraphicsBase
{
public:
    static constexpr int defaultFrameCount = 2;

    /// The strips, by the value of the state.
    Graphics::CImageCatalog& GetCatalog() { return drawer.GetCatalog(); }
    void SetImage(int index, const Graphics::ISharedImage& image, const Graphics::ISharedBitmap* mask = nullptr);
    void SetAlphaImage(int index, const Graphics::ISharedImage& image, const Graphics::ISharedBitmap* mask, int alpha);

    /// Picks the frame and the strip anew, as happens by itself whenever the position or the state changes.
    void OnUpdate();

    void SetSize(const Core::C2DSize& size) override;
    void Draw(Graphics::IDrawSurface& surface, const Graphics::ISimple2DRegion* region) override;
    bool HitTest(const Core::C2DPoint& point) override { return drawer.HitTest(point); }
    bool IsTransparent() const override { return drawer.IsTransparent(); }

protected:
    /// The viewer and the state must outlive the graphics.
    template <class State>
    CParamFilmStripGraphics(Controls::IParamViewer& viewer, const Core::TIConstValue<State>& state, int stateCount)
        : CParamFilmStripGraphics(
              viewer, state, [&state] { return static_cast<int>(state.GetValue()); }, stateCount)
    {
    }

    /// Also gives the viewer that many positions, one for each frame. A count below 1 is 1.
    void CutStrips(int frameCount);
    void TakeFrameSize();

    Graphics::CMultiFilmStripDrawer drawer;

private:
    CParamFilmStripGraphics(Controls::IParamViewer& viewer, const Core::IValueChangedEventProvider& state,
                            std::function<int()> readState, int stateCount);

    Controls::IParamViewer& viewer;
    std::function<int()> getStripIndex;
    Core::CCallbackHelper positionSubscription;
    Core::CCallbackHelper stateSubscription;
    Core::CCallbackHelper redrawSubscription;
};

} // namespace Nuvrel::DataModel::GUIWidgets
