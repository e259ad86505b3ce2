/*
 * Feeds audio bytes straight into a filter's input pin. ConnectTo offers the format, then sizes
 * and commits the allocator of the other side; Push copies each block into one of its buffers and
 * hands it over on the calling thread. Play cuts longer data into such blocks. Unplug undoes
 * whatever part of the connection was made.
 */
#include "PushPin.h"

#include <algorithm>
#include <cstring>

namespace SystemTesting
{
namespace
{

constexpr ULONGLONG bufferWaitMs = 20'000;

} // namespace

CPushPin::CPushPin(const WAVEFORMATEX& format) : CLonePin(PINDIR_OUTPUT, L"Output", L"Pushed audio"), format(format)
{
    type.majortype = MEDIATYPE_Audio;
    type.subtype = format.wFormatTag == WAVE_FORMAT_IEEE_FLOAT ? MEDIASUBTYPE_IEEE_FLOAT : MEDIASUBTYPE_PCM;
    type.formattype = FORMAT_WaveFormatEx;
    type.bFixedSizeSamples = TRUE;
    type.lSampleSize = format.nBlockAlign;
    type.cbFormat = sizeof format;
    // Points at the member, not at the parameter of the same name, which may be gone after the
    // constructor.
    type.pbFormat = reinterpret_cast<BYTE*>(&this->format);
}

HRESULT CPushPin::ConnectTo(IPin& input, LONG bufferSize)
{
    if (const HRESULT result = input.ReceiveConnection(this, &type); FAILED(result))
        return result;
    peer = &input;
    transport = peer.As<IMemInputPin>();
    if (!transport)
        return E_NOINTERFACE;

    if (const HRESULT result = transport->GetAllocator(allocator.Put()); FAILED(result))
        return result;
    // The size must be set before Commit, as an allocator refuses new properties while committed.
    ALLOCATOR_PROPERTIES wanted{.cBuffers = 2, .cbBuffer = bufferSize, .cbAlign = 1, .cbPrefix = 0};
    ALLOCATOR_PROPERTIES actual{};
    if (const HRESULT result = allocator->SetProperties(&wanted, &actual); FAILED(result))
        return result;
    if (const HRESULT result = transport->NotifyAllocator(allocator.Get(), FALSE); FAILED(result))
        return result;
    return allocator->Commit();
}

// Each pointer is tested, so this also works after a ConnectTo that failed halfway, or a second
// time.
void CPushPin::Unplug()
{
    if (allocator)
        allocator->Decommit();
    if (peer)
        peer->Disconnect();
    allocator.Reset();
    transport.Reset();
    peer.Reset();
}

HRESULT CPushPin::Play(std::span<const std::byte> bytes)
{
    const size_t bufferSize = static_cast<size_t>(GetBufferSize());
    for (size_t first = 0; first < bytes.size(); first += bufferSize)
    {
        // With buffers of 4096 bytes, 10000 bytes go out as 4096, 4096 and 1808. S_FALSE from the
        // filter, which wants no more data, also ends the loop, and then no end of stream is sent.
        if (const HRESULT result = Push(bytes.subspan(first, std::min(bufferSize, bytes.size() - first)));
            result != S_OK)
            return result;
    }
    return EndStream();
}

HRESULT CPushPin::Push(std::span<const std::byte> block, std::optional<REFERENCE_TIME> discontinuity)
{
    if (!transport)
        return VFW_E_NOT_CONNECTED;
    if (block.size() > static_cast<size_t>(GetBufferSize()))
        return E_INVALIDARG;

    // A renderer that never gives its buffers back must not keep the test waiting for ever.
    TComPtr<IMediaSample> sample;
    const ULONGLONG deadline = GetTickCount64() + bufferWaitMs;
    // AM_GBF_NOWAIT turns a lack of free buffers into VFW_E_TIMEOUT, the one result that is
    // retried; a decommitted allocator fails at once.
    for (HRESULT result; (result = allocator->GetBuffer(sample.Put(), nullptr, nullptr, AM_GBF_NOWAIT)) != S_OK;)
    {
        if (result != VFW_E_TIMEOUT || GetTickCount64() > deadline)
            return result;
        Sleep(1);
    }
    BYTE* data = nullptr;
    sample->GetPointer(&data);
    std::memcpy(data, block.data(), block.size());
    sample->SetActualDataLength(static_cast<LONG>(block.size()));
    // Buffers come back from the allocator as they went, with the marks of the block that they held last.
    sample->SetDiscontinuity(discontinuity.has_value());
    if (discontinuity)
    {
        REFERENCE_TIME start = *discontinuity;
        // In units of 100 ns: 4096 bytes at 4 bytes a frame and 48000 Hz are 1024 frames, or
        // 213333 units.
        REFERENCE_TIME end =
            start + static_cast<REFERENCE_TIME>(block.size() / format.nBlockAlign) * 10'000'000 / format.nSamplesPerSec;
        sample->SetTime(&start, &end);
    }
    else
        sample->SetTime(nullptr, nullptr);
    return transport->Receive(sample.Get());
}

HRESULT CPushPin::EndStream()
{
    return peer ? peer->EndOfStream() : VFW_E_NOT_CONNECTED;
}

// The size the allocator settled on, which may differ from the one requested; 0 without an
// allocator.
LONG CPushPin::GetBufferSize() const
{
    ALLOCATOR_PROPERTIES properties{};
    return allocator && SUCCEEDED(allocator->GetProperties(&properties)) ? properties.cbBuffer : 0;
}

STDMETHODIMP CPushPin::GetState(DWORD, FILTER_STATE* state)
{
    *state = State_Running;
    return S_OK;
}

STDMETHODIMP CPushPin::Disconnect()
{
    peer.Reset();
    return S_OK;
}

STDMETHODIMP CPushPin::ConnectedTo(IPin** pin)
{
    *pin = peer.Share();
    return peer ? S_OK : VFW_E_NOT_CONNECTED;
}

STDMETHODIMP CPushPin::ConnectionMediaType(AM_MEDIA_TYPE* result)
{
    *result = type;
    // The copied struct still points at this pin's own format, but the caller frees the block with
    // CoTaskMemFree, so it gets its own.
    result->pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(sizeof format));
    std::memcpy(result->pbFormat, &format, sizeof format);
    return peer ? S_OK : VFW_E_NOT_CONNECTED;
}

} // namespace SystemTesting
