/*
 * Ends a filter graph with the system's sample grabber and null renderer, and gathers the bytes of
 * the samples that pass. The grabber calls the collector while the graph streams, and the
 * collector appends to a buffer under a mutex, which TakeBytes empties. Connect with ConnectAfter
 * before RunToEnd.
 */
#include "support/dxplugin/SampleGrabber.h"

#include "host/graph/Failure.h"
#include "support/dxplugin/TestSink.h"

#include <qedit.h>

// In the platform's libraries, but in none of its headers.
extern "C" const CLSID CLSID_SampleGrabber;

namespace NuvrelExt::DXPlugin::Testing
{

class CSampleGrabber::CCollector final : public CUnknown, public ISampleGrabberCB
{
public:
    NUVREL_DELEGATING_UNKNOWN

    STDMETHODIMP SampleCB(double, IMediaSample* sample) override
    {
        // The span points into the sample's own buffer, so the bytes are copied before this call
        // returns.
        const std::span<const std::byte> block = GetContents(*sample);
        const std::lock_guard guard(mutex);
        bytes.insert(bytes.end(), block.begin(), block.end());
        return S_OK;
    }

    // Not used, since SetCallback asks for SampleCB.
    STDMETHODIMP BufferCB(double, BYTE*, LONG) override { return E_NOTIMPL; }

    Bytes Take()
    {
        const std::lock_guard guard(mutex);
        return std::exchange(bytes, {});
    }

private:
    std::mutex mutex;
    Bytes bytes;
};

CSampleGrabber::CSampleGrabber(Host::CFilterGraph& graph)
    : graph(graph), collector(MakeComObject<CCollector>()), grabber(graph.Add(CLSID_SampleGrabber)),
      renderer(graph.AddNullRenderer())
{
    constexpr LONG throughSampleCB = 0;
    const auto control = grabber.As<ISampleGrabber>();
    Host::Require(control ? control->SetCallback(collector.Get(), throughSampleCB) : E_NOINTERFACE,
                  "the system has no sample grabber");
    // Without a clock the renderer does not wait for a sample's time, so the graph runs as fast as
    // the data comes.
    graph.As<IMediaFilter>()->SetSyncSource(nullptr);
}

CSampleGrabber::~CSampleGrabber()
{
    // The grabber need not count its reference to the collector.
    graph.As<IMediaControl>()->Stop();
    // Comes after the stop, so that streaming has ended when the callback is withdrawn. The
    // collector member is released only after this body.
    grabber.As<ISampleGrabber>()->SetCallback(nullptr, 0);
}

HRESULT CSampleGrabber::ConnectAfter(IBaseFilter& upstream)
{
    const HRESULT result = graph.Connect(upstream, *grabber);
    // The renderer is connected second, because the grabber's output type follows from its input.
    // If this step fails, the upstream connection stays.
    return SUCCEEDED(result) ? graph.Connect(*grabber, *renderer) : result;
}

HRESULT CSampleGrabber::DisconnectFrom(IBaseFilter& upstream)
{
    const HRESULT result = graph.DisconnectOutput(*grabber);
    return SUCCEEDED(result) ? graph.DisconnectOutput(upstream) : result;
}

LONG CSampleGrabber::RunToEnd()
{
    // A graph that cannot start gives the same code as one that aborts, so a caller has one value
    // to check.
    if (FAILED(graph.As<IMediaControl>()->Run()))
        return EC_ERRORABORT;

    while (true)
    {
        // Other events are dropped. The wait has no limit of its own.
        const auto event = graph.TakeEvent(INFINITE);
        if (event->code == EC_COMPLETE || event->code == EC_ERRORABORT)
            return event->code;
    }
}

Bytes CSampleGrabber::TakeBytes()
{
    return collector->Take();
}

} // namespace NuvrelExt::DXPlugin::Testing
