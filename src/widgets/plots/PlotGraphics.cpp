/*
 * Turns events of other objects into repaints or into the extra pixels event. The subscriptions
 * are kept in vectors of the object whose pointer their callbacks capture, so any number can be
 * added.
 */
#include "widgets/plots/PlotGraphics.h"

namespace Nuvrel::DataModel::GUIWidgets
{

void CPlotGraphics::RedrawOn(Core::IEventProvider& event)
{
    redrawSubscriptions.push_back(event.Subscribe([this] { RequestRedraw(); }));
}

CZoomablePlotGraphics::CZoomablePlotGraphics(const Controls::IParamViewerConfig& horizontal,
                                             const Controls::IParamViewerConfig& vertical)
    : horizontalAxis(horizontal), verticalAxis(vertical)
{
    // Only the size is covered here. A subclass has to pass the events of its zooms to
    // NotifyExtraPixelsOn itself.
    NotifyExtraPixelsOn(GetSizeEvents());
}

void CZoomablePlotGraphics::NotifyExtraPixelsOn(Core::IEventProvider& event)
{
    extraPixelsSubscriptions.push_back(event.Subscribe([this] { NotifyExtraPixels(); }));
}

} // namespace Nuvrel::DataModel::GUIWidgets
