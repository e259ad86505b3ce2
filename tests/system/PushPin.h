#pragma once

#include "LonePin.h"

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
class CPushPin final : public CLonePin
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

    STDMETHODIMP Connect(IPin*, const AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    STDMETHODIMP ReceiveConnection(IPin*, const AM_MEDIA_TYPE*) override { return E_UNEXPECTED; }
    STDMETHODIMP Disconnect() override;
    STDMETHODIMP ConnectedTo(IPin** pin) override;
    STDMETHODIMP ConnectionMediaType(AM_MEDIA_TYPE* result) override;
    STDMETHODIMP QueryAccept(const AM_MEDIA_TYPE*) override { return S_OK; }
    STDMETHODIMP EnumMediaTypes(IEnumMediaTypes**) override { return E_NOTIMPL; }
    STDMETHODIMP EndOfStream() override { return E_UNEXPECTED; }
    STDMETHODIMP BeginFlush() override { return E_UNEXPECTED; }
    STDMETHODIMP EndFlush() override { return E_UNEXPECTED; }
    STDMETHODIMP NewSegment(REFERENCE_TIME, REFERENCE_TIME, double) override { return S_OK; }

    // As a filter, for a graph that asks who feeds one of its own.
    STDMETHODIMP Stop() override { return S_OK; }
    STDMETHODIMP Pause() override { return S_OK; }
    STDMETHODIMP Run(REFERENCE_TIME) override { return S_OK; }
    STDMETHODIMP GetState(DWORD, FILTER_STATE* state) override;

private:
    LONG GetBufferSize() const;

    WAVEFORMATEX format;
    AM_MEDIA_TYPE type{};
    TComPtr<IPin> peer;
    TComPtr<IMemInputPin> transport;
    TComPtr<IMemAllocator> allocator;
};

} // namespace SystemTesting
