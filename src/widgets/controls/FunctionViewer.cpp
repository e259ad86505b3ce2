/*
 * Merges the events of the axes into those of the viewer, so that a plot need not subscribe to
 * each axis.
 */
#include "widgets/controls/FunctionViewer.h"

namespace Nuvrel::DataModel::Controls
{

CBaseFunctionViewer::CBaseFunctionViewer(const Objects::IConstParamInfo& xInfo, const Objects::IConstParamInfo& yInfo)
    : xConfig(xInfo), yConfig(yInfo)
{
    WatchAxis(xConfig);
    WatchAxis(yConfig);
}

void CBaseFunctionViewer::ResetPositionsCounts()
{
    xConfig.ResetPositionsCount();
    yConfig.ResetPositionsCount();
}

void CBaseFunctionViewer::WatchAxis(const IParamViewerConfig& axis)
{
    // Bound to the axis configuration, not its descriptor, so Follow can replace the descriptor
    // without subscribing again.
    axisSubscriptions.push_back(axis.GetChangedEventProvider().Subscribe([this] { OnAxesChanged(); }));
    axisSubscriptions.push_back(axis.GetZoomChangedEventProvider().Subscribe(zoomChanged));
}

void CBaseFunctionViewer::OnAxesChanged()
{
    axesChanged.Notify();
    changed.Notify();
}

} // namespace Nuvrel::DataModel::Controls
