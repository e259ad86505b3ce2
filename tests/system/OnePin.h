/*
 * Hands a single pin to code that walks a filter's pins. The position is 0 while the pin is still
 * to come and 1 or more once it was given or skipped; a clone starts from the same position.
 */
#pragma once

#include "dxplugin/base/DirectShow.h"

#include <atomic>

namespace SystemTesting
{

/// Lists the one pin of a filter. It counts its references and frees itself.
class COnePin final : public IEnumPins
{
public:
    explicit COnePin(IPin& pin, ULONG position = 0) : pin(pin), position(position) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == IID_IUnknown || iid == IID_IEnumPins ? this : nullptr;
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override
    {
        // Kept in a local, because the member is gone after the delete.
        const ULONG remaining = --references;
        if (remaining == 0)
            delete this;
        return remaining;
    }

    STDMETHODIMP Next(ULONG wanted, IPin** pins, ULONG* fetched) override
    {
        // Asked for 2 at position 0, it gives 1 and returns S_FALSE; asked for 0, it gives none
        // and returns S_OK.
        const ULONG given = wanted > 0 && position == 0 ? 1 : 0;
        if (given)
        {
            pins[0] = &pin;
            pin.AddRef();
        }
        position += given;
        if (fetched)
            *fetched = given;
        return given == wanted ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override
    {
        position += count;
        return position <= 1 ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override
    {
        position = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(IEnumPins** clone) override
    {
        *clone = new COnePin(pin, position);
        return S_OK;
    }

private:
    // Held without a reference, so the pin must outlive the enumerator.
    IPin& pin;
    ULONG position;
    std::atomic<ULONG> references{1};
};

} // namespace SystemTesting
