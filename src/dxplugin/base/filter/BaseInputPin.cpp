#include "dxplugin/base/filter/BaseInputPin.h"

namespace NuvrelExt::DXPlugin
{

CBaseInputPin::CBaseInputPin(CBaseFilter& filter, std::wstring name) : CBasePin(filter, std::move(name), PINDIR_INPUT)
{
}

HRESULT CBaseInputPin::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (OfferInterfaces<IMemInputPin>(*this, iid, object))
        return S_OK;
    return CBasePin::NonDelegatingQueryInterface(iid, object);
}

STDMETHODIMP CBaseInputPin::Connect(IPin*, const AM_MEDIA_TYPE*)
{
    return CatchAll([] { return E_UNEXPECTED; });
}

STDMETHODIMP CBaseInputPin::ReceiveConnection(IPin* connector, const AM_MEDIA_TYPE* type)
{
    return CatchAll([&] {
        if (!connector || !type)
            return E_POINTER;

        CAutoLock lock(GetFilterLock());
        const HRESULT result = CheckConnect(*connector);
        return SUCCEEDED(result) ? AttemptConnection(*connector, *type) : result;
    });
}

STDMETHODIMP CBaseInputPin::BeginFlush()
{
    return CatchAll([&] {
        flushing = true;
        return S_OK;
    });
}

STDMETHODIMP CBaseInputPin::EndFlush()
{
    return CatchAll([&] {
        flushing = false;
        return S_OK;
    });
}

STDMETHODIMP CBaseInputPin::GetAllocator(IMemAllocator** result)
{
    return CatchAll([&] {
        if (!result)
            return E_POINTER;

        CAutoLock lock(GetFilterLock());
        const HRESULT status = allocator ? S_OK : allocator.Create(CLSID_MemoryAllocator);
        *result = allocator.Share();
        return status;
    });
}

STDMETHODIMP CBaseInputPin::NotifyAllocator(IMemAllocator* agreed, BOOL)
{
    return CatchAll([&] {
        if (!agreed)
            return E_POINTER;

        CAutoLock lock(GetFilterLock());
        allocator = agreed;
        return S_OK;
    });
}

STDMETHODIMP CBaseInputPin::GetAllocatorRequirements(ALLOCATOR_PROPERTIES*)
{
    return CatchAll([] { return E_NOTIMPL; });
}

STDMETHODIMP CBaseInputPin::ReceiveMultiple(IMediaSample** samples, LONG count, LONG* processed)
{
    return CatchAll([&] {
        if (!samples || !processed)
            return E_POINTER;

        for (*processed = 0; *processed < count; ++*processed)
        {
            if (const HRESULT result = Receive(samples[*processed]); result != S_OK)
                return result;
        }
        return S_OK;
    });
}

STDMETHODIMP CBaseInputPin::ReceiveCanBlock()
{
    return CatchAll([] { return S_OK; });
}

HRESULT CBaseInputPin::Inactive()
{
    flushing = false;
    return S_OK;
}

HRESULT CBaseInputPin::CheckStreaming() const
{
    if (!IsConnected())
        return VFW_E_NOT_CONNECTED;
    if (IsStopped())
        return VFW_E_WRONG_STATE;
    return flushing ? S_FALSE : S_OK;
}

void CBaseInputPin::BreakConnect()
{
    allocator.Reset();
    flushing = false;
    CBasePin::BreakConnect();
}

} // namespace NuvrelExt::DXPlugin
