#pragma once

#include "dxplugin/base/filter/BasePin.h"

#include <atomic>

namespace NuvrelExt::DXPlugin
{

/// A pin that accepts a connection and is pushed samples through IMemInputPin.
///
/// The deriving class supplies CheckMediaType, Receive and EndOfStream, and begins the last two with CheckStreaming.
class CBaseInputPin : public CBasePin, public IMemInputPin
{
public:
    CBaseInputPin(CBaseFilter& filter, std::wstring name);

    NUVREL_DELEGATING_UNKNOWN
    HRESULT NonDelegatingQueryInterface(REFIID iid, void** object) override;

    /// E_UNEXPECTED: connections are made by output pins.
    STDMETHODIMP Connect(IPin* receiver, const AM_MEDIA_TYPE* type) override;
    STDMETHODIMP ReceiveConnection(IPin* connector, const AM_MEDIA_TYPE* type) override;

    /// From now until EndFlush or a stop, CheckStreaming turns samples away. Neither call takes a lock.
    STDMETHODIMP BeginFlush() override;
    STDMETHODIMP EndFlush() override;

    /// The allocator agreed on; before that, a new one of the system's, which the peer may take or leave.
    STDMETHODIMP GetAllocator(IMemAllocator** result) override;
    STDMETHODIMP NotifyAllocator(IMemAllocator* agreed, BOOL readOnly) override;
    STDMETHODIMP GetAllocatorRequirements(ALLOCATOR_PROPERTIES* properties) override;

    /// Calls Receive for each sample, up to the first that does not give S_OK.
    STDMETHODIMP ReceiveMultiple(IMediaSample** samples, LONG count, LONG* processed) override;

    /// S_OK, the answer that is always safe: what lies downstream may block.
    STDMETHODIMP ReceiveCanBlock() override;

    HRESULT Inactive() override;

    /// The allocator of the connection, or null. No reference is added; call under the filter lock.
    IMemAllocator* PeekAllocator() const { return allocator.Get(); }

protected:
    /// S_OK when data may be taken. Otherwise the answer for the sender: VFW_E_NOT_CONNECTED, VFW_E_WRONG_STATE while
    /// stopped, or S_FALSE while flushing.
    HRESULT CheckStreaming() const;

    void BreakConnect() override;

private:
    TComPtr<IMemAllocator> allocator;
    std::atomic<bool> flushing{false};
};

} // namespace NuvrelExt::DXPlugin
