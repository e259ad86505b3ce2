#include "dxplugin/base/filter/BaseOutputPin.h"

#include <algorithm>

namespace NuvrelExt::DXPlugin
{

CBaseOutputPin::CBaseOutputPin(CBaseFilter& filter, std::wstring name)
    : CBasePin(filter, std::move(name), PINDIR_OUTPUT)
{
}

STDMETHODIMP CBaseOutputPin::Connect(IPin* receiver, const AM_MEDIA_TYPE* type)
{
    return CatchAll([&] {
        if (!receiver)
            return E_POINTER;

        CAutoLock lock(GetFilterLock());
        if (const HRESULT result = CheckConnect(*receiver); FAILED(result))
            return result;
        if (type && IsFullySpecified(*type))
            return AttemptConnection(*receiver, *type);

        const HRESULT result = TryPreferredTypes(*receiver, *receiver, type);
        return SUCCEEDED(result) ? result : TryPreferredTypes(*this, *receiver, type);
    });
}

STDMETHODIMP CBaseOutputPin::ReceiveConnection(IPin*, const AM_MEDIA_TYPE*)
{
    return CatchAll([] { return E_UNEXPECTED; });
}

STDMETHODIMP CBaseOutputPin::EndOfStream()
{
    return CatchAll([] { return E_UNEXPECTED; });
}

STDMETHODIMP CBaseOutputPin::BeginFlush()
{
    return CatchAll([] { return E_UNEXPECTED; });
}

STDMETHODIMP CBaseOutputPin::EndFlush()
{
    return CatchAll([] { return E_UNEXPECTED; });
}

HRESULT CBaseOutputPin::Active()
{
    return allocator ? allocator->Commit() : VFW_E_NO_ALLOCATOR;
}

HRESULT CBaseOutputPin::Inactive()
{
    return allocator ? allocator->Decommit() : VFW_E_NO_ALLOCATOR;
}

HRESULT CBaseOutputPin::GetDeliveryBuffer(TComPtr<IMediaSample>& sample)
{
    return allocator ? allocator->GetBuffer(sample.Put(), nullptr, nullptr, 0) : VFW_E_NOT_CONNECTED;
}

HRESULT CBaseOutputPin::Deliver(IMediaSample& sample)
{
    return transport ? transport->Receive(&sample) : VFW_E_NOT_CONNECTED;
}

template <class... Arguments>
HRESULT CBaseOutputPin::CallPeer(HRESULT (STDMETHODCALLTYPE IPin::*method)(Arguments...), Arguments... arguments)
{
    const TComPtr<IPin> receiver = GetConnected();
    return receiver ? (receiver.Get()->*method)(arguments...) : VFW_E_NOT_CONNECTED;
}

HRESULT CBaseOutputPin::DeliverEndOfStream()
{
    return CallPeer(&IPin::EndOfStream);
}

HRESULT CBaseOutputPin::DeliverBeginFlush()
{
    return CallPeer(&IPin::BeginFlush);
}

HRESULT CBaseOutputPin::DeliverEndFlush()
{
    return CallPeer(&IPin::EndFlush);
}

HRESULT CBaseOutputPin::DeliverNewSegment(REFERENCE_TIME start, REFERENCE_TIME stop, double rate)
{
    return CallPeer(&IPin::NewSegment, start, stop, rate);
}

HRESULT CBaseOutputPin::CompleteConnect(IPin& receiver)
{
    transport = TComPtr<IMemInputPin>::Query(&receiver);
    if (!transport)
        return VFW_E_NO_TRANSPORT;
    if (const HRESULT result = receiver.ReceiveConnection(this, &CurrentMediaType()); FAILED(result))
        return result;

    const HRESULT result = CatchAll([&] { return DecideAllocator(); });
    if (FAILED(result))
        receiver.Disconnect();
    return result;
}

void CBaseOutputPin::BreakConnect()
{
    allocator.Reset();
    transport.Reset();
    CBasePin::BreakConnect();
}

HRESULT CBaseOutputPin::TryPreferredTypes(IPin& proposer, IPin& receiver, const AM_MEDIA_TYPE* pattern)
{
    TComPtr<IEnumMediaTypes> types;
    if (const HRESULT result = proposer.EnumMediaTypes(types.Put()); FAILED(result))
        return result;

    HRESULT failure = VFW_E_NO_ACCEPTABLE_TYPES;
    for (AM_MEDIA_TYPE* next = nullptr; types->Next(1, &next, nullptr) == S_OK;)
    {
        const MediaTypePtr type(next);
        if (pattern && !Matches(*type, *pattern))
            continue;

        const HRESULT result = AttemptConnection(receiver, *type);
        if (SUCCEEDED(result))
            return result;
        if (result != VFW_E_TYPE_NOT_ACCEPTED)
            failure = result;
    }
    return failure;
}

HRESULT CBaseOutputPin::DecideAllocator()
{
    TComPtr<IMemAllocator> candidate;
    if (SUCCEEDED(transport->GetAllocator(candidate.Put())) && candidate && SUCCEEDED(TryAllocator(*candidate)))
        return S_OK;

    const HRESULT result = candidate.Create(CLSID_MemoryAllocator);
    return SUCCEEDED(result) ? TryAllocator(*candidate) : result;
}

HRESULT CBaseOutputPin::TryAllocator(IMemAllocator& candidate)
{
    ALLOCATOR_PROPERTIES properties{};
    transport->GetAllocatorRequirements(&properties); // Most pins have none, and fail.
    properties.cbAlign = std::max<LONG>(properties.cbAlign, 1);

    HRESULT result = DecideBufferSize(candidate, properties);
    if (SUCCEEDED(result))
        result = transport->NotifyAllocator(&candidate, FALSE);
    if (SUCCEEDED(result))
        allocator = &candidate;
    return result;
}

} // namespace NuvrelExt::DXPlugin
