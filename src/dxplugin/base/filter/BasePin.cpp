#include "dxplugin/base/filter/BasePin.h"

#include "dxplugin/base/com/Enumerator.h"

namespace NuvrelExt::DXPlugin
{
namespace
{

struct MediaTypeEnumeration
{
    using Interface = IEnumMediaTypes;
    using Item = CMediaType;
    using Result = AM_MEDIA_TYPE*;

    static AM_MEDIA_TYPE* Export(const CMediaType& type) { return CreateMediaType(type).release(); }
    static void Discard(AM_MEDIA_TYPE* type) { MediaTypeDeleter()(type); }
};

} // namespace

CBasePin::CBasePin(CBaseFilter& filter, std::wstring name, PIN_DIRECTION direction)
    : filter(filter), name(std::move(name)), direction(direction)
{
}

HRESULT CBasePin::NonDelegatingQueryInterface(REFIID iid, void** object)
{
    if (OfferInterfaces<IPin>(*this, iid, object))
        return S_OK;
    return CUnknown::NonDelegatingQueryInterface(iid, object);
}

ULONG CBasePin::NonDelegatingAddRef()
{
    return filter.AddRef();
}

ULONG CBasePin::NonDelegatingRelease()
{
    return filter.Release();
}

STDMETHODIMP CBasePin::Disconnect()
{
    return CatchAll([&] {
        CAutoLock lock(GetFilterLock());
        if (!IsStopped())
            return VFW_E_NOT_STOPPED;
        if (!IsConnected())
            return S_FALSE;

        BreakConnect();
        return S_OK;
    });
}

STDMETHODIMP CBasePin::ConnectedTo(IPin** result)
{
    return CatchAll([&] {
        if (!result)
            return E_POINTER;

        *result = GetConnected().Detach();
        return *result ? S_OK : VFW_E_NOT_CONNECTED;
    });
}

STDMETHODIMP CBasePin::ConnectionMediaType(AM_MEDIA_TYPE* result)
{
    return CatchAll([&] {
        if (!result)
            return E_POINTER;

        *result = {};
        CAutoLock lock(connectionLock);
        return peer ? CopyMediaType(*result, connectionType) : VFW_E_NOT_CONNECTED;
    });
}

STDMETHODIMP CBasePin::QueryPinInfo(PIN_INFO* info)
{
    return CatchAll([&] {
        if (!info)
            return E_POINTER;

        info->pFilter = TComPtr<IBaseFilter>(&filter).Detach();
        info->dir = direction;
        lstrcpynW(info->achName, name.c_str(), MAX_PIN_NAME);
        return S_OK;
    });
}

STDMETHODIMP CBasePin::QueryDirection(PIN_DIRECTION* result)
{
    return CatchAll([&] {
        if (!result)
            return E_POINTER;

        *result = direction;
        return S_OK;
    });
}

STDMETHODIMP CBasePin::QueryId(LPWSTR* id)
{
    return CatchAll([&] { return CopyToTaskMemory(name, id); });
}

STDMETHODIMP CBasePin::QueryAccept(const AM_MEDIA_TYPE* type)
{
    return CatchAll([&] {
        if (!type)
            return E_POINTER;

        return CheckMediaType(CMediaType(*type)) == S_OK ? S_OK : S_FALSE;
    });
}

STDMETHODIMP CBasePin::EnumMediaTypes(IEnumMediaTypes** enumerator)
{
    return CatchAll([&] {
        std::vector<CMediaType> types;
        for (CMediaType type; GetMediaType(static_cast<int>(types.size()), type) == S_OK;)
            types.push_back(std::exchange(type, {}));
        return TEnumerator<MediaTypeEnumeration>::Create(types, enumerator);
    });
}

STDMETHODIMP CBasePin::QueryInternalConnections(IPin**, ULONG*)
{
    return CatchAll([] { return E_NOTIMPL; });
}

STDMETHODIMP CBasePin::NewSegment(REFERENCE_TIME, REFERENCE_TIME, double)
{
    return CatchAll([] { return S_OK; });
}

bool CBasePin::IsConnected() const
{
    CAutoLock lock(connectionLock);
    return peer.Get() != nullptr;
}

TComPtr<IPin> CBasePin::GetConnected() const
{
    CAutoLock lock(connectionLock);
    return peer;
}

HRESULT CBasePin::Active()
{
    return S_OK;
}

HRESULT CBasePin::Inactive()
{
    return S_OK;
}

HRESULT CBasePin::GetMediaType(int, CMediaType&)
{
    return VFW_S_NO_MORE_ITEMS;
}

HRESULT CBasePin::SetMediaType(const CMediaType& type)
{
    CAutoLock lock(connectionLock);
    connectionType = type;
    return S_OK;
}

HRESULT CBasePin::CompleteConnect(IPin&)
{
    return S_OK;
}

void CBasePin::BreakConnect()
{
    // Ours may be the last reference to the peer's filter, which should not be destroyed under the lock.
    TComPtr<IPin> formerPeer;
    CAutoLock lock(connectionLock);
    formerPeer = std::move(peer);
    connectionType = {};
}

HRESULT CBasePin::CheckConnect(IPin& otherPin) const
{
    if (IsConnected())
        return VFW_E_ALREADY_CONNECTED;
    if (!IsStopped())
        return VFW_E_NOT_STOPPED;

    PIN_DIRECTION otherDirection = direction;
    otherPin.QueryDirection(&otherDirection);
    return otherDirection != direction ? S_OK : VFW_E_INVALID_DIRECTION;
}

HRESULT CBasePin::AttemptConnection(IPin& otherPin, const AM_MEDIA_TYPE& type)
{
    const HRESULT result = CatchAll([&] { return Establish(otherPin, CMediaType(type)); });
    if (FAILED(result))
        BreakConnect();
    return result;
}

HRESULT CBasePin::Establish(IPin& otherPin, const CMediaType& type)
{
    if (const HRESULT verdict = CheckMediaType(type); verdict != S_OK)
    {
        // A reason of DirectShow's own, such as VFW_E_NOT_CONNECTED, tells the host more than a plain refusal.
        const bool givesReason = FAILED(verdict) && HRESULT_FACILITY(verdict) == FACILITY_ITF;
        return givesReason ? verdict : VFW_E_TYPE_NOT_ACCEPTED;
    }

    SetPeer(&otherPin);
    const HRESULT result = SetMediaType(type);
    return SUCCEEDED(result) ? CompleteConnect(otherPin) : result;
}

void CBasePin::SetPeer(IPin* newPeer)
{
    CAutoLock lock(connectionLock);
    peer = newPeer;
}

} // namespace NuvrelExt::DXPlugin
