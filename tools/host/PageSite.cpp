#include "host/PageSite.h"

namespace Host
{
namespace
{

/// The status, outside the standard ones, by which a plug-in's page says that its size has changed.
constexpr DWORD sizeChangedStatus = 0x10000000;

} // namespace

STDMETHODIMP CPageSite::QueryInterface(REFIID iid, void** object)
{
    if (!object)
        return E_POINTER;

    *object = iid == IID_IUnknown || iid == IID_IPropertyPageSite ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

STDMETHODIMP CPageSite::OnStatusChange(DWORD status)
{
    if (status & sizeChangedStatus)
        PostMessageW(window, resizeMessage, 0, 0);
    return S_OK;
}

STDMETHODIMP CPageSite::GetLocaleID(LCID* locale)
{
    if (!locale)
        return E_POINTER;

    *locale = GetUserDefaultLCID();
    return S_OK;
}

} // namespace Host
