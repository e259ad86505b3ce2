#pragma once

#include "foundation/system/windows/Win32.h"

#include <ocidl.h>

namespace Host
{

/// The host as a property page sees it. It must outlive its page, and does not count references.
class CPageSite final : public IPropertyPageSite
{
public:
    /// When the page reports a new size, on whatever thread, `resizeMessage` is posted to `window`.
    CPageSite(HWND window, UINT resizeMessage) : window(window), resizeMessage(resizeMessage) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP OnStatusChange(DWORD status) override;
    STDMETHODIMP GetLocaleID(LCID* locale) override;
    STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return E_NOTIMPL; }

private:
    const HWND window;
    const UINT resizeMessage;
};

} // namespace Host
