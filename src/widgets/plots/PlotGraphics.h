#pragma once

#include "graphics/drawers/2DGraphics.h"
#include "widgets/controls/ParamViewerConfig.h"

#include <vector>

namespace Nuvrel::DataModel::GUIWidgets
{

/// The base of the drawing objects of plots. Unless a subclass says otherwise, it is transparent and hit everywhere.
class CPlotGraphics : public Graphics::C2DGraphicsBase
{
public:
    bool HitTest(const Core::C2DPoint&) override { return true; }
    bool IsTransparent() const override { return true; }

protected:
    /// Asks for a repaint whenever the event fires, for the life of this object.
    void RedrawOn(Core::IEventProvider& event);

private:
    std::vector<Core::CCallbackHelper> redrawSubscriptions;
};

/// A plot that tells how much of it the zoom has pushed out of view, so that a skin can scale a panning gesture.
class CZoomablePlotGraphics : public CPlotGraphics
{
public:
    /// By how many pixels the zoomed plot exceeds the width or the height; 0 without zoom.
    double GetXExtraPixels() const { return (horizontalAxis.GetZoom() - 1) * GetSize().width; }
    double GetYExtraPixels() const { return (verticalAxis.GetZoom() - 1) * GetSize().height; }

    /// Fired whenever the size or a zoom changes.
    Core::IEventProvider& GetExtraPixelsEvent() const { return extraPixelsChanged; }
    void NotifyExtraPixels() { extraPixelsChanged.Notify(); }

protected:
    /// The axes must outlive this object.
    CZoomablePlotGraphics(const Controls::IParamViewerConfig& horizontal, const Controls::IParamViewerConfig& vertical);

    /// Fires the extra pixels event whenever this one fires, for the life of this object.
    void NotifyExtraPixelsOn(Core::IEventProvider& event);

    const Controls::IParamViewerConfig& horizontalAxis;
    const Controls::IParamViewerConfig& verticalAxis;

private:
    mutable Core::CEventProvider extraPixelsChanged;
    std::vector<Core::CCallbackHelper> extraPixelsSubscriptions;
};

} // namespace Nuvrel::DataModel::GUIWidgets
