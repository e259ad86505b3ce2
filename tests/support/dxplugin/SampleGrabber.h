#pragma once

#include "host/graph/FilterGraph.h"
#include "support/dxplugin/AudioType.h"

namespace NuvrelExt::DXPlugin::Testing
{

/// The system's sample grabber in front of its null renderer: the end of a graph, made of filters that are not ours.
class CSampleGrabber
{
public:
    /// Adds both filters to the graph, which must outlive this object.
    explicit CSampleGrabber(Host::CFilterGraph& graph);
    ~CSampleGrabber();

    /// Connects a filter's output to the grabber, and the grabber to the renderer.
    HRESULT ConnectAfter(IBaseFilter& upstream);
    HRESULT DisconnectFrom(IBaseFilter& upstream);

    /// Runs the graph, without a clock, and gives the event that it ended with: EC_COMPLETE if all went well.
    LONG RunToEnd();

    /// What has passed since the last call.
    Bytes TakeBytes();

private:
    class CCollector;

    Host::CFilterGraph& graph;
    TComPtr<CCollector> collector;
    TComPtr<IBaseFilter> grabber;
    TComPtr<IBaseFilter> renderer;
};

} // namespace NuvrelExt::DXPlugin::Testing
