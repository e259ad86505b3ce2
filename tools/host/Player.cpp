/*
 * Builds a filter graph that runs from a looping source through the plug-in to a renderer, and
 * plays it. The constructor makes all the connections, so Start has only to announce the events
 * and run the graph. HandleEvents then looks for a playback that has broken off.
 */
#include "host/Player.h"

#include "host/graph/Failure.h"
#include "host/graph/LoopingSource.h"

namespace Host
{

CPlayer::CPlayer(const std::filesystem::path& file, IBaseFilter& plugin)
{
    const TComPtr<IBaseFilter> source = CreateLoopingSource(file);
    Require(graph.Add(*source), "the source cannot join a filter graph");
    Require(graph.Add(plugin), "the plug-in cannot join a filter graph");
    Require(graph.Connect(*source, plugin),
            "the plug-in refuses the audio format of " + file.string() + "; try 16-bit stereo");
    ConnectRenderer(plugin);
}

void CPlayer::Start(HWND window, UINT message)
{
    // Announced before the graph runs, so that an error right at the start is posted as well.
    Require(graph.AnnounceEvents(window, message), "cannot follow the playback");
    Require(graph.As<IMediaControl>()->Run(), "cannot start to play");
}

void CPlayer::HandleEvents()
{
    // Empties the queue, since one posted message may stand for several events.
    while (const std::optional<GraphEvent> event = graph.TakeEvent(0))
    {
        if (event->code == EC_ERRORABORT)
            throw std::runtime_error(Describe("playback broke off", event->result));
    }
}

void CPlayer::ConnectRenderer(IBaseFilter& plugin)
{
    if (const TComPtr<IBaseFilter> device = graph.Add(CLSID_DSoundRender))
    {
        if (SUCCEEDED(graph.Connect(plugin, *device)))
            return;
        // A device that exists may still refuse the connection. It leaves the graph before the
        // null renderer takes its place.
        graph.As<IFilterGraph>()->RemoveFilter(device.Get());
    }
    Require(graph.Connect(plugin, *graph.AddNullRenderer()), "cannot connect the plug-in's output");
}

} // namespace Host
