#pragma once

#include "dxplugin/base/DirectShow.h"

#include <filesystem>
#include <optional>

namespace Host
{

using Nuvrel::System::TComPtr;

/// The filter's first pin of a direction; empty if it has none.
TComPtr<IPin> FindPin(IBaseFilter& filter, PIN_DIRECTION direction);

struct GraphEvent
{
    LONG code = 0;
    HRESULT result = S_OK; ///< Meaningful for EC_COMPLETE and EC_ERRORABORT.
};

/// The system's filter graph, wired by hand: the graph never picks a filter itself. COM must be initialised.
class CFilterGraph
{
public:
    CFilterGraph();
    CFilterGraph(const CFilterGraph&) = delete;
    CFilterGraph& operator=(const CFilterGraph&) = delete;

    /// Stops the graph and lets go of its filters.
    ~CFilterGraph();

    HRESULT Add(IBaseFilter& filter);

    /// Creates a filter and adds it; empty if that fails.
    TComPtr<IBaseFilter> Add(REFCLSID classId);

    /// Adds the file's reader and a WAV parser and returns the parser. Throws if the file cannot be played.
    TComPtr<IBaseFilter> AddWaveFile(const std::filesystem::path& file);

    /// Adds a renderer that discards its samples, each when it is due.
    TComPtr<IBaseFilter> AddNullRenderer();

    /// Connects the first output of one filter with the first input of another.
    HRESULT Connect(IBaseFilter& upstream, IBaseFilter& downstream, const AM_MEDIA_TYPE* type = nullptr);

    /// Breaks both ends of the connection that leaves a filter.
    HRESULT DisconnectOutput(IBaseFilter& upstream);

    HRESULT Seek(REFERENCE_TIME position);

    /// Has `message` posted to `window` when there are events to take.
    HRESULT AnnounceEvents(HWND window, UINT message);

    /// The oldest event not yet taken; nothing if none comes in time.
    std::optional<GraphEvent> TakeEvent(DWORD timeoutMilliseconds);

    /// One of the graph's interfaces, such as IMediaControl.
    template <class Interface>
    TComPtr<Interface> As() const
    {
        return graph.As<Interface>();
    }

private:
    TComPtr<IFilterGraph> graph;
    TComPtr<IMediaEventEx> events;
};

} // namespace Host
