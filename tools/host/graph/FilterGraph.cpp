/*
 * Builds and drives a DirectShow filter graph by hand. Filters are created from class ids or
 * handed in, added to the graph, then joined pin to pin by FindPin and Connect. What happens
 * during playback comes back through the event interface, which belongs to the same graph object.
 * Filters have to be added before they are connected.
 */
#include "host/graph/FilterGraph.h"

#include "host/graph/Failure.h"
#include "host/graph/WaveFile.h"

// In the platform's libraries, but in none of its headers.
extern "C" const CLSID CLSID_NullRenderer;

namespace Host
{
namespace
{

constexpr CLSID waveParserClass = {0xD51BD5A1, 0x7548, 0x11CF, {0xA5, 0x20, 0x00, 0x80, 0xC7, 0x7E, 0xF5, 0x8A}};

} // namespace

TComPtr<IPin> FindPin(IBaseFilter& filter, PIN_DIRECTION direction)
{
    TComPtr<IEnumPins> pins;
    if (FAILED(filter.EnumPins(pins.Put())))
        return {};

    // Next returns S_FALSE at the end, which SUCCEEDED would accept, so the loop tests for S_OK
    // itself.
    for (TComPtr<IPin> pin; pins->Next(1, pin.Put(), nullptr) == S_OK;)
    {
        PIN_DIRECTION actual;
        if (SUCCEEDED(pin->QueryDirection(&actual)) && actual == direction)
            return pin;
    }
    return {};
}

CFilterGraph::CFilterGraph()
{
    Require(graph.Create(CLSID_FilterGraph), "DirectShow is not available");
    Require(graph->QueryInterface(IID_IMediaEventEx, events.PutVoid()), "the filter graph reports no events");
}

CFilterGraph::~CFilterGraph()
{
    // Stopping first ends the filters' streaming before the members release the graph.
    As<IMediaControl>()->Stop();
}

HRESULT CFilterGraph::Add(IBaseFilter& filter)
{
    return graph->AddFilter(&filter, nullptr);
}

TComPtr<IBaseFilter> CFilterGraph::Add(REFCLSID classId)
{
    TComPtr<IBaseFilter> filter;
    // The second test dereferences the filter, so it may run only once creation has succeeded.
    return SUCCEEDED(filter.Create(classId)) && SUCCEEDED(Add(*filter)) ? filter : nullptr;
}

TComPtr<IBaseFilter> CFilterGraph::AddWaveFile(const std::filesystem::path& file)
{
    const TComPtr<IBaseFilter> reader = Add(CLSID_AsyncReader);
    const TComPtr<IBaseFilter> parser = Add(waveParserClass);
    if (!reader || !parser)
        throw std::runtime_error("the system has no reader for WAV files");

    // Naming the type spares the reader its guess, which goes by the file's extension.
    AM_MEDIA_TYPE type{};
    type.majortype = MEDIATYPE_Stream;
    type.subtype = MEDIASUBTYPE_WAVE;
    Require(reader.As<IFileSourceFilter>()->Load(file.c_str(), &type), "cannot open " + file.string());
    // The header test comes first, so a file of another kind is never connected to the parser.
    if (!BeginsLikeWaveFile(file) || FAILED(Connect(*reader, *parser)))
        throw std::runtime_error("cannot read " + file.string() + " as a WAV file");
    return parser;
}

TComPtr<IBaseFilter> CFilterGraph::AddNullRenderer()
{
    TComPtr<IBaseFilter> renderer = Add(CLSID_NullRenderer);
    if (!renderer)
        throw std::runtime_error("the system has no null renderer");
    return renderer;
}

HRESULT CFilterGraph::Connect(IBaseFilter& upstream, IBaseFilter& downstream, const AM_MEDIA_TYPE* type)
{
    const TComPtr<IPin> output = FindPin(upstream, PINDIR_OUTPUT);
    const TComPtr<IPin> input = FindPin(downstream, PINDIR_INPUT);
    // ConnectDirect inserts no filters in between; a null type leaves the choice to the two pins.
    return output && input ? graph->ConnectDirect(output.Get(), input.Get(), type) : VFW_E_NOT_FOUND;
}

HRESULT CFilterGraph::DisconnectOutput(IBaseFilter& upstream)
{
    const TComPtr<IPin> output = FindPin(upstream, PINDIR_OUTPUT);
    TComPtr<IPin> input;
    if (!output || FAILED(output->ConnectedTo(input.Put())))
        return VFW_E_NOT_CONNECTED;

    // The graph's Disconnect frees just the pin it is given, so each end needs its own call. The
    // input was looked up beforehand, because the output forgets its peer once disconnected.
    const HRESULT result = graph->Disconnect(input.Get());
    return SUCCEEDED(result) ? graph->Disconnect(output.Get()) : result;
}

HRESULT CFilterGraph::Seek(REFERENCE_TIME position)
{
    return As<IMediaSeeking>()->SetPositions(&position, AM_SEEKING_AbsolutePositioning, nullptr,
                                             AM_SEEKING_NoPositioning);
}

HRESULT CFilterGraph::AnnounceEvents(HWND window, UINT message)
{
    return events->SetNotifyWindow(reinterpret_cast<OAHWND>(window), static_cast<LONG>(message), 0);
}

std::optional<GraphEvent> CFilterGraph::TakeEvent(DWORD timeoutMilliseconds)
{
    LONG code = 0;
    LONG_PTR first = 0;
    LONG_PTR second = 0;
    // A timeout of 0 polls; INFINITE turns into -1, which waits without limit.
    if (FAILED(events->GetEvent(&code, &first, &second, static_cast<LONG>(timeoutMilliseconds))))
        return std::nullopt;

    // Frees what the parameters may own. Afterwards `first` serves only as a plain number.
    events->FreeEventParams(code, first, second);
    return GraphEvent{code, static_cast<HRESULT>(first)};
}

} // namespace Host
