/*
 * Answers what a DirectShow filter asks of a pin and of the filter that owns it, with one object
 * playing both parts. Interface pointers to the object that QueryInterface and QueryPinInfo hand
 * out carry a reference, which the receiver has to release.
 */
#include "LonePin.h"

#include "OnePin.h"

#include <cstring>

namespace SystemTesting
{

STDMETHODIMP CLonePin::QueryInterface(REFIID iid, void** object)
{
    // The object has two IUnknown bases, so a cast to IPin settles which one answers; COM
    // identifies an object by that pointer, which must stay the same.
    if (iid == IID_IUnknown || iid == IID_IPin)
        *object = static_cast<IPin*>(this);
    else if (iid == IID_IBaseFilter || iid == IID_IMediaFilter || iid == IID_IPersist)
        *object = static_cast<IBaseFilter*>(this);
    else
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

STDMETHODIMP CLonePin::QueryPinInfo(PIN_INFO* info)
{
    *info = {};
    info->pFilter = this;
    AddRef();
    info->dir = direction;
    lstrcpynW(info->achName, pinName.c_str(), MAX_PIN_NAME);
    return S_OK;
}

STDMETHODIMP CLonePin::QueryDirection(PIN_DIRECTION* result)
{
    *result = direction;
    return S_OK;
}

STDMETHODIMP CLonePin::QueryId(LPWSTR* id)
{
    // Room for the terminating zero too; the caller frees the string with CoTaskMemFree.
    const size_t size = (pinName.size() + 1) * sizeof(wchar_t);
    *id = static_cast<LPWSTR>(CoTaskMemAlloc(size));
    std::memcpy(*id, pinName.c_str(), size);
    return S_OK;
}

STDMETHODIMP CLonePin::GetClassID(CLSID* id)
{
    *id = CLSID_NULL;
    return S_OK;
}

STDMETHODIMP CLonePin::GetSyncSource(IReferenceClock** clock)
{
    *clock = nullptr;
    return S_OK;
}

STDMETHODIMP CLonePin::EnumPins(IEnumPins** pins)
{
    *pins = new COnePin(*this);
    return S_OK;
}

STDMETHODIMP CLonePin::QueryFilterInfo(FILTER_INFO* info)
{
    *info = {};
    lstrcpynW(info->achName, filterName.c_str(), MAX_FILTER_NAME);
    return S_OK;
}

} // namespace SystemTesting
