/*
 * Implements the pins of a filter that forwards samples and stream events from its input to its
 * output. Receive and EndOfStream take the filter lock, check that streaming is allowed and call
 * downstream with the lock still held. The output pin offers just the input's current type, so the
 * input has to be connected first.
 */
#include "support/dxplugin/PassThroughFilter.h"

#include <cstring>

namespace NuvrelExt::DXPlugin::Testing
{

STDMETHODIMP CPassThroughFilter::CInputPin::Receive(IMediaSample* sample)
{
    if (!sample)
        return E_POINTER;

    CAutoLock lock(GetFilterLock());
    // Any answer but S_OK, S_FALSE included, turns the sample away before Observe sees it.
    if (const HRESULT state = CheckStreaming(); state != S_OK)
        return state;

    owner.Observe(*sample);
    return owner.output.Deliver(*sample);
}

STDMETHODIMP CPassThroughFilter::CInputPin::EndOfStream()
{
    CAutoLock lock(GetFilterLock());
    const HRESULT state = CheckStreaming();
    return state == S_OK ? owner.output.DeliverEndOfStream() : state;
}

STDMETHODIMP CPassThroughFilter::CInputPin::BeginFlush()
{
    // No filter lock is taken here. Receive may hold it while blocked downstream, and waiting for
    // it would keep the flush from reaching the filter that has to let that sender go.
    CBaseInputPin::BeginFlush();
    return owner.output.DeliverBeginFlush();
}

STDMETHODIMP CPassThroughFilter::CInputPin::EndFlush()
{
    CAutoLock lock(GetFilterLock());
    // Downstream leaves its flush before this pin does, so that no new sample is let in while the
    // next filter is still flushing.
    const HRESULT result = owner.output.DeliverEndFlush();
    CBaseInputPin::EndFlush();
    return result;
}

STDMETHODIMP CPassThroughFilter::CInputPin::NewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate)
{
    return owner.output.DeliverNewSegment(start, stop, rate);
}

HRESULT CPassThroughFilter::CInputPin::CheckMediaType(const CMediaType& type)
{
    const auto* format = GetFormat<WAVEFORMATEX>(type);
    return type.majortype == MEDIATYPE_Audio && format && format->nChannels == 2 ? S_OK : S_FALSE;
}

HRESULT CPassThroughFilter::COutputPin::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (CSeekingPassThrough::Serves(iid))
        return seeking.Query(iid, object);
    return CBaseOutputPin::NonDelegatingQueryInterface(iid, object);
}

HRESULT CPassThroughFilter::COutputPin::CheckMediaType(const CMediaType& type)
{
    if (!input.IsConnected())
        return VFW_E_NOT_CONNECTED;

    const auto* format = GetFormat<WAVEFORMATEX>(type);
    const auto* inputFormat = GetFormat<WAVEFORMATEX>(input.CurrentMediaType());
    // Compares the WAVEFORMATEX part only, not extra bytes behind it. The input's format needs no
    // null check, as the input pin accepts no type without one.
    return format && std::memcmp(format, inputFormat, sizeof *format) == 0 ? S_OK : S_FALSE;
}

HRESULT CPassThroughFilter::COutputPin::GetMediaType(int position, CMediaType& type)
{
    if (position > 0 || !input.IsConnected())
        return VFW_S_NO_MORE_ITEMS;

    type = input.CurrentMediaType();
    return S_OK;
}

HRESULT CPassThroughFilter::COutputPin::DecideBufferSize(IMemAllocator& candidate, ALLOCATOR_PROPERTIES& properties)
{
    if (!input.PeekAllocator())
        return VFW_E_NO_ALLOCATOR;

    // Samples are handed on in the buffers they came in, so the output asks for the same buffers
    // as the input's allocator. This overwrites whatever the properties held before.
    input.PeekAllocator()->GetProperties(&properties);
    ALLOCATOR_PROPERTIES actual{};
    return candidate.SetProperties(&properties, &actual);
}

} // namespace NuvrelExt::DXPlugin::Testing
