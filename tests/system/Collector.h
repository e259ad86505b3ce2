#pragma once

#include "dxplugin/base/DirectShow.h"

#include <qedit.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <vector>

// In the platform's libraries, but in none of its headers.
extern "C" const CLSID CLSID_SampleGrabber;

namespace SystemTesting
{

using Bytes = std::vector<std::byte>;

/// Collects every sample that passes the system's grabber, on whatever thread it comes.
class CCollector final : public ISampleGrabberCB
{
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        if (iid != IID_IUnknown && iid != IID_ISampleGrabberCB)
        {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<ISampleGrabberCB*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++references; }
    STDMETHODIMP_(ULONG) Release() override { return --references; } // It lives on the test's stack.

    STDMETHODIMP SampleCB(double, IMediaSample* sample) override
    {
        BYTE* data = nullptr;
        sample->GetPointer(&data);
        const std::lock_guard guard(mutex);
        bytes.insert(bytes.end(), reinterpret_cast<std::byte*>(data),
                     reinterpret_cast<std::byte*>(data) + sample->GetActualDataLength());
        return S_OK;
    }
    STDMETHODIMP BufferCB(double, BYTE*, LONG) override { return E_NOTIMPL; }

    Bytes Take()
    {
        const std::lock_guard guard(mutex);
        return std::exchange(bytes, {});
    }

private:
    std::atomic<ULONG> references{1};
    std::mutex mutex;
    Bytes bytes;
};

} // namespace SystemTesting
