#pragma once

#include "host/graph/FilterGraph.h"

#include <atomic>
#include <optional>
#include <span>

namespace SystemTesting
{

using Host::TComPtr;

/// The output pin of a source that the test drives by hand, for formats that no source of the system offers.
///
/// It is its own filter, which no graph holds: it connects straight to a filter's input pin, takes that pin's allocator
/// and pushes whatever it is given. It lives on the test's stack.
class CPushPin final : public IPin, public IBaseFilter
{
public:
    explicit CPushPin(const WAVEFORMATEX& format);
    CPushPin(const CPushPin&) = delete;
    CPushPin& operator=(const CPushPin&) = delete;
    ~CPushPin() { Unplug(); }

    /// Connects to `input` with the format, and sets up buffers of `bufferSize` bytes.
    HRESULT ConnectTo(IPin& input, LONG bufferSize);

    /// Breaks the connection at both ends, and gives up the buffers.
    void Unplug();

    /// The type of the connection; the format lives as long as the pin.
    const AM_MEDIA_TYPE& GetType() const { return type; }

    /// Delivers bytes in blocks of at most the buffer size, then ends the stream; the first failure stops it.
    HRESULT Play(std::span<const std::byte> bytes);

    /// Delivers one block, of any length that fits a buffer, none too. One thread at a time may push. A block that
    /// starts a segment, after a seek, is marked as a discontinuity and carries its time in the stream.
    HRESULT Push(std::span<const std::byte> block, std::optional<REFERENCE_TIME> discontinuity = std::nullopt);

    /// Takes up the buffers again after the filter has given them up, as it does when it stops.
    HRESULT Commit() { return allocator ? allocator->Commit() : VFW_E_NOT_CONNECTED; }

    HRESULT EndStream();

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    STDMETHODIMP Connect(IPin*, const AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    STDMETHODIMP ReceiveConnection(IPin*, const AM_MEDIA_TYPE*) override { return E_UNEXPECTED; }
    STDMETHODIMP Disconnect() override;
    STDMETHODIMP ConnectedTo(IPin** pin) override;
    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* result) override;
    STDMETHODIMP QueryPinInfo(PIN_INFO* info) override;
    STDMETHODIMP QueryDirection(PIN_DIRECTION* direction) override;
    STDMETHODIMP QueryId(LPWSTR* id) override;
    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE*) override { return S_OK; }
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes**) override { return E_NOTIMPL; }
    STDMETHODIMP QueryInternalConnections(IPin**, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP EndOfStream() override { return E_UNEXPECTED; }
    STDMETHODIMP BeginFlush() override { return E_UNEXPECTED; }
    STDMETHODIMP EndFlush() override { return E_UNEXPECTED; }
    STDMETHODIMP NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override { return S_OK; }

    // As a filter, for a graph that asks who feeds one of its own.
    STDMETHODIMP GetClassID(CLSID* id) override;
    STDMETHODIMP Stop() override { return S_OK; }
    STDMETHODIMP Pause() override { return S_OK; }
    STDMETHODIMP Run(REFERENCE_TIME) override { return S_OK; }
    STDMETHODIMP GetState(DWORD, FILTER_STATE* state) override;
    STDMETHODIMP SetSyncSource(IReferenceClock*) override { return S_OK; }
    STDMETHODIMP GetSyncSource(IReferenceClock** clock) override;
    STDMETHODIMP EnumPins(IEnumPins** pins) override;
    STDMETHODIMP FindPin(LPCWSTR, IPin**) override { return E_NOTIMPL; }
    STDMETHODIMP QueryFilterInfo(FILTER_INFO* info) override;
    STDMETHODIMP JoinFilterGraph(IFilterGraph*, LPCWSTR) override { return S_OK; }
    STDMETHODIMP QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

private:
    LONG GetBufferSize() const;

    WAVEFORMATEX format;
    AM_MEDIA_TYPE type{};
    std::atomic<ULONG> references{1};
    TComPtr<IPin> peer;
    TComPtr<IMemInputPin> transport;
    TComPtr<IMemAllocator> allocator;
};

} // namespace SystemTesting
