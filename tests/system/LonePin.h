#pragma once

#include "dxplugin/base/DirectShow.h"

#include <atomic>
#include <string>

namespace SystemTesting
{

/// A pin of the test's own that is its own filter, with nothing else on it: what the host's source pin and its sink
/// have in common. It lives on the test's stack, so its count of references is kept but frees nothing.
class CLonePin : public IPin, public IBaseFilter
{
public:
    CLonePin(PIN_DIRECTION direction, const wchar_t* pinName, const wchar_t* filterName)
        : direction(direction), pinName(pinName), filterName(filterName)
    {
    }
    CLonePin(const CLonePin&) = delete;
    CLonePin& operator=(const CLonePin&) = delete;
    virtual ~CLonePin() = default;

    /// Serves the pin, the filter and their bases.
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; }

    STDMETHODIMP QueryPinInfo(PIN_INFO* info) override;
    STDMETHODIMP QueryDirection(PIN_DIRECTION* result) override;
    STDMETHODIMP QueryId(LPWSTR* id) override;
    STDMETHODIMP QueryInternalConnections(IPin**, ULONG*) override { return E_NOTIMPL; }

    STDMETHODIMP GetClassID(CLSID* id) override;
    STDMETHODIMP SetSyncSource(IReferenceClock*) override { return S_OK; }
    STDMETHODIMP GetSyncSource(IReferenceClock** clock) override;
    STDMETHODIMP EnumPins(IEnumPins** pins) override;
    STDMETHODIMP FindPin(LPCWSTR, IPin**) override { return E_NOTIMPL; }
    STDMETHODIMP QueryFilterInfo(FILTER_INFO* info) override;
    STDMETHODIMP JoinFilterGraph(IFilterGraph*, LPCWSTR) override { return S_OK; }
    STDMETHODIMP QueryVendorInfo(LPWSTR*) override { return E_NOTIMPL; }

private:
    const PIN_DIRECTION direction;
    const std::wstring pinName;
    const std::wstring filterName;
    std::atomic<ULONG> references{1};
};

} // namespace SystemTesting
